/*
 * A text type that adds no behaviour of its own: it registers its meta-object under VelSkivText
 * and hands its parent to that base.
 */
#include <velk/controls/placeholder_text.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivPlaceholderText::staticMetaObject =
    VelMetaObjectBuilder<VelSkivPlaceholderText>("VelSkivPlaceholderText", &VelSkivText::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivPlaceholderText, VelSkivText)

VelSkivPlaceholderText::VelSkivPlaceholderText(VelSkivItem *parent) : VelSkivText(parent) {}

VelSkivPlaceholderText::~VelSkivPlaceholderText() = default;
