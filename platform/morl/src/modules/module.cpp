#include <velk/morl/module.h>

#include <algorithm>

#include "modules/module_files.h"

std::vector<VelMorlVersion> VelMorlModule::versions() const
{
    std::vector<VelMorlVersion> all = VelMorlTypeRegistry::instance().moduleVersions(m_uri);
    if (m_listing)
        for (const VelMorlListingType &type : m_listing->types)
            all.push_back(type.version);
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

bool VelMorlModule::hasVersion(VelMorlVersion version) const
{
    if (!version.isValid())
        return true;
    const std::vector<VelMorlVersion> known = versions();
    return known.empty() || std::any_of(known.begin(), known.end(), [version](VelMorlVersion v) {
               return v.major == version.major && v.minor >= version.minor;
           });
}

std::optional<VelMorlTypeRef> VelMorlModule::findType(std::string_view name, VelMorlVersion version) const
{
    std::vector<const VelMorlModule *> asked;
    return findType(name, version, asked);
}

std::optional<VelMorlTypeRef> VelMorlModule::findType(std::string_view name, VelMorlVersion version,
                                                      std::vector<const VelMorlModule *> &asked) const
{
    // Listings may import each other.
    if (std::find(asked.begin(), asked.end(), this) != asked.end())
        return std::nullopt;
    asked.push_back(this);

    const VelMorlListingType *document = nullptr;
    if (m_listing) {
        for (const VelMorlListingType &type : m_listing->types) {
            if (type.name != name || type.internal || (version.isValid() && type.version > version))
                continue;
            if (!document || type.version > document->version)
                document = &type;
        }
    }
    const VelMorlTypeEntry *native = VelMorlTypeRegistry::instance().findType(m_uri, name, version);

    if (native && (!document || native->addedIn > document->version)) {
        VelMorlTypeRef ref;
        ref.native = native;
        ref.module = m_uri;
        ref.version = native->addedIn;
        return ref;
    }
    if (document) {
        VelMorlTypeRef ref = VelMorlModuleFiles::listedDocument(m_directory, *document);
        ref.module = m_uri;
        return ref;
    }
    for (const Fallback &fallback : m_fallbacks)
        if (auto found = fallback.module->findType(name, fallback.autoVersion ? version : fallback.version, asked))
            return found;
    return std::nullopt;
}
