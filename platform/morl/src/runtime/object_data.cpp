/*
 * Ties the engine's record of an object to its lifetime: destroying the record stops its bindings
 * and handlers while their storage still exists, and a lookup recovers it from the object's
 * extension.
 */
#include "runtime/object_data.h"

#include <typeinfo>

#include <velk/morl/value.h>

#include "runtime/declared_location.h"
#include "runtime/property_binding.h"
#include "runtime/signal_handler.h"

VelMorlObjectData::VelMorlObjectData(VelMorlEngine *owningEngine, const VelObject *owner)
    : engine(owningEngine), object(owner)
{}

VelMorlObjectData::~VelMorlObjectData()
{
    shutDown();
    velMorlForgetLocation(object);
}

void VelMorlObjectData::shutDown()
{
    // Emptied before the bindings stop, so the index never leads to one already stopped.
    ownPropertyBindings.clear();
    bindings.forEach([](VelMorlPropertyBinding &binding) { binding.stop(); });
    for (const auto &handler : handlers)
        handler->disconnect();
}

// An object without an extension, or with another class of extension, gives null.
VelMorlObjectData *velMorlObjectData(const VelObject *object)
{
    // The class is final: comparing the type is the cast without a walk of the hierarchy.
    VelObjectExtension *extension = object ? object->extension() : nullptr;
    return extension && typeid(*extension) == typeid(VelMorlObjectData) ? static_cast<VelMorlObjectData *>(extension)
                                                                        : nullptr;
}
