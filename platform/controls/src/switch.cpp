/*
 * An abstract button that passes the theme's Toggle value to its base and is checkable from
 * construction, so it needs no further setup.
 */
#include <velk/controls/switch.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivSwitch::staticMetaObject =
    VelMetaObjectBuilder<VelSkivSwitch>("VelSkivSwitch", &VelSkivAbstractButton::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivSwitch, VelSkivAbstractButton)

VelSkivSwitch::VelSkivSwitch(VelSkivItem *parent) : VelSkivAbstractButton(VelSkivTheme::Toggle, parent)
{
    setCheckable(true);
}

VelSkivSwitch::~VelSkivSwitch() = default;
