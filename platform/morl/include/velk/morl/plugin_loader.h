#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <velk/global.h>
#include <velk/object.h>
#include <velk/morl/plugin_metadata.h>

class VelMorlEngine;
class VelMorlExtensionInterface;

// Either the loaded plugin's interface or why the library was refused.
struct VelMorlPluginLoadResult
{
    VelMorlExtensionInterface *plugin = nullptr;
    std::string error;

    explicit operator bool() const { return plugin != nullptr; }
};

// Loads engine extension plugins for one engine and unloads them when it shuts down.
class VEL_EXPORT VelMorlPluginLoader
{
public:
    explicit VelMorlPluginLoader(VelMorlEngine *engine = nullptr);
    ~VelMorlPluginLoader();
    VEL_DISABLE_COPY(VelMorlPluginLoader)

    // Loads the library at path for the module uri: checks the metadata record (magic, format, interface id,
    // class name, that its "uri" list holds uri) before it runs any of the plugin's code but its static
    // initialisers, takes the plugin object, and calls registerTypes(uri) and initializeEngine(engine, uri)
    // on it. A library loaded before serves again; for a module it already serves the calls are not
    // repeated. A refused library is closed again.
    VelMorlPluginLoadResult load(const std::string &path, std::string_view uri);

    // In the reverse order of loading: unregisterTypes on the plugin object, delete it, close the library,
    // so that the library's static clean-ups run.
    void unloadAll();

    // Paths of the loaded libraries, in loading order.
    std::vector<std::string> loadedLibraries() const;

private:
    struct Library
    {
        std::string path;
        void *handle = nullptr;
        VelMorlPluginMetadata metadata;
        VelPointer<VelObject> object;
        VelMorlExtensionInterface *plugin = nullptr;
        std::vector<std::string> servedUris;
    };
    VelMorlPluginLoadResult serve(Library &library, std::string_view uri);
    void close(Library &library);

    VelMorlEngine *m_engine;
    std::vector<Library> m_libraries;
};
