#include <velk/morl/registration.h>

#include <velk/log.h>
#include <velk/morl/compiled_unit_hook.h>
#include <velk/morl/type_registration.h>
#include <velk/morl/type_registry.h>

#include "units/compiled_unit_hooks.h"

namespace VelMorlPrivate {

int morlregister(RegistrationType type, void *data)
{
    if (!data) {
        velWarning("morl: registration without a record");
        return -1;
    }
    switch (type) {
    case TypeAndRevisionsRegistration:
        return VelMorlTypeRegistry::instance().registerType(*static_cast<const RegisterTypeAndRevisions *>(data)) ? 0
                                                                                                                  : -1;
    case CompiledUnitLookupRegistration:
        return velMorlAddCompiledUnitLookup(*static_cast<const CompiledUnitLookupRecord *>(data)) ? 0 : -1;
    }
    velWarning("morl: unknown registration type " + std::to_string(int(type)));
    return -1;
}

void morlunregister(RegistrationType type, void *data)
{
    if (!data)
        return;
    switch (type) {
    case TypeAndRevisionsRegistration:
        VelMorlTypeRegistry::instance().unregisterType(*static_cast<const RegisterTypeAndRevisions *>(data));
        return;
    case CompiledUnitLookupRegistration:
        velMorlRemoveCompiledUnitLookup(*static_cast<const CompiledUnitLookupRecord *>(data));
        return;
    }
}

} // namespace VelMorlPrivate
