// The engine's own module, VelkMorl: the types that need nothing but the engine.

#include <velk/morl/module_registration.h>
#include <velk/morl/type_registration.h>

#include "runtime/plain_object.h"
#include "runtime/timer.h"

namespace {

void registerBuiltinTypes()
{
    morlRegisterModule("VelkMorl", 1, 0);
    morlRegisterType<VelMorlPlainObject>("VelkMorl", 1, 0, "Object");
    morlRegisterType<VelMorlTimer>("VelkMorl", 1, 0, "Timer");
}

const VelMorlModuleRegistration builtinModule("VelkMorl", &registerBuiltinTypes);

} // namespace
