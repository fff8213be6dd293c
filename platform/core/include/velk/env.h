#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <velk/global.h>

// The value of an environment variable; nullopt when it is unset, an empty string when it is set empty.
VEL_EXPORT std::optional<std::string> velgetenv(std::string_view name);
