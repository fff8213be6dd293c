/*
 * Connects the attached LayoutMirroring object to its item. The setters store the wish and apply
 * hands it to the item, which works out the effective mirroring for itself and its subtree. The
 * item's mirroredChanged comes back as EnabledChanged, so the setters of enabled emit nothing
 * themselves.
 */
#include <velk/skiv/layout_mirroring.h>

#include <velk/metaobject_builder.h>
#include <velk/morl/warning.h>
#include <velk/skiv/item.h>

const VelMetaObject VelSkivLayoutMirroringAttached::staticMetaObject =
    VelMetaObjectBuilder<VelSkivLayoutMirroringAttached>("VelSkivLayoutMirroringAttached", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_LAYOUT_MIRRORING_ATTACHED_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("enabled", &VelSkivLayoutMirroringAttached::isEnabled, &VelSkivLayoutMirroringAttached::setEnabled,
                  &VelSkivLayoutMirroringAttached::resetEnabled, "enabledChanged")
        .property("childrenInherit", &VelSkivLayoutMirroringAttached::childrenInherit,
                  &VelSkivLayoutMirroringAttached::setChildrenInherit, "childrenInheritChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivLayoutMirroringAttached, VelObject)

VelSkivLayoutMirroringAttached::VelSkivLayoutMirroringAttached(VelObject *attachee)
    : VelObject(attachee), m_item(velobject_cast<VelSkivItem>(attachee))
{
    if (!m_item) {
        if (attachee)
            velMorlObjectWarning(attachee,
                                 "LayoutMirroring is attached to an object that is not an item; it does nothing");
        return;
    }
    static const int mirroredChanged = VelSkivItem::staticMetaObject.indexOfSignal("mirroredChanged");
    // Changes inherited from an ancestor also arrive here, not only those set through this object.
    VelObject::connect(m_item, mirroredChanged, this, [this](void **) { velEmit(this, EnabledChanged); });
}

VelSkivLayoutMirroringAttached::~VelSkivLayoutMirroringAttached() = default;

VelObject *VelSkivLayoutMirroringAttached::attachedFactory(VelObject *attachee)
{
    return new VelSkivLayoutMirroringAttached(attachee);
}

// Reads the effective value, not the stored one: after a reset it is true if the parent passes
// mirroring on.
bool VelSkivLayoutMirroringAttached::isEnabled() const { return m_item ? m_item->isMirrored() : m_enabled == 1; }

void VelSkivLayoutMirroringAttached::setEnabled(bool enabled)
{
    m_enabled = enabled ? 1 : 0;
    apply();
}

void VelSkivLayoutMirroringAttached::resetEnabled()
{
    // A negative value means not set, so the item inherits again; 0 would turn mirroring off
    // explicitly.
    m_enabled = -1;
    apply();
}

void VelSkivLayoutMirroringAttached::setChildrenInherit(bool childrenInherit)
{
    if (childrenInherit == m_childrenInherit)
        return;
    m_childrenInherit = childrenInherit;
    // Applied before the signal, so that handlers find the subtree already updated.
    apply();
    velEmit(this, ChildrenInheritChanged);
}

void VelSkivLayoutMirroringAttached::apply()
{
    if (m_item)
        m_item->setLayoutMirroring(m_enabled, m_childrenInherit);
}
