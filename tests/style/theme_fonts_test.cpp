/*
 * Runs setUpThemeFonts on a new theme and checks the family, size and weight that its scopes then
 * give. One case expects the default font's family and the other "Sevra UI", made available by a
 * font test configuration. Both pass the theme to expectThemeFonts.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <velk/font.h>
#include <velk/controls/theme.h>
#include <velk/testing/font_test_configuration.h>

#include "theme_fonts.h"

namespace {

// The three scopes' fonts; family is the one they all carry.
void expectThemeFonts(const VelSkivTheme &theme, const std::string &family)
{
    struct Scope
    {
        VelSkivTheme::Scope scope;
        int pixelSize;
        int weight;
    };
    // System's weight is read from the default font, so it follows the platform; the other weights
    // are fixed.
    const Scope scopes[] = {
        {VelSkivTheme::System, 15, VelFont::defaultFont().weight()},
        {VelSkivTheme::Emphasized, 15, 600},
        {VelSkivTheme::Navigation, 24, 300},
    };
    for (const Scope &s : scopes) {
        SCOPED_TRACE(int(s.scope));
        const VelFont font = theme.font(s.scope);
        // Exact list equality: a second, fallback family would fail here.
        EXPECT_EQ(font.families(), std::vector<std::string>{family});
        EXPECT_EQ(font.pixelSize(), s.pixelSize);
        EXPECT_EQ(font.weight(), s.weight);
        EXPECT_FALSE(font.italic());
    }
    // Other scopes take the System font.
    EXPECT_EQ(theme.font(VelSkivTheme::Button), theme.font(VelSkivTheme::System));
}

TEST(ThemeFonts, DefaultFamilyWithoutSevraUi)
{
    // Compares the family the request resolves to, not the one asked for.
    if (VelFontInfo(VelFont("Sevra UI")).family() == "Sevra UI")
        GTEST_SKIP() << "this system has Sevra UI installed";
    VelSkivTheme theme;
    setUpThemeFonts(&theme);
    expectThemeFonts(theme, VelFont::defaultFont().family());
}

TEST(ThemeFonts, SevraUiWhenTheFontSystemHasIt)
{
    VelFontTestConfiguration fonts("Sevra UI");
    // Stops here when inactive, as the result would then depend on installed fonts.
    ASSERT_TRUE(fonts.isActive());
    VelSkivTheme theme;
    setUpThemeFonts(&theme);
    expectThemeFonts(theme, "Sevra UI");
}

} // namespace
