#pragma once

#include <dlfcn.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <velk/morl/plugin_loader.h>

// The built plugin library and the module it provides, as the build hands them to the tests.
inline constexpr const char estrelPluginPath[] = VELK_ESTREL_PLUGIN;
inline constexpr const char estrelModule[] = "VelkSkiv.Controls.Estrel";

// The module's file name in resource form: ":/velk.dev/imports/VelkSkiv/Controls/Estrel/NAME".
inline std::string estrelResource(std::string_view name)
{
    return std::string(":") + VELK_ESTREL_RESOURCE_DIR + "/" + std::string(name);
}

// The control types whose documents the plugin carries, in the order of the module listing.
inline std::vector<std::string> estrelDocuments()
{
    std::vector<std::string> types;
    std::istringstream list(VELK_ESTREL_DOCUMENTS);
    for (std::string type; std::getline(list, type, ',');)
        types.push_back(type);
    return types;
}

inline bool estrelPluginIsLoaded()
{
    void *handle = dlopen(estrelPluginPath, RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

// The library opened directly, for the tests of its exported functions.
class EstrelPluginLibrary
{
public:
    EstrelPluginLibrary() : m_handle(dlopen(estrelPluginPath, RTLD_NOW | RTLD_LOCAL)) {}
    ~EstrelPluginLibrary()
    {
        if (m_handle)
            dlclose(m_handle);
    }
    EstrelPluginLibrary(const EstrelPluginLibrary &) = delete;
    EstrelPluginLibrary &operator=(const EstrelPluginLibrary &) = delete;

    bool isOpen() const { return m_handle != nullptr; }
    template <typename Function>
    Function function(const char *name) const
    {
        return reinterpret_cast<Function>(dlsym(m_handle, name));
    }

private:
    void *m_handle;
};
