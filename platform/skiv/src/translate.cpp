/*
 * Gives an item transform the properties x and y; each setter hands its own field, the new value
 * and its own change signal to velUpdateProperty(), so a move along both axes is made as two
 * separate updates.
 */
#include <velk/skiv/translate.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

const VelMetaObject VelSkivTranslate::staticMetaObject =
    VelMetaObjectBuilder<VelSkivTranslate>("VelSkivTranslate", &VelSkivItemTransform::staticMetaObject)
        .signals({VEL_SKIV_TRANSLATE_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("x", &VelSkivTranslate::x, &VelSkivTranslate::setX, "xChanged")
        .property("y", &VelSkivTranslate::y, &VelSkivTranslate::setY, "yChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivTranslate, VelSkivItemTransform)

VelSkivTranslate::VelSkivTranslate(VelObject *parent) : VelSkivItemTransform(parent) {}

VelSkivTranslate::~VelSkivTranslate() = default;

void VelSkivTranslate::setX(double x) { velUpdateProperty(this, XChanged, m_x, x); }

void VelSkivTranslate::setY(double y) { velUpdateProperty(this, YChanged, m_y, y); }
