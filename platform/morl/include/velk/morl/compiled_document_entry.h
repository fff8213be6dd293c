#pragma once

#include <velk/morl/compiled_unit_hook.h>

// One document that morlc compiled into a library, as velk_compile_documents(... ENTRIES name) lists them:
// the URL the document was compiled for and its record. A list ends with an entry of two nulls.
struct VelMorlCompiledDocumentEntry
{
    const char *url;
    const VelMorlPrivate::CompiledDocumentRecord *record;
};
