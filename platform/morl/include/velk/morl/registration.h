#pragma once

#include <functional>

#include <velk/global.h>

// The engine's one entry for registrations made by plugins and built-in modules. The record that data
// points to depends on the registration type: VelMorlPrivate::RegisterTypeAndRevisions
// (velk/morl/type_registration.h) or VelMorlPrivate::CompiledUnitLookupRecord (velk/morl/compiled_unit_hook.h).
namespace VelMorlPrivate {

enum RegistrationType {
    TypeAndRevisionsRegistration,
    CompiledUnitLookupRegistration,
};

// 0 when the registration was taken, -1 when it was refused (after a warning on the message log).
VEL_EXPORT int morlregister(RegistrationType type, void *data);
// Undoes a registration; a record that was never registered is ignored.
VEL_EXPORT void morlunregister(RegistrationType type, void *data);

} // namespace VelMorlPrivate

// Sees every registration and unregistration as it happens, so that tests can check the order in which a
// library's static initialisers and clean-ups run. what is one of
//   "module URI"            a VelMorlModuleRegistration bound or unbound
//   "version URI MAJOR.MINOR"  a module version recorded (registered only)
//   "type URI NAME"         a type registered or removed (NAME empty for an unnamed type)
//   "compiled-unit lookup"  a compiled-unit lookup hook registered or unregistered
using VelMorlRegistrationObserver = std::function<void(const char *what, bool registered)>;
// Installs the observer and gives back the previous one; an empty observer turns observation off.
VEL_EXPORT VelMorlRegistrationObserver velMorlSetRegistrationObserver(VelMorlRegistrationObserver observer);
