#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/global.h>
#include <velk/morl/module.h>
#include <velk/morl/module_listing.h>
#include <velk/morl/type_ref.h>

// The type names a document sees: its imports and its own directory. Made by VelMorlImportResolver, and
// valid while the resolver lives.
//
// An unqualified name is looked up in the unqualified imports, the last import first, then in the document's
// own directory; a qualified one (Q.Name) in the imports "as Q", the last first. A directory offers the types
// of its listing ("morldir", when it has one) and every "Name.morl" in it.
class VEL_EXPORT VelMorlTypeNamespace
{
public:
    struct Import
    {
        std::string qualifier;
        const VelMorlModule *module = nullptr; // a module import
        VelMorlVersion version;
        std::string directory; // a directory import: ":/..." or a path on disk
        std::shared_ptr<const VelMorlModuleListing> directoryListing;
    };

    VelMorlTypeNamespace() = default;
    VelMorlTypeNamespace(std::vector<Import> imports, Import ownDirectory);

    std::optional<VelMorlTypeRef> lookup(std::string_view qualifier, std::string_view name) const;
    // The type when it offers attached objects ("Estrel" in "Estrel.accent").
    std::optional<VelMorlTypeRef> lookupAttached(std::string_view qualifier, std::string_view name) const;
    // An enumeration key of a native type ("Estrel", "Light"; "Text", "AlignHCenter"; "Estrel", "Theme.Light").
    std::optional<int> lookupEnum(std::string_view qualifier, std::string_view typeName, std::string_view key) const;
    // Whether an import is made "as name", so that "name.X" is a qualified type name.
    bool isQualifier(std::string_view name) const;

    // The message of a located error for a name that lookup does not find: "Name is not a type",
    // "Q.Name is not a type".
    static std::string notFoundMessage(std::string_view qualifier, std::string_view name);

    const std::vector<Import> &imports() const { return m_imports; }
    const Import &ownDirectory() const { return m_ownDirectory; }

private:
    std::optional<VelMorlTypeRef> lookupIn(const Import &import, std::string_view name) const;

    std::vector<Import> m_imports;
    Import m_ownDirectory;
};
