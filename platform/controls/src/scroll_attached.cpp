/*
 * Holds one scroll control per orientation for the object it is attached to, leaving the wiring to
 * two attachments and signalling when one of the controls is replaced.
 */
#include <velk/controls/scroll_attached.h>

#include <velk/metaobject_builder.h>
#include <velk/controls/scroll_control.h>

const VelMetaObject VelSkivScrollAttached::staticMetaObject =
    VelMetaObjectBuilder<VelSkivScrollAttached>("VelSkivScrollAttached", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_SCROLL_ATTACHED_SIGNALS(VEL_SIGNAL_ENTRY)})
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivScrollAttached, VelObject)

VelSkivScrollAttached::VelSkivScrollAttached(VelObject *attachee)
    : VelObject(attachee), m_vertical(attachee, VelSkivNamespace::Vertical),
      m_horizontal(attachee, VelSkivNamespace::Horizontal)
{}

VelSkivScrollAttached::~VelSkivScrollAttached() = default;

VelSkivScrollControl *VelSkivScrollAttached::control(VelSkivNamespace::Orientation orientation) const
{
    return (orientation == VelSkivNamespace::Vertical ? m_vertical : m_horizontal).control();
}

void VelSkivScrollAttached::setControl(VelSkivNamespace::Orientation orientation, VelSkivScrollControl *control)
{
    const bool vertical = orientation == VelSkivNamespace::Vertical;
    // The attachment returns false when it already holds this control, so assigning the same one
    // again emits nothing. Its wiring is finished before the signal goes out, so a slot reading
    // the control back sees the new one.
    if ((vertical ? m_vertical : m_horizontal).setControl(control))
        velEmit(this, vertical ? VerticalChanged : HorizontalChanged);
}
