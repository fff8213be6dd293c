#include "compiled_documents.h"

#include <initializer_list>
#include <mutex>

#include <velk/morl/registration.h>

#include "compiled_document_registry.h"

namespace {

std::once_flag buildOnce;
// Built at load, released at unload; the map is all that the library allocates at load.
const VelSkivEstrelDocumentRegistry *registry = nullptr;
VelMorlPrivate::CompiledUnitLookupRecord hook{0, &lookupCompiledDocument};

} // namespace

const VelMorlPrivate::CompiledDocumentRecord *lookupCompiledDocument(const VelUrl &url)
{
    buildCompiledDocumentRegistry();
    return registry ? registry->find(url) : nullptr;
}

void buildCompiledDocumentRegistry()
{
    std::call_once(buildOnce, [] {
#define ESTREL_REGISTRY_ENTRY(record, path) {path, &record},
        const std::initializer_list<VelSkivEstrelDocumentRegistry::Entry> entries = {
            ESTREL_DOCUMENTS(ESTREL_REGISTRY_ENTRY)};
#undef ESTREL_REGISTRY_ENTRY
        registry = new VelSkivEstrelDocumentRegistry(entries);
        VelMorlPrivate::morlregister(VelMorlPrivate::CompiledUnitLookupRegistration, &hook);
    });
}

void destroyCompiledDocumentRegistry()
{
    // The engine must not call the hook into a registry that is going away.
    VelMorlPrivate::morlunregister(VelMorlPrivate::CompiledUnitLookupRegistration, &hook);
    delete registry;
    registry = nullptr;
}
