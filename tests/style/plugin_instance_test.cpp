#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <velk/log_capture.h>
#include <velk/morl/plugin_export.h>
#include <velk/morl/plugin_loader.h>
#include <velk/morl/type_registry.h>
#include <velk/controls/style_plugin.h>
#include <velk/controls/theme.h>

#include "../platform/controls/scoped_environment.h"
#include "estrel_plugin.h"

namespace {

TEST(EstrelPluginInstance, OneObjectWhileItLivesAndANewOneAfterItWasDeleted)
{
    EstrelPluginLibrary library;
    ASSERT_TRUE(library.isOpen()) << dlerror();
    const auto instance = library.function<VelPluginInstanceFunction>("velk_plugin_instance");
    ASSERT_NE(instance, nullptr);

    VelObject *first = instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(instance(), first);
    EXPECT_STREQ(first->effectiveMetaObject()->className(), "VelkSkivControls2EstrelStylePlugin");
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_NE(first->velk_metacast("VelMorlExtensionInterface"), nullptr);
    const auto *style = velobject_cast<VelSkivStylePlugin>(first);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->styleName(), "Estrel");

    VelPointer<VelObject> guard(first);
    delete first;
    ASSERT_TRUE(guard.isNull());
    VelObject *second = instance();
    ASSERT_NE(second, nullptr);
    VelPointer<VelObject> live(second);
    EXPECT_STREQ(second->effectiveMetaObject()->className(), "VelkSkivControls2EstrelStylePlugin");
    EXPECT_EQ(instance(), second);
    delete second;
}

// What the theme hook determines: the theme's three fonts and the values a new style object starts from.
struct ThemeState
{
    std::array<VelFont, 3> fonts;
    int theme;
    std::uint32_t accent, foreground, background;

    bool operator==(const ThemeState &) const = default;
};

ThemeState stateOf(const VelSkivTheme &theme, const VelMorlTypeEntry &estrel)
{
    VelObject owner;
    VelObject *style = estrel.attachedObject(&owner);
    return {
        {theme.font(VelSkivTheme::System), theme.font(VelSkivTheme::Emphasized), theme.font(VelSkivTheme::Navigation)},
        style->property("theme").toInt(),
        style->property("accent").toColor().argb(),
        style->property("foreground").toColor().argb(),
        style->property("background").toColor().argb()};
}

TEST(EstrelPluginInstance, SecondThemePreparationChangesNothingWhenNothingChanged)
{
    ScopedEnvironment env;
    env.set("VELK_SKIV_CONTROLS_CONF", std::nullopt);
    env.set("VELK_COLOR_SCHEME", "dark");
    env.set("VELK_SKIV_CONTROLS_ESTREL_THEME", "System");
    env.set("VELK_SKIV_CONTROLS_ESTREL_ACCENT", "Steel");
    env.set("VELK_SKIV_CONTROLS_ESTREL_FOREGROUND", "#80102030");
    env.set("VELK_SKIV_CONTROLS_ESTREL_BACKGROUND", std::nullopt);
    VelMorlPluginLoader loader;
    ASSERT_TRUE(loader.load(estrelPluginPath, estrelModule));
    const VelMorlTypeEntry *estrel = VelMorlTypeRegistry::instance().findType(estrelModule, "Estrel");
    ASSERT_NE(estrel, nullptr);
    EstrelPluginLibrary library;
    auto *plugin =
        velobject_cast<VelSkivStylePlugin>(library.function<VelPluginInstanceFunction>("velk_plugin_instance")());
    ASSERT_NE(plugin, nullptr);

    VelSkivTheme theme;
    plugin->prepareTheme(&theme);
    const ThemeState first = stateOf(theme, *estrel);
    EXPECT_EQ(first.fonts[2].pixelSize(), 24);
    EXPECT_EQ(first.theme, 1);
    EXPECT_EQ(first.accent, 0xFF647687u);
    EXPECT_EQ(first.foreground, 0x80102030u);
    EXPECT_EQ(first.background, 0xFF000000u);

    VelObject owner;
    VelObject *existing = estrel->attachedObject(&owner);
    VelLogCapture log;
    plugin->prepareTheme(&theme);
    EXPECT_EQ(stateOf(theme, *estrel), first);
    EXPECT_EQ(existing->property("theme").toInt(), 1);
    EXPECT_TRUE(log.messages().empty());
    loader.unloadAll();
}

} // namespace
