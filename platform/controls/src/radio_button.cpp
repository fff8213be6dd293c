/*
 * Makes an abstract button with the Toggle theme value checkable and auto-exclusive on
 * construction, and leaves the rest of its behaviour to the base class.
 */
#include <velk/controls/radio_button.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivRadioButton::staticMetaObject =
    VelMetaObjectBuilder<VelSkivRadioButton>("VelSkivRadioButton", &VelSkivAbstractButton::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivRadioButton, VelSkivAbstractButton)

VelSkivRadioButton::VelSkivRadioButton(VelSkivItem *parent) : VelSkivAbstractButton(VelSkivTheme::Toggle, parent)
{
    setCheckable(true);
    setAutoExclusive(true);
}

VelSkivRadioButton::~VelSkivRadioButton() = default;
