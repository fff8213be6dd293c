#include <velk/morl/import_resolver.h>

#include <algorithm>

#include <velk/morl/module_registration.h>
#include <velk/morl/type_registry.h>

#include "modules/module_files.h"

namespace {

std::string quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

// "A.B.C" -> "A/B/C"
std::string modulePath(std::string_view uri)
{
    std::string path(uri);
    std::replace(path.begin(), path.end(), '.', '/');
    return path;
}

std::string builtinDirectory(std::string_view uri)
{
    return ":/" + std::string(velMorlBuiltinModuleRoot) + "/imports/" + modulePath(uri);
}

VelMorlLocatedError unlocated(std::string message)
{
    VelMorlLocatedError error;
    error.message = std::move(message);
    return error;
}

} // namespace

VelMorlImportResolver::VelMorlImportResolver(std::vector<std::string> importPaths, VelMorlEngine *engine)
    : m_importPaths(std::move(importPaths)), m_loader(engine)
{}

VelMorlImportResolver::~VelMorlImportResolver() { unloadAll(); }

void VelMorlImportResolver::setModuleRedirect(std::string uri, std::function<std::string()> target)
{
    if (target)
        m_redirects[std::move(uri)] = std::move(target);
    else
        m_redirects.erase(uri);
}

VelMorlImportResolver::ModuleResult VelMorlImportResolver::importModule(std::string_view uri, VelMorlVersion version)
{
    std::string target(uri);
    if (const auto redirect = m_redirects.find(uri); redirect != m_redirects.end())
        target = redirect->second();

    ModuleResult result;
    if (target.empty()) {
        result.error = unlocated("module " + quoted(uri) + " is not installed");
        return result;
    }
    const VelMorlModule *module = loadModule(target);
    if (module->m_failure) {
        result.error = *module->m_failure;
        return result;
    }
    if (!module->hasVersion(version)) {
        result.error = unlocated("module " + quoted(target) + " version " + version.toString() + " is not installed");
        return result;
    }
    result.module = module;
    return result;
}

const VelMorlModule *VelMorlImportResolver::loadModule(const std::string &uri)
{
    if (const auto known = m_modules.find(uri); known != m_modules.end())
        return known->second.get();
    // In the map before its dependencies load, so that listings that import each other end.
    auto &slot = m_modules[uri];
    slot = std::make_unique<VelMorlModule>();
    VelMorlModule *module = slot.get();
    module->m_uri = uri;
    if (!fill(*module) && !module->m_failure)
        module->m_failure = unlocated("module " + quoted(uri) + " is not installed");
    return module;
}

bool VelMorlImportResolver::fill(VelMorlModule &module)
{
    const std::string &uri = module.m_uri;
    const auto fail = [&module](VelMorlLocatedError error) {
        module.m_failure = std::move(error);
        return false;
    };
    const auto parse = [&](const std::string &text, const std::string &location) {
        return velMorlParseModuleListing(text, VelMorlModuleFiles::urlOf(location).toString());
    };

    // A plugin that another engine loaded has registered its module already; this engine still loads it
    // through its listing, so that the plugin serves it too and stays loaded while it does.
    const bool fromPlugin = VelMorlPluginLoader::isPluginModule(uri);
    const bool bound = !fromPlugin && velMorlEnsureModuleRegistered(uri);
    const std::string builtin = builtinDirectory(uri);
    const std::string builtinListing = VelMorlModuleFiles::join(builtin, "morldir");
    const auto builtinText = fromPlugin ? std::nullopt : VelMorlModuleFiles::read(builtinListing);
    if (bound || builtinText || (!fromPlugin && VelMorlTypeRegistry::instance().hasModule(uri))) {
        module.m_builtin = true;
        if (!builtinText)
            return true;
        auto parsed = parse(*builtinText, builtinListing);
        if (!parsed)
            return fail(parsed.error);
        return applyListing(module, std::move(*parsed.listing), builtin);
    }

    std::string directory;
    std::optional<std::string> text;
    for (const std::string &path : m_importPaths) {
        directory = VelMorlModuleFiles::join(path, modulePath(uri));
        if ((text = VelMorlModuleFiles::read(VelMorlModuleFiles::join(directory, "morldir"))))
            break;
    }
    if (!text)
        return false;
    const std::string listingLocation = VelMorlModuleFiles::join(directory, "morldir");
    auto parsed = parse(*text, listingLocation);
    if (!parsed)
        return fail(parsed.error);
    VelMorlModuleListing listing = std::move(*parsed.listing);
    if (!listing.module.empty() && listing.module != uri) {
        VelMorlLocatedError error = unlocated("module listing " + quoted(listingLocation) + " describes module " +
                                              quoted(listing.module) + ", not " + quoted(uri));
        return fail(error);
    }

    for (const VelMorlListingPlugin &plugin : listing.plugins) {
        const std::string library = VelMorlModuleFiles::join(
            plugin.path.empty() ? directory : VelMorlModuleFiles::resolveIn(directory, plugin.path),
            "lib" + plugin.name + ".so");
        const VelMorlPluginLoadResult loaded = m_loader.load(library, uri);
        if (!loaded)
            return fail(unlocated(loaded.error));
    }
    velMorlEnsureModuleRegistered(uri);

    // The preferred directory holds the module's files once its plugin has registered them.
    if (!listing.prefer.empty()) {
        const std::string preferred = VelMorlModuleFiles::resolveIn(directory, listing.prefer);
        const std::string preferredListing = VelMorlModuleFiles::join(preferred, "morldir");
        if (const auto preferredText = VelMorlModuleFiles::read(preferredListing)) {
            auto reparsed = parse(*preferredText, preferredListing);
            if (!reparsed)
                return fail(reparsed.error);
            listing = std::move(*reparsed.listing);
            directory = preferred;
        }
    }
    return applyListing(module, std::move(listing), directory);
}

bool VelMorlImportResolver::applyListing(VelMorlModule &module, VelMorlModuleListing listing, std::string directory)
{
    module.m_directory = std::move(directory);
    const auto load = [this, &module](const VelMorlListingImport &line) -> const VelMorlModule * {
        const VelMorlModule *loaded = loadModule(line.module);
        if (loaded->m_failure) {
            module.m_failure = loaded->m_failure;
            return nullptr;
        }
        return loaded;
    };
    for (const VelMorlListingImport &dependency : listing.depends)
        if (!load(dependency))
            return false;
    for (const VelMorlListingImport &import : listing.imports) {
        const VelMorlModule *loaded = load(import);
        if (!loaded)
            return false;
        module.m_fallbacks.push_back({loaded, import.version, import.autoVersion});
    }
    module.m_listing = std::move(listing);
    return true;
}

VelMorlTypeNamespace::Import VelMorlImportResolver::directoryImport(std::string directory, std::string qualifier) const
{
    VelMorlTypeNamespace::Import import;
    import.qualifier = std::move(qualifier);
    if (const auto text = VelMorlModuleFiles::read(VelMorlModuleFiles::join(directory, "morldir"))) {
        // A directory's listing only adds names; a broken one leaves the documents by file name.
        if (auto parsed = velMorlParseModuleListing(*text, directory))
            import.directoryListing = std::make_shared<const VelMorlModuleListing>(std::move(*parsed.listing));
    }
    import.directory = std::move(directory);
    return import;
}

VelMorlImportResolver::NamespaceResult VelMorlImportResolver::createNamespace(const VelUrl &documentUrl,
                                                                              std::span<const VelMorlImport> imports)
{
    NamespaceResult result;
    const auto fail = [&](const VelMorlImport &import, VelMorlLocatedError error) {
        if (error.url.empty()) {
            error.url = documentUrl.toString();
            error.line = int(import.loc.line);
            error.column = int(import.loc.column);
        }
        result.error = std::move(error);
        return std::move(result);
    };

    std::vector<VelMorlTypeNamespace::Import> entries;
    for (const VelMorlImport &import : imports) {
        switch (import.kind) {
        case VelMorlImport::Kind::Script: continue;
        case VelMorlImport::Kind::Module: {
            ModuleResult found = importModule(import.uri, import.version);
            if (!found)
                return fail(import, std::move(found.error));
            VelMorlTypeNamespace::Import entry;
            entry.qualifier = import.qualifier;
            entry.module = found.module;
            entry.version = import.version;
            entries.push_back(std::move(entry));
            continue;
        }
        case VelMorlImport::Kind::Directory: {
            const auto directory = VelMorlModuleFiles::resolveDirectory(documentUrl, import.uri);
            if (!directory || !VelMorlModuleFiles::isDirectory(*directory))
                return fail(import, unlocated("no such directory " + quoted(import.uri)));
            entries.push_back(directoryImport(*directory, import.qualifier));
            continue;
        }
        }
    }
    const auto own = VelMorlModuleFiles::directoryOf(documentUrl);
    result.typeNamespace.emplace(std::move(entries), own ? directoryImport(*own, {}) : VelMorlTypeNamespace::Import());
    return result;
}

void VelMorlImportResolver::unloadAll()
{
    m_modules.clear();
    m_loader.unloadAll();
}
