#include <velk/morl/type_namespace.h>

#include "modules/module_files.h"

VelMorlTypeNamespace::VelMorlTypeNamespace(std::vector<Import> imports, Import ownDirectory)
    : m_imports(std::move(imports)), m_ownDirectory(std::move(ownDirectory))
{}

std::optional<VelMorlTypeRef> VelMorlTypeNamespace::lookupIn(const Import &import, std::string_view name) const
{
    if (import.module)
        return import.module->findType(name, import.version);
    if (import.directory.empty() || name.empty() || name.front() < 'A' || name.front() > 'Z')
        return std::nullopt;

    const VelMorlListingType *listed = nullptr;
    if (import.directoryListing)
        for (const VelMorlListingType &type : import.directoryListing->types)
            if (type.name == name && (!listed || type.version > listed->version))
                listed = &type;
    if (listed)
        return VelMorlModuleFiles::listedDocument(import.directory, *listed);
    const std::string file = VelMorlModuleFiles::join(import.directory, std::string(name) + ".morl");
    if (!VelMorlModuleFiles::isFile(file))
        return std::nullopt;
    VelMorlTypeRef ref;
    ref.kind = VelMorlTypeRef::Kind::Document;
    ref.document = VelMorlModuleFiles::urlOf(file);
    return ref;
}

std::optional<VelMorlTypeRef> VelMorlTypeNamespace::lookup(std::string_view qualifier, std::string_view name) const
{
    for (auto it = m_imports.rbegin(); it != m_imports.rend(); ++it)
        if (it->qualifier == qualifier)
            if (auto found = lookupIn(*it, name))
                return found;
    if (qualifier.empty())
        return lookupIn(m_ownDirectory, name);
    return std::nullopt;
}

std::optional<VelMorlTypeRef> VelMorlTypeNamespace::lookupAttached(std::string_view qualifier,
                                                                   std::string_view name) const
{
    auto found = lookup(qualifier, name);
    if (found && found->isAttached())
        return found;
    return std::nullopt;
}

std::optional<int> VelMorlTypeNamespace::lookupEnum(std::string_view qualifier, std::string_view typeName,
                                                    std::string_view key) const
{
    const auto found = lookup(qualifier, typeName);
    if (!found || !found->native)
        return std::nullopt;
    return found->native->enumValue(key);
}

bool VelMorlTypeNamespace::isQualifier(std::string_view name) const
{
    for (const Import &import : m_imports)
        if (!name.empty() && import.qualifier == name)
            return true;
    return false;
}

std::string VelMorlTypeNamespace::notFoundMessage(std::string_view qualifier, std::string_view name)
{
    std::string text;
    if (!qualifier.empty())
        text = std::string(qualifier) + '.';
    return text + std::string(name) + " is not a type";
}
