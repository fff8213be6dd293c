/*
 * An abstract button that is both checkable and auto-exclusive from construction, and passes the
 * theme's Navigation value to its base.
 */
#include <velk/controls/tab_button.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivTabButton::staticMetaObject =
    VelMetaObjectBuilder<VelSkivTabButton>("VelSkivTabButton", &VelSkivAbstractButton::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivTabButton, VelSkivAbstractButton)

VelSkivTabButton::VelSkivTabButton(VelSkivItem *parent) : VelSkivAbstractButton(VelSkivTheme::Navigation, parent)
{
    setCheckable(true);
    setAutoExclusive(true);
}

VelSkivTabButton::~VelSkivTabButton() = default;
