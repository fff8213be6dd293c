#include "compiled_document_registry.h"

#include <velk/dir.h>
#include <velk/url.h>

VelSkivEstrelDocumentRegistry::VelSkivEstrelDocumentRegistry(std::span<const Entry> entries)
{
    m_records.reserve(entries.size());
    for (const Entry &entry : entries)
        m_records.emplace(entry.path, entry.record);
}

const VelMorlPrivate::CompiledDocumentRecord *VelSkivEstrelDocumentRegistry::find(const VelUrl &url) const
{
    if (url.scheme() != "velres")
        return nullptr;
    // Decoding copies character by character; most paths have nothing to decode.
    std::string path = url.path(VelUrl::Encoded);
    if (path.find('%') != std::string::npos)
        path = VelUrl::percentDecoded(path);
    path = VelDir::cleanPath(path);
    if (path.empty())
        return nullptr;
    if (path.front() != '/')
        path.insert(path.begin(), '/');
    const auto found = m_records.find(path);
    return found == m_records.end() ? nullptr : found->second;
}
