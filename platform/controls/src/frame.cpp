/*
 * Adds a type of its own above the pane without new properties; the second constructor lets a
 * derived control such as VelSkivGroupBox choose its font scope.
 */
#include <velk/controls/frame.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivFrame::staticMetaObject =
    VelMetaObjectBuilder<VelSkivFrame>("VelSkivFrame", &VelSkivPane::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivFrame, VelSkivPane)

VelSkivFrame::VelSkivFrame(VelSkivItem *parent) : VelSkivPane(parent) {}

VelSkivFrame::VelSkivFrame(VelSkivTheme::Scope fontScope, VelSkivItem *parent) : VelSkivPane(fontScope, parent) {}

VelSkivFrame::~VelSkivFrame() = default;
