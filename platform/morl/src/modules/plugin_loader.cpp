#include <velk/morl/plugin_loader.h>

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>

#include <velk/morl/extension_plugin.h>
#include <velk/morl/plugin_export.h>

#include "modules/shared_library_check.h"

namespace {

VelMorlPluginLoadResult failure(std::string error)
{
    VelMorlPluginLoadResult result;
    result.error = std::move(error);
    return result;
}

std::string canonicalPath(const std::string &path)
{
    std::error_code ec;
    const auto canonical = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : canonical.string();
}

std::string lastDlError()
{
    const char *error = dlerror();
    return error ? error : "unknown error";
}

template <typename Function>
Function symbol(void *handle, const char *name)
{
    return reinterpret_cast<Function>(dlsym(handle, name));
}

} // namespace

struct VelMorlPluginLoader::Library
{
    std::string path;
    void *handle = nullptr;
    VelMorlPluginMetadata metadata;
    VelPointer<VelObject> object;
    VelMorlExtensionInterface *plugin = nullptr;
    std::vector<std::string> registeredUris;
    int users = 0;

    void close()
    {
        if (VelObject *o = object.data()) {
            if (!registeredUris.empty())
                if (auto *extension = velobject_cast<VelMorlExtensionPlugin>(o))
                    extension->unregisterTypes();
            delete o;
        }
        dlclose(handle);
    }
};

namespace {

// The process's loaded libraries. Engines may live on different threads; each takes the lock for the
// whole of a load or an unload.
struct LoadedLibraries
{
    std::mutex mutex;
    std::vector<std::unique_ptr<VelMorlPluginLoader::Library>> libraries;
};

LoadedLibraries &processLibraries()
{
    static auto *instance = new LoadedLibraries; // never destroyed: engines may outlive static destruction
    return *instance;
}

} // namespace

VelMorlPluginLoader::VelMorlPluginLoader(VelMorlEngine *engine) : m_engine(engine) {}

VelMorlPluginLoader::~VelMorlPluginLoader() { unloadAll(); }

VelMorlPluginLoadResult VelMorlPluginLoader::load(const std::string &path, std::string_view uri)
{
    const auto named = [&](VelMorlPluginLoadResult result) {
        if (!result)
            result.error = "plugin \"" + path + "\" " + result.error;
        return result;
    };
    const std::string canonical = canonicalPath(path);
    const auto used =
        std::find_if(m_uses.begin(), m_uses.end(), [&](const Use &use) { return use.library->path == canonical; });
    LoadedLibraries &loaded = processLibraries();
    const std::lock_guard lock(loaded.mutex);
    if (used != m_uses.end())
        return named(serve(*used, uri));

    auto known = std::find_if(loaded.libraries.begin(), loaded.libraries.end(),
                              [&](const auto &library) { return library->path == canonical; });
    if (known == loaded.libraries.end()) {
        if (const auto fault = velMorlSharedLibraryFault(path))
            return failure("plugin \"" + path + "\" " + *fault);
        void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return failure("plugin \"" + path + "\" cannot be loaded: " + lastDlError());
        const auto refuse = [&](const std::string &why) {
            dlclose(handle);
            return failure("plugin \"" + path + "\" " + why);
        };
        const auto query = symbol<VelPluginQueryMetadataFunction>(handle, velPluginQueryMetadataSymbol);
        if (!query)
            return refuse(std::string("does not export ") + velPluginQueryMetadataSymbol);
        const VelPluginMetaData record = query();
        if (!record.data || !velMorlPluginMetadataHasMagic(record.data))
            return refuse("has no metadata record behind the metadata magic");
        VelMorlPluginMetadataResult parsed = velMorlParsePluginMetadata(record.data, record.size);
        // The reader also checks that the plugin is an engine extension and names its class.
        if (!parsed)
            return refuse("has bad metadata at byte " + std::to_string(parsed.errorOffset) + ": " + parsed.error);
        auto library = std::make_unique<Library>();
        library->path = canonical;
        library->handle = handle;
        library->metadata = std::move(*parsed.metadata);
        known = loaded.libraries.insert(loaded.libraries.end(), std::move(library));
    }

    Library &library = **known;
    ++library.users;
    m_uses.push_back({&library, {}});
    VelMorlPluginLoadResult result = serve(m_uses.back(), uri);
    if (!result) {
        m_uses.pop_back();
        if (--library.users == 0) {
            library.close();
            loaded.libraries.erase(known);
        }
    }
    return named(std::move(result));
}

VelMorlPluginLoadResult VelMorlPluginLoader::serve(Use &use, std::string_view uri)
{
    Library &library = *use.library;
    const auto &uris = library.metadata.uris;
    if (std::find(uris.begin(), uris.end(), uri) == uris.end())
        return failure("does not provide module \"" + std::string(uri) + '"');

    if (!library.object) {
        const auto instance = symbol<VelPluginInstanceFunction>(library.handle, velPluginInstanceSymbol);
        if (!instance)
            return failure(std::string("does not export ") + velPluginInstanceSymbol);
        VelObject *object = instance();
        if (!object)
            return failure("gave no plugin object");
        library.object = object;
        library.plugin = static_cast<VelMorlExtensionInterface *>(object->velk_metacast("VelMorlExtensionInterface"));
        if (!library.plugin)
            return failure("gave a plugin object of class " + std::string(object->effectiveMetaObject()->className()) +
                           ", which is not an engine extension");
    }

    const std::string module(uri);
    if (std::find(library.registeredUris.begin(), library.registeredUris.end(), module) ==
        library.registeredUris.end()) {
        library.registeredUris.push_back(module);
        library.plugin->registerTypes(module.c_str());
    }
    if (std::find(use.initializedUris.begin(), use.initializedUris.end(), module) == use.initializedUris.end()) {
        use.initializedUris.push_back(module);
        library.plugin->initializeEngine(m_engine, module.c_str());
    }
    VelMorlPluginLoadResult result;
    result.plugin = library.plugin;
    return result;
}

void VelMorlPluginLoader::unloadAll()
{
    LoadedLibraries &loaded = processLibraries();
    const std::lock_guard lock(loaded.mutex);
    while (!m_uses.empty()) {
        Library *library = m_uses.back().library;
        m_uses.pop_back();
        if (--library->users > 0)
            continue;
        library->close();
        std::erase_if(loaded.libraries, [&](const auto &l) { return l.get() == library; });
    }
}

std::vector<std::string> VelMorlPluginLoader::loadedLibraries() const
{
    std::vector<std::string> paths;
    for (const Use &use : m_uses)
        paths.push_back(use.library->path);
    return paths;
}

bool VelMorlPluginLoader::isPluginModule(std::string_view uri)
{
    LoadedLibraries &loaded = processLibraries();
    const std::lock_guard lock(loaded.mutex);
    return std::any_of(loaded.libraries.begin(), loaded.libraries.end(), [&](const auto &library) {
        const auto &uris = library->registeredUris;
        return std::find(uris.begin(), uris.end(), uri) != uris.end();
    });
}
