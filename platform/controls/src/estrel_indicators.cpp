/*
 * Gives the check, radio and switch indicators their implicit sizes and a control property, on top
 * of the look tracking in VelSkivEstrelIndicator. The switch also derives the place of its knob
 * from that look.
 */
#include <velk/controls/estrel_indicators.h>

#include <velk/metaobject_builder.h>
#include <velk/controls/check_box.h>

const VelMetaObject VelSkivCheckIndicator::staticMetaObject =
    VelMetaObjectBuilder<VelSkivCheckIndicator>("VelSkivCheckIndicator", &VelSkivEstrelIndicator::staticMetaObject)
        .property("control", &VelSkivCheckIndicator::control, &VelSkivCheckIndicator::setControl, "controlChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivCheckIndicator, VelSkivEstrelIndicator)

VelSkivCheckIndicator::VelSkivCheckIndicator(VelSkivItem *parent) : VelSkivEstrelIndicator(20, 20, parent) {}

const VelMetaObject VelSkivRadioIndicator::staticMetaObject =
    VelMetaObjectBuilder<VelSkivRadioIndicator>("VelSkivRadioIndicator", &VelSkivEstrelIndicator::staticMetaObject)
        .property("control", &VelSkivRadioIndicator::control, &VelSkivRadioIndicator::setControl, "controlChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivRadioIndicator, VelSkivEstrelIndicator)

VelSkivRadioIndicator::VelSkivRadioIndicator(VelSkivItem *parent) : VelSkivEstrelIndicator(20, 20, parent) {}

// The value is kept as it was assigned, while the base class only tracks the object inside it.
void VelSkivRadioIndicator::setControl(const VelVariant &control)
{
    if (control == m_control)
        return;
    m_control = control;
    // Two unequal values can hold the same object, and then setControlObject() stays silent.
    // Emitting only in that case gives one controlChanged per assignment, never two; the cast
    // names the class that the signal belongs to.
    if (!setControlObject(control.toObject()))
        velEmit(static_cast<VelSkivEstrelIndicator *>(this), ControlChanged);
}

const VelMetaObject VelSkivSwitchIndicator::staticMetaObject =
    VelMetaObjectBuilder<VelSkivSwitchIndicator>("VelSkivSwitchIndicator", &VelSkivEstrelIndicator::staticMetaObject)
        .property("control", &VelSkivSwitchIndicator::control, &VelSkivSwitchIndicator::setControl, "controlChanged")
        .readOnlyProperty("knobPosition", &VelSkivSwitchIndicator::knobPosition, "lookChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivSwitchIndicator, VelSkivEstrelIndicator)

VelSkivSwitchIndicator::VelSkivSwitchIndicator(VelSkivItem *parent) : VelSkivEstrelIndicator(44, 20, parent) {}

// The comparison works as an exclusive or: on gives 1 and off gives 0, and mirroring swaps them,
// so a checked switch in a mirrored control returns 0. Only Checked counts as on here.
double VelSkivSwitchIndicator::knobPosition() const
{
    const bool on = checkState() == VelSkivCheckBox::Checked;
    return on != isControlMirrored() ? 1 : 0;
}
