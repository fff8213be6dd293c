/*
 * Sets up a plain VelObject subclass whose metaobject adds no signals, properties or methods of
 * its own.
 */
#include <velk/skiv/list_element.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivListElement::staticMetaObject =
    VelMetaObjectBuilder<VelSkivListElement>("VelSkivListElement", &VelObject::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivListElement, VelObject)

VelSkivListElement::VelSkivListElement(VelObject *parent) : VelObject(parent) {}

VelSkivListElement::~VelSkivListElement() = default;
