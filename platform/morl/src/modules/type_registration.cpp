#include <velk/morl/type_registration.h>

#include <velk/morl/type_registry.h>

namespace {

void (*elementDestructingHook)(VelObject *) = nullptr;

} // namespace

void morlRegisterModule(const char *uri, int major, int minor)
{
    VelMorlTypeRegistry::instance().registerModuleVersion(uri ? uri : "", VelMorlVersion(major, minor));
}

namespace VelMorlPrivate {

void morlElementDestructing(VelObject *object)
{
    if (elementDestructingHook)
        elementDestructingHook(object);
}

void setElementDestructingHook(void (*hook)(VelObject *object)) { elementDestructingHook = hook; }

} // namespace VelMorlPrivate
