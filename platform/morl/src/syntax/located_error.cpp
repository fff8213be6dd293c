/*
 * Formats an error as `URL:LINE:COLUMN: MESSAGE`, without a trailing newline.
 */
#include <velk/morl/located_error.h>

std::string VelMorlLocatedError::toString() const
{
    return url + ':' + std::to_string(line) + ':' + std::to_string(column) + ": " + message;
}
