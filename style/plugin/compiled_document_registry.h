#pragma once

#include <span>
#include <string>
#include <unordered_map>

#include <velk/morl/compiled_unit_hook.h>

class VelUrl;

// Compiled documents by resource path ("/velk.dev/imports/.../Button.morl"), looked up by the URL the engine
// is about to load.
class VelSkivEstrelDocumentRegistry
{
public:
    struct Entry
    {
        const char *path;
        const VelMorlPrivate::CompiledDocumentRecord *record;
    };

    explicit VelSkivEstrelDocumentRegistry(std::span<const Entry> entries);

    // The record of a "velres" URL (scheme compared exactly) whose decoded, cleaned path names a document;
    // a path without its leading "/" is found as if it had one. Null for anything else.
    const VelMorlPrivate::CompiledDocumentRecord *find(const VelUrl &url) const;

private:
    std::unordered_map<std::string, const VelMorlPrivate::CompiledDocumentRecord *> m_records;
};
