#pragma once

#include <velk/global.h>

// The module's type registration: versions 2.0, 2.254 and 6.0, the attached type Estrel, then version 6.6.
// Exported under its decorated name; the engine reaches it through the module-registration object.
VEL_EXPORT void morl_register_types_VelkSkiv_Controls_Estrel();
