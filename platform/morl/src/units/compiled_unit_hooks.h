#pragma once

#include <velk/morl/compiled_unit_hook.h>

// The hooks behind morlregister(CompiledUnitLookupRegistration, ...): false after a warning for a bad record.
bool velMorlAddCompiledUnitLookup(const VelMorlPrivate::CompiledUnitLookupRecord &record);
void velMorlRemoveCompiledUnitLookup(const VelMorlPrivate::CompiledUnitLookupRecord &record);
