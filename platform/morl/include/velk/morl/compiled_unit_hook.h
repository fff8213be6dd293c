#pragma once

#include <velk/global.h>
#include <velk/metatype.h>
#include <velk/morl/metatype_list.h>
#include <velk/morl/registration.h>

class VelUrl;
class VelMorlBindingContext;

// Compiled documents that a library carries: it registers a lookup hook with
// morlregister(CompiledUnitLookupRegistration, &record) and unregisters it (by the same function) with
// morlunregister before its records go away. The engine asks the hooks for every document it loads.
namespace VelMorlPrivate {

// One binding with a native function. A table is a constant array of these in ascending bindingIndex,
// closed by an entry without invoker (bindingIndex 0, the void type, no argument types).
struct NativeBindingEntry
{
    int bindingIndex;
    VelMetaType returnType;
    VelMetaTypeList argumentTypes;
    // Stores the binding's value, of returnType, at result.
    void (*invoker)(VelMorlBindingContext *context, void *result);
};

struct CompiledDocumentRecord
{
    const unsigned char *unit; // the compiled unit, in the engine's compiled-document format
    const NativeBindingEntry *bindings;
    const void *reserved1;
    const void *reserved2;
};

struct CompiledUnitLookupRecord
{
    int structVersion; // 0
    // The compiled form of the document at url, or null.
    const CompiledDocumentRecord *(*lookup)(const VelUrl &url);
};

// A table's clean-up: releases each entry's argument-type list once, from the closing entry back to the
// first.
VEL_EXPORT void releaseNativeBindingTable(const NativeBindingEntry *table);

} // namespace VelMorlPrivate

// Asks the registered hooks, in the order of their registration, for the compiled form of a document; the
// first answer counts. Null when no hook has one.
VEL_EXPORT const VelMorlPrivate::CompiledDocumentRecord *velMorlFindCompiledDocument(const VelUrl &url);
