/*
 * A control type that adds no behaviour of its own: it registers its meta-object under
 * VelSkivControl and passes the parent through.
 */
#include <velk/controls/menu_separator.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivMenuSeparator::staticMetaObject =
    VelMetaObjectBuilder<VelSkivMenuSeparator>("VelSkivMenuSeparator", &VelSkivControl::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivMenuSeparator, VelSkivControl)

VelSkivMenuSeparator::VelSkivMenuSeparator(VelSkivItem *parent) : VelSkivControl(parent) {}

VelSkivMenuSeparator::~VelSkivMenuSeparator() = default;
