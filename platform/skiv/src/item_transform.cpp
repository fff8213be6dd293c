/*
 * Sets up the base class of the entries in an item's transform list; its metaobject adds nothing
 * to that of VelObject.
 */
#include <velk/skiv/item_transform.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivItemTransform::staticMetaObject =
    VelMetaObjectBuilder<VelSkivItemTransform>("VelSkivItemTransform", &VelObject::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivItemTransform, VelObject)

VelSkivItemTransform::VelSkivItemTransform(VelObject *parent) : VelObject(parent) {}

VelSkivItemTransform::~VelSkivItemTransform() = default;
