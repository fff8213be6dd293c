#pragma once

#include <string_view>

#include <velk/controls/style_plugin.h>

// The Estrel style's plugin object: the engine reaches it through velk_plugin_instance. It has no state;
// the style's defaults are process-wide and the theme is the control set's.
class VelkSkivControls2EstrelStylePlugin : public VelSkivStylePlugin
{
    VEL_OBJECT(VelkSkivControls2EstrelStylePlugin)

public:
    VelkSkivControls2EstrelStylePlugin();

    std::string_view styleName() const override;
    // Re-reads the process-wide defaults, then sets the theme's fonts.
    void prepareTheme(VelSkivTheme *theme) override;
    void auxiliaryStyleHook() override;
};
