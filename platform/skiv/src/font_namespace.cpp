/*
 * Registers a meta-object that exposes the Weight enumeration, with the keys Normal and DemiBold,
 * for use by name.
 */
#include <velk/skiv/font_namespace.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivFontNamespace::staticMetaObject =
    VelMetaObjectBuilder<VelSkivFontNamespace>("VelSkivFontNamespace", &VelObject::staticMetaObject)
        .enumeration("Weight", {{"Normal", Normal}, {"DemiBold", DemiBold}})
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivFontNamespace, VelObject)
