/*
 * Registers one module URI under four versions: 2.0, 2.15, 6.0 and 6.9.
 */
#include <velk/skiv/module_versions.h>

#include <velk/morl/type_registration.h>

void velSkivRegisterModuleVersions(const char *uri)
{
    morlRegisterModule(uri, 2, 0);
    morlRegisterModule(uri, 2, 15);
    morlRegisterModule(uri, 6, 0);
    morlRegisterModule(uri, 6, 9);
}
