#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/global.h>
#include <velk/morl/located_error.h>
#include <velk/morl/module_listing.h>
#include <velk/morl/module_version.h>
#include <velk/morl/type_ref.h>

// A module as an import resolver found it: its native types (in the registry, under its URI), the documents
// its listing names, and the modules whose types serve for names it lacks (its listing's "import" lines).
class VEL_EXPORT VelMorlModule
{
public:
    const std::string &uri() const { return m_uri; }
    // Registered in-process (a bound registration, registered types or versions, or a listing in the
    // built-in resource directory) rather than found on an import path.
    bool isBuiltin() const { return m_builtin; }
    // Where the module's files are: a resource directory (":/...") or a directory on disk; empty when the
    // module has no listing.
    const std::string &directory() const { return m_directory; }
    // The listing in force (the preferred one when the listing names one that exists).
    const std::optional<VelMorlModuleListing> &listing() const { return m_listing; }

    // The registry's versions and those of the listing's type lines, ascending.
    std::vector<VelMorlVersion> versions() const;
    // Whether an import of version is satisfied: some version of the same major with at least its minor,
    // or no version known at all. The invalid version is always satisfied.
    bool hasVersion(VelMorlVersion version) const;

    // The type as an import of version sees it (the newest for the invalid version): the native entry or
    // the listing's document, whichever was added later (the document on a tie); internal documents are
    // not offered. Without one here, the modules of the listing's "import" lines are asked in order, at
    // their line's version or, for "auto", at version.
    std::optional<VelMorlTypeRef> findType(std::string_view name, VelMorlVersion version = {}) const;

private:
    friend class VelMorlImportResolver;

    struct Fallback
    {
        const VelMorlModule *module;
        VelMorlVersion version;
        bool autoVersion;
    };
    std::optional<VelMorlTypeRef> findType(std::string_view name, VelMorlVersion version,
                                           std::vector<const VelMorlModule *> &asked) const;

    std::string m_uri;
    bool m_builtin = false;
    std::string m_directory;
    std::optional<VelMorlModuleListing> m_listing;
    std::vector<Fallback> m_fallbacks;
    std::optional<VelMorlLocatedError> m_failure; // a failed load is remembered, so that it fails alike again
};
