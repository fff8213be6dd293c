#pragma once

#include <velk/global.h>

// Records the versions of a built-in module of the toolkit: imports of 2.0 to 2.15 and of 6.0 to 6.9 are
// satisfied. The modules' types are there from 2.0 on.
VEL_EXPORT void velSkivRegisterModuleVersions(const char *uri);
