#include "estrel_style_plugin.h"

#include <velk/metaobject_builder.h>

#include "style_defaults.h"
#include "theme_fonts.h"

const VelMetaObject VelkSkivControls2EstrelStylePlugin::staticMetaObject =
    VelMetaObjectBuilder<VelkSkivControls2EstrelStylePlugin>("VelkSkivControls2EstrelStylePlugin",
                                                             &VelSkivStylePlugin::staticMetaObject)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelkSkivControls2EstrelStylePlugin, VelSkivStylePlugin)

VelkSkivControls2EstrelStylePlugin::VelkSkivControls2EstrelStylePlugin() : VelSkivStylePlugin(nullptr) {}

std::string_view VelkSkivControls2EstrelStylePlugin::styleName() const { return "Estrel"; }

void VelkSkivControls2EstrelStylePlugin::prepareTheme(VelSkivTheme *theme)
{
    loadGlobalDefaults();
    setUpThemeFonts(theme);
}

void VelkSkivControls2EstrelStylePlugin::auxiliaryStyleHook() {}
