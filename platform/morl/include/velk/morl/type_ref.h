#pragma once

#include <string>

#include <velk/url.h>
#include <velk/morl/module_version.h>
#include <velk/morl/type_registry.h>

// What a type name in a document stands for: a native type of the registry or a document (a composite type).
struct VelMorlTypeRef
{
    enum class Kind { Native, Document };

    Kind kind = Kind::Native;
    const VelMorlTypeEntry *native = nullptr; // Native
    VelUrl document;                          // Document
    bool documentSingleton = false;           // Document: declared "singleton" in its listing
    std::string module;                       // the module that answered; empty for a directory
    VelMorlVersion version;                   // the version of the entry or listing line that was chosen
    // Document: where a listing names it (the listing's URL, the line and the column of the file name); an
    // empty URL for a document found by its file name.
    std::string listingUrl;
    int listingLine = 0;
    int listingColumn = 0;

    bool isNative() const { return kind == Kind::Native; }
    bool isDocument() const { return kind == Kind::Document; }
    bool isAttached() const { return native && native->isAttached(); }
    bool isSingleton() const { return native ? native->isSingleton() : documentSingleton; }
};
