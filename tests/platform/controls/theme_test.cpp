/*
 * Checks how a theme finds the font of a scope: the scope's own font, else the System scope's,
 * else the default font. A scope outside the enumeration cannot be set and logs a message. The
 * tests use theme objects of their own, so the shared instance stays as it is.
 */
#include <velk/controls/theme.h>

#include <gtest/gtest.h>
#include <velk/log_capture.h>

namespace {

VelFont sized(int pixels, int weight = 0)
{
    VelFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

TEST(SkivTheme, ScopeFallsBackToSystemThenToDefaultFont)
{
    VelSkivTheme theme;
    EXPECT_EQ(theme.font(VelSkivTheme::System), VelFont::defaultFont());
    EXPECT_EQ(theme.font(VelSkivTheme::Emphasized), VelFont::defaultFont());

    theme.setFont(VelSkivTheme::Emphasized, sized(15, 600));
    EXPECT_EQ(theme.font(VelSkivTheme::Emphasized), sized(15, 600));
    EXPECT_EQ(theme.font(VelSkivTheme::Navigation), VelFont::defaultFont());

    // Navigation has no font of its own and follows System at once, while Emphasized keeps the 15
    // pixels at weight 600 set before.
    theme.setFont(VelSkivTheme::System, sized(15));
    EXPECT_EQ(theme.font(VelSkivTheme::Navigation), sized(15));
    EXPECT_EQ(theme.font(VelSkivTheme::Emphasized), sized(15, 600));
    EXPECT_EQ(theme.font(VelSkivTheme::System), sized(15));
}

TEST(SkivTheme, ScopeOutsideTheEnumerationIsIgnored)
{
    VelSkivTheme theme;
    theme.setFont(VelSkivTheme::System, sized(15));
    // These are the values just below and just above the valid range. Reading them still gives
    // System's 15 pixels, not the refused 30.
    for (int scope : {-1, VelSkivTheme::ScopeCount}) {
        SCOPED_TRACE(scope);
        VelLogCapture log;
        theme.setFont(VelSkivTheme::Scope(scope), sized(30));
        EXPECT_EQ(log.messages(), std::vector<std::string>{"the theme has no font scope " + std::to_string(scope)});
        EXPECT_EQ(theme.font(VelSkivTheme::Scope(scope)), sized(15));
    }
    EXPECT_EQ(theme.font(VelSkivTheme::System), sized(15));
}

} // namespace
