/*
 * Opens engine extension plugins with dlopen, checks their metadata before asking for the plugin
 * object, and keeps accepted libraries in a list until unloadAll or destruction. Load finds a
 * library by canonical path, so a request for a further module of the same file goes straight to
 * serve, which makes the plugin object once and registers a module URI once. Close undoes this in
 * the opposite order, with the code unmapped last.
 */
#include <velk/morl/plugin_loader.h>

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

#include <velk/morl/extension_plugin.h>
#include <velk/morl/plugin_export.h>

namespace {

VelMorlPluginLoadResult failure(std::string error)
{
    VelMorlPluginLoadResult result;
    result.error = std::move(error);
    return result;
}

// Resolves links and dot parts so that two spellings of one file share an entry; if that fails,
// the path is compared as it was given.
std::string canonicalPath(const std::string &path)
{
    std::error_code ec;
    const auto canonical = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : canonical.string();
}

// Must be called right after the failing call, because dlerror reports only the latest error and
// clears it on reading.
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

VelMorlPluginLoader::VelMorlPluginLoader(VelMorlEngine *engine) : m_engine(engine) {}

VelMorlPluginLoader::~VelMorlPluginLoader()
{
    unloadAll();
}

VelMorlPluginLoadResult VelMorlPluginLoader::load(const std::string &path, std::string_view uri)
{
    const std::string canonical = canonicalPath(path);
    const auto known = std::find_if(m_libraries.begin(), m_libraries.end(),
                                    [&](const Library &library) { return library.path == canonical; });
    // The messages from serve start in mid-sentence and lack the path, so the prefix is added
    // here, and only to failures.
    const auto named = [&](VelMorlPluginLoadResult result) {
        if (!result)
            result.error = "plugin \"" + path + "\" " + result.error;
        return result;
    };
    // A failure here leaves the library loaded, since modules served earlier may still be in use.
    if (known != m_libraries.end())
        return named(serve(*known, uri));

    // RTLD_NOW makes unresolved symbols fail here instead of at a later call, and RTLD_LOCAL keeps
    // the plugin's symbols from resolving those of libraries loaded afterwards.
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

    Library library;
    library.path = canonical;
    library.handle = handle;
    library.metadata = std::move(*parsed.metadata);
    // From here the list entry owns the handle, so a failure below goes through close, which also
    // deletes a plugin object made before serve gave up.
    m_libraries.push_back(std::move(library));
    VelMorlPluginLoadResult result = serve(m_libraries.back(), uri);
    if (!result) {
        close(m_libraries.back());
        m_libraries.pop_back();
    }
    return named(std::move(result));
}

VelMorlPluginLoadResult VelMorlPluginLoader::serve(Library &library, std::string_view uri)
{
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
        // Stored before the interface check so that close can delete an object of the wrong class.
        library.object = object;
        library.plugin = static_cast<VelMorlExtensionInterface *>(object->velk_metacast("VelMorlExtensionInterface"));
        if (!library.plugin)
            return failure("gave a plugin object of class " + std::string(object->effectiveMetaObject()->className()) +
                           ", which is not an engine extension");
    }

    const std::string module(uri);
    // The URI is noted before types are registered, and a non-empty list is what tells close to
    // unregister them. Asking for the same URI again returns the plugin without a second
    // registration.
    if (std::find(library.servedUris.begin(), library.servedUris.end(), module) == library.servedUris.end()) {
        library.servedUris.push_back(module);
        library.plugin->registerTypes(module.c_str());
        library.plugin->initializeEngine(m_engine, module.c_str());
    }
    VelMorlPluginLoadResult result;
    result.plugin = library.plugin;
    return result;
}

void VelMorlPluginLoader::close(Library &library)
{
    // The object is null when serve failed before making one. Otherwise it must be deleted before
    // dlclose, because its destructor is code inside the library.
    if (VelObject *object = library.object.data()) {
        if (!library.servedUris.empty())
            if (auto *plugin = velobject_cast<VelMorlExtensionPlugin>(object))
                plugin->unregisterTypes();
        delete object;
    }
    dlclose(library.handle);
}

void VelMorlPluginLoader::unloadAll()
{
    while (!m_libraries.empty()) {
        close(m_libraries.back());
        m_libraries.pop_back();
    }
}

std::vector<std::string> VelMorlPluginLoader::loadedLibraries() const
{
    std::vector<std::string> paths;
    for (const Library &library : m_libraries)
        paths.push_back(library.path);
    return paths;
}
