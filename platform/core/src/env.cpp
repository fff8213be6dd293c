/*
 * Reads an environment variable, telling an unset one from an empty one.
 */
#include <velk/env.h>

#include <cstdlib>

std::optional<std::string> velgetenv(std::string_view name)
{
    const char *value = std::getenv(std::string(name).c_str());
    if (!value)
        return std::nullopt;
    return std::string(value);
}
