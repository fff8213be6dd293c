/*
 * Ends an object's property bindings and signal handlers, on request through shutDown or at the
 * latest in the destructor, and finds this data again through the object's extension pointer.
 */
#include "object_data.h"

#include <velk/morl/value.h>

#include "property_binding.h"
#include "signal_handler.h"

VelMorlObjectData::VelMorlObjectData(VelMorlEngine *owningEngine) : engine(owningEngine) {}

VelMorlObjectData::~VelMorlObjectData()
{
    shutDown();
}

void VelMorlObjectData::shutDown()
{
    ownPropertyBindings.clear();
    for (const auto &binding : bindings)
        binding->disable();
    for (const auto &handler : handlers)
        handler->disconnect();
}

VelMorlObjectData *velMorlObjectData(const VelObject *object)
{
    return object ? dynamic_cast<VelMorlObjectData *>(object->extension()) : nullptr;
}
