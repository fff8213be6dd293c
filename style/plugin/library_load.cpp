// The library's static initialisers, in the order they must run at load: one translation unit, so that the
// language fixes the order (definitions initialise top to bottom and are destroyed bottom to top). None of them
// reads what another writes; every one but the last registers a clean-up, and the clean-ups run at unload in
// the reverse order.

#include <velk/morl/compiled_unit_hook.h>
#include <velk/morl/module_registration.h>

#include "compiled_documents.h"
#include "style_defaults.h"
#include "type_registration.h"

// Resource sets packed by the resource compiler, registered in this order: 1. the images,
#include "resource_sets/estrel_image_set.cpp"
// 2. the document sources.
#include "resource_sets/estrel_document_set.cpp"

namespace {

// 3. The clean-up of each document's table of native bindings, the last document of the listing first. The
// tables need no building; only their argument-type lists are released.
struct BindingTableCleanup
{
    const VelMorlPrivate::CompiledDocumentRecord &document;
    ~BindingTableCleanup() { VelMorlPrivate::releaseNativeBindingTable(document.bindings); }
};
#define ESTREL_TABLE_CLEANUP(record, path) const BindingTableCleanup record##TableCleanup{record};
ESTREL_DOCUMENTS_REVERSED(ESTREL_TABLE_CLEANUP)
#undef ESTREL_TABLE_CLEANUP

// 4. The compiled-document registry and its lookup hook.
struct CompiledDocumentRegistryLifetime
{
    CompiledDocumentRegistryLifetime() { buildCompiledDocumentRegistry(); }
    ~CompiledDocumentRegistryLifetime() { destroyCompiledDocumentRegistry(); }
};
const CompiledDocumentRegistryLifetime compiledDocumentRegistry;

} // namespace

// 5. The module listing.
#include "resource_sets/estrel_listing_set.cpp"

namespace {

// 6. The module's name bound to its type registration.
const VelMorlModuleRegistration moduleRegistration("VelkSkiv.Controls.Estrel",
                                                   &morl_register_types_VelkSkiv_Controls_Estrel);

// 7. The built-in style defaults; plain values, nothing to undo.
const bool builtInDefaultsStored = (restoreBuiltInDefaults(), true);

} // namespace
