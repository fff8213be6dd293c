#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <velk/global.h>
#include <velk/url.h>
#include <velk/morl/ast.h>
#include <velk/morl/located_error.h>
#include <velk/morl/module.h>
#include <velk/morl/plugin_loader.h>
#include <velk/morl/type_namespace.h>

class VelMorlEngine;

// The engine's root directory for built-in modules in the resources: the files of module A.B.C lie under
// ":/velk.dev/imports/A/B/C/" (URL form "velres:/velk.dev/imports/A/B/C/").
inline constexpr std::string_view velMorlBuiltinModuleRoot = "velk.dev";

// Finds the modules that documents import, for one engine, and owns the plugins it loads for them.
//
// import A.B.C looks for a built-in module A.B.C first (registered in-process; its listing, if any, is
// ":/velk.dev/imports/A/B/C/morldir"), then for "A/B/C/morldir" in each import path in order. Of a listing
// found on disk it loads the plugins, runs the module's registration, switches to the preferred listing when
// "prefer" names a directory that has one, and loads the modules of its "depends" and "import" lines.
class VEL_EXPORT VelMorlImportResolver
{
public:
    struct ModuleResult
    {
        const VelMorlModule *module = nullptr;
        // Without url the error belongs at the import that asked for the module.
        VelMorlLocatedError error;

        explicit operator bool() const { return module != nullptr; }
    };

    struct NamespaceResult
    {
        std::optional<VelMorlTypeNamespace> typeNamespace;
        VelMorlLocatedError error;

        explicit operator bool() const { return typeNamespace.has_value(); }
    };

    // Import paths are directories on disk or in the resources (":/..."), searched in the order given.
    explicit VelMorlImportResolver(std::vector<std::string> importPaths, VelMorlEngine *engine = nullptr);
    ~VelMorlImportResolver();
    VEL_DISABLE_COPY(VelMorlImportResolver)

    const std::vector<std::string> &importPaths() const { return m_importPaths; }
    VelMorlPluginLoader &pluginLoader() { return m_loader; }

    // Documents' imports of uri go to the module that target names at the time of the import (a style
    // selection, say); an empty target function removes the redirect.
    void setModuleRedirect(std::string uri, std::function<std::string()> target);

    // The module, loaded on first use, if it offers version (see VelMorlModule::hasVersion). Errors:
    // "module \"X\" is not installed", "module \"X\" version M.m is not installed", a listing's own located
    // error, or why its plugin was refused.
    ModuleResult importModule(std::string_view uri, VelMorlVersion version = {});

    // The namespace of the document at documentUrl with its imports (script imports are not types and are
    // skipped). The first import that fails gives the error, located at that import.
    NamespaceResult createNamespace(const VelUrl &documentUrl, std::span<const VelMorlImport> imports);

    // Unloads the plugins (in the reverse order of loading) and forgets the modules found so far.
    void unloadAll();

private:
    const VelMorlModule *loadModule(const std::string &uri);
    bool fill(VelMorlModule &module);
    bool applyListing(VelMorlModule &module, VelMorlModuleListing listing, std::string directory);
    VelMorlTypeNamespace::Import directoryImport(std::string directory, std::string qualifier) const;

    std::vector<std::string> m_importPaths;
    VelMorlPluginLoader m_loader;
    std::map<std::string, std::function<std::string()>, std::less<>> m_redirects;
    std::map<std::string, std::unique_ptr<VelMorlModule>, std::less<>> m_modules;
};
