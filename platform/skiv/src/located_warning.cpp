/*
 * Writes a message to the log, after the declaration's place if one is known.
 */
#include "located_warning.h"

#include <velk/log.h>
#include <velk/morl/warning.h>

void velSkivWarning(const VelObject *object, const std::string &message)
{
    const VelMorlObjectLocation where = object ? velMorlObjectLocation(object) : VelMorlObjectLocation();
    // A null object takes this branch too.
    if (!where.isValid()) {
        velWarning(message);
        return;
    }
    velWarning(where.url + ':' + std::to_string(where.line) + ':' + std::to_string(where.column) + ": " + message);
}
