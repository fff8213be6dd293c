/*
 * Gives a delegate item read-only access to its tumbler and to its displacement from the current
 * entry. The values are pushed in from outside: first by VelSkivTumbler::attachedFactory(), then
 * by the view each time it places the item.
 */
#include <velk/controls/tumbler_attached.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/controls/tumbler.h>

const VelMetaObject VelSkivTumblerAttached::staticMetaObject =
    VelMetaObjectBuilder<VelSkivTumblerAttached>("VelSkivTumblerAttached", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_TUMBLER_ATTACHED_SIGNALS(VEL_SIGNAL_ENTRY)})
        .readOnlyProperty("tumbler", &VelSkivTumblerAttached::tumbler, "tumblerChanged")
        .readOnlyProperty("displacement", &VelSkivTumblerAttached::displacement, "displacementChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivTumblerAttached, VelObject)

VelSkivTumblerAttached::VelSkivTumblerAttached(VelObject *parent) : VelObject(parent) {}

VelSkivTumblerAttached::~VelSkivTumblerAttached() = default;

VelSkivItem *VelSkivTumblerAttached::tumbler() const { return m_tumbler.data(); }

// Searches the direct children and returns the first match, or null when the item has no attached
// object. The item itself must not be null.
VelSkivTumblerAttached *VelSkivTumblerAttached::of(const VelSkivItem *item)
{
    for (VelObject *child : static_cast<const VelObject *>(item)->children())
        if (auto *attached = velobject_cast<VelSkivTumblerAttached>(child))
            return attached;
    return nullptr;
}

void VelSkivTumblerAttached::setTumbler(VelSkivTumbler *tumbler)
{
    // Placing an item sets the same tumbler again and again; only a change is signalled.
    if (tumbler == m_tumbler.data())
        return;
    m_tumbler = tumbler;
    velEmit(this, TumblerChanged);
}

void VelSkivTumblerAttached::setDisplacement(double displacement)
{
    velUpdateProperty(this, DisplacementChanged, m_displacement, displacement);
}
