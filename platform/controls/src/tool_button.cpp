/*
 * A button with a meta object of its own, so that it is a distinct type, and with behaviour
 * inherited from its base.
 */
#include <velk/controls/tool_button.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivToolButton::staticMetaObject =
    VelMetaObjectBuilder<VelSkivToolButton>("VelSkivToolButton", &VelSkivButton::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivToolButton, VelSkivButton)

VelSkivToolButton::VelSkivToolButton(VelSkivItem *parent) : VelSkivButton(parent) {}

VelSkivToolButton::~VelSkivToolButton() = default;
