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

// Loads engine extension plugins for one engine and unloads them when it shuts down. A library is loaded
// once per process however many engines use it: its plugin object registers the types of each of its
// modules once, is initialised for each engine that imports one, and is unloaded when the last of those
// engines shuts down.
class VEL_EXPORT VelMorlPluginLoader
{
public:
    explicit VelMorlPluginLoader(VelMorlEngine *engine = nullptr);
    ~VelMorlPluginLoader();
    VEL_DISABLE_COPY(VelMorlPluginLoader)

    // Loads the library at path for the module uri: checks the metadata record (magic, format, interface id,
    // class name, that its "uri" list holds uri) before it runs any of the plugin's code but its static
    // initialisers, takes the plugin object, and calls registerTypes(uri) (once per process) and
    // initializeEngine(engine, uri) (once per engine) on it. A library loaded before serves again. A refused
    // library is closed again.
    VelMorlPluginLoadResult load(const std::string &path, std::string_view uri);

    // In the reverse order of loading, each library this engine uses and no other: unregisterTypes on the
    // plugin object, delete it, close the library, so that the library's static clean-ups run.
    void unloadAll();

    // Paths of the libraries this engine uses, in loading order.
    std::vector<std::string> loadedLibraries() const;

    // Whether a library that some engine loaded has registered the module's types: another engine that
    // imports the module must then load the library too, rather than take the module for a built-in one.
    static bool isPluginModule(std::string_view uri);

    // One loaded library, shared by the engines that use it (the loader's own).
    struct Library;

private:
    struct Use
    {
        Library *library;
        std::vector<std::string> initializedUris;
    };
    VelMorlPluginLoadResult serve(Use &use, std::string_view uri);

    VelMorlEngine *m_engine;
    std::vector<Use> m_uses;
};
