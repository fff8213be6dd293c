/*
 * Registers the common base of path pieces and its signals with the meta-object system;
 * VelSkivPath connects to "changed" on this type to follow its pieces.
 */
#include <velk/skiv/path_element.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivPathElement::staticMetaObject =
    VelMetaObjectBuilder<VelSkivPathElement>("VelSkivPathElement", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_PATH_ELEMENT_SIGNALS(VEL_SIGNAL_ENTRY)})
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivPathElement, VelObject)

VelSkivPathElement::VelSkivPathElement(VelObject *parent) : VelObject(parent) {}

VelSkivPathElement::~VelSkivPathElement() = default;
