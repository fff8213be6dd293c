#pragma once

#include <string_view>

#include <velk/global.h>
#include <velk/morl/extension_plugin.h>

class VelSkivTheme;

// The base of style plugins: an engine extension plugin that names its style and prepares the control set's
// theme. The theme is prepared once per plugin object, right after the first registration of one of its
// modules, which is when a document first imports the style (directly, or through "import VelkSkiv.Controls"
// with the style selected).
class VEL_EXPORT VelSkivStylePlugin : public VelMorlExtensionPlugin
{
    VEL_OBJECT(VelSkivStylePlugin)

public:
    explicit VelSkivStylePlugin(VelObject *parent = nullptr);
    ~VelSkivStylePlugin() override;

    // Registers the module's types, then prepares VelSkivTheme::instance() unless it was prepared already.
    void registerTypes(const char *uri) override;
    // Forgets the preparation, so that a later registration prepares the theme again.
    void unregisterTypes() override;

    // The style's name as --style and VELK_SKIV_CONTROLS_STYLE give it ("Estrel"), over constant storage.
    virtual std::string_view styleName() const = 0;
    // Sets the style's defaults and the theme's fonts; nothing by default.
    virtual void prepareTheme(VelSkivTheme *theme);
    // A hook for styles that need more set-up; nothing by default.
    virtual void auxiliaryStyleHook();

private:
    bool m_themePrepared = false;
};
