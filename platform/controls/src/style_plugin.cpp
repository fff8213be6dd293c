/*
 * A base for style plugins that prepares the theme when its types are registered; prepareTheme
 * itself does nothing here.
 */
#include <velk/controls/style_plugin.h>

#include <velk/metaobject_builder.h>
#include <velk/controls/theme.h>

const VelMetaObject VelSkivStylePlugin::staticMetaObject =
    VelMetaObjectBuilder<VelSkivStylePlugin>("VelSkivStylePlugin", &VelMorlExtensionPlugin::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivStylePlugin, VelMorlExtensionPlugin)

VelSkivStylePlugin::VelSkivStylePlugin(VelObject *parent) : VelMorlExtensionPlugin(parent) {}

VelSkivStylePlugin::~VelSkivStylePlugin() = default;

// Repeated calls still reach the base registration but prepare the theme only once, until
// unregisterTypes clears the flag.
void VelSkivStylePlugin::registerTypes(const char *uri)
{
    VelMorlExtensionPlugin::registerTypes(uri);
    if (m_themePrepared)
        return;
    m_themePrepared = true;
    prepareTheme(VelSkivTheme::instance());
}

void VelSkivStylePlugin::unregisterTypes() { m_themePrepared = false; }

void VelSkivStylePlugin::prepareTheme(VelSkivTheme *) {}

void VelSkivStylePlugin::auxiliaryStyleHook() {}
