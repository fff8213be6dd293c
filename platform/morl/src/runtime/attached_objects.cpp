/*
 * Finds or makes an object's attached object through a per-thread map keyed by the object's
 * address and the factory function, so types that share a factory share the attached object.
 */
#include "runtime/attached_objects.h"

#include <map>

#include <velk/object.h>
#include <velk/morl/type_registry.h>

#include "runtime/per_thread.h"

namespace {

using Factory = VelObject *(*)(VelObject *);

// Entries of destroyed objects read null and are replaced when their address comes back.
struct AttachedObjects : std::map<std::pair<const VelObject *, Factory>, VelPointer<VelObject>>
{};

AttachedObjects &attachedObjects() { return VelMorlPerThread<AttachedObjects>::get(); }

} // namespace

VelObject *velMorlAttachedObject(VelObject *object, const VelMorlTypeEntry *type)
{
    if (!object || !type || !type->record.attachedPropertiesFunction)
        return nullptr;
    // This reference survives a factory that attaches further objects, because inserting into a
    // std::map does not move existing entries.
    VelPointer<VelObject> &slot = attachedObjects()[{object, type->record.attachedPropertiesFunction}];
    if (VelObject *existing = slot.data())
        return existing;
    VelObject *attached = type->record.attachedPropertiesFunction(object);
    if (attached && attached->parent() != object)
        attached->setParent(object);
    slot = attached;
    return attached;
}
