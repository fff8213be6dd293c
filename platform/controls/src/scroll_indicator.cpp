/*
 * A scroll control that adds no properties, signals or input handling here and takes its size,
 * position and active state from the base class.
 */
#include <velk/controls/scroll_indicator.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivScrollIndicator::staticMetaObject =
    VelMetaObjectBuilder<VelSkivScrollIndicator>("VelSkivScrollIndicator", &VelSkivScrollControl::staticMetaObject)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivScrollIndicator, VelSkivScrollControl)

VelSkivScrollIndicator::VelSkivScrollIndicator(VelSkivItem *parent) : VelSkivScrollControl(parent) {}

VelSkivScrollIndicator::~VelSkivScrollIndicator() = default;
