/*
 * A pane that differs from its base only in its meta object and the theme's ToolBar value given to
 * the constructor.
 */
#include <velk/controls/tool_bar.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivToolBar::staticMetaObject =
    VelMetaObjectBuilder<VelSkivToolBar>("VelSkivToolBar", &VelSkivPane::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivToolBar, VelSkivPane)

VelSkivToolBar::VelSkivToolBar(VelSkivItem *parent) : VelSkivPane(VelSkivTheme::ToolBar, parent) {}

VelSkivToolBar::~VelSkivToolBar() = default;
