#include <gtest/gtest.h>

#include <velk/font.h>
#include <velk/log_capture.h>
#include <velk/testing/font_test_configuration.h>

namespace {

// Figures of DejaVu Sans, the font that the test configuration copies: ascender 1901 and descender 483
// font units, 2048 units per em, and glyph advances in font units.
constexpr int unitsPerEm = 2048;
constexpr double advanceM = 1767;
constexpr double advanceA = 1255;
constexpr double advanceB = 1300;
constexpr double advanceReplacement = 2100; // U+FFFD
constexpr double advanceBoldM = 2038;       // DejaVu Sans Bold

VelFont sized(const std::string &family, int pixelSize, int weight = 0)
{
    VelFont font(family);
    font.setPixelSize(pixelSize);
    if (weight > 0)
        font.setWeight(weight);
    return font;
}

TEST(VelFontTest, SevraUiResolvesOnlyWithTheTestConfiguration)
{
    EXPECT_NE(VelFontInfo(VelFont("Sevra UI")).family(), "Sevra UI");
    {
        VelFontTestConfiguration configuration;
        ASSERT_TRUE(configuration.isActive());
        EXPECT_EQ(VelFontInfo(VelFont("Sevra UI")).family(), "Sevra UI");
        // The system's fonts stay: the default font is not the renamed copy.
        EXPECT_NE(VelFont::defaultFont().family(), "Sevra UI");
        EXPECT_EQ(VelFontInfo(VelFont("DejaVu Sans")).family(), "DejaVu Sans");
    }
    // Earlier matches were cached: going back must forget them.
    EXPECT_NE(VelFontInfo(VelFont("Sevra UI")).family(), "Sevra UI");
}

TEST(VelFontTest, DefaultFontIsWhatSansSerifResolvesTo)
{
    const VelFont font = VelFont::defaultFont();
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_EQ(font.weight(), 400);
    EXPECT_FALSE(font.italic());
    ASSERT_EQ(font.families().size(), 1u);
    EXPECT_FALSE(font.family().empty());
    EXPECT_EQ(font.family(), VelFontInfo(VelFont("sans-serif")).family());
    EXPECT_EQ(VelFontInfo(font).family(), font.family());
}

class VelFontMetricsTest : public testing::Test
{
protected:
    VelFontTestConfiguration configuration;
};

TEST_F(VelFontMetricsTest, HeightIsAscentPlusDescentInWholePixels)
{
    // 1901 * 12 / 2048 = 11.1 and 483 * 12 / 2048 = 2.8, each rounded up.
    EXPECT_EQ(VelFontInfo(sized("Sevra UI", 12)).height(), 15);
    EXPECT_EQ(VelFontInfo(sized("Sevra UI", unitsPerEm)).height(), 1901 + 483);
    // A font without a size has 12 pixels; points count at 96 dpi.
    EXPECT_EQ(VelFontInfo(VelFont("Sevra UI")).height(), 15);
    VelFont points("Sevra UI");
    points.setPointSize(9);
    EXPECT_EQ(VelFontInfo(points).height(), 15);
}

TEST_F(VelFontMetricsTest, ASizeAboveTheLargestIsMeasuredAtTheLargest)
{
    const VelFontInfo largest(sized("Sevra UI", VelFont::maxPixelSize));
    ASSERT_GT(largest.height(), 0);
    ASSERT_GT(largest.horizontalAdvance("M"), 0);
    VelFont points("Sevra UI");
    points.setPointSize(1e12);
    for (const VelFont &font : {sized("Sevra UI", VelFont::maxPixelSize + 1), sized("Sevra UI", 1000000000), points}) {
        const VelFontInfo info(font);
        EXPECT_EQ(info.height(), largest.height());
        EXPECT_EQ(info.horizontalAdvance("M"), largest.horizontalAdvance("M"));
    }
}

struct AdvanceCase
{
    const char *text;
    double units;
};

const AdvanceCase advanceCases[] = {
    {"", 0},
    {"M", advanceM},
    {"MaMb", 2 * advanceM + advanceA + advanceB},
    {"\xc3\xa9", 1260},                       // U+00E9 is one glyph, as wide as "e"
    {"\xef\xbf\xbd", advanceReplacement},     // U+FFFD itself
    {"\xff", advanceReplacement},             // a byte that starts nothing
    {"\xc3", advanceReplacement},             // a cut sequence
    {"\xf0\x9f\x98", advanceReplacement},     // also when longer
    {"\xc0\xaf", 2 * advanceReplacement},     // an overlong form: two bad bytes
    {"\xed\xa0\x80", 3 * advanceReplacement}, // a surrogate
    {"a\xe2\x82"
     "b",
     advanceA + advanceReplacement + advanceB},
};

TEST_F(VelFontMetricsTest, AdvanceIsTheSumOfGlyphAdvances)
{
    // At one pixel per font unit the advances are the font's own figures.
    const VelFontInfo info(sized("Sevra UI", unitsPerEm));
    for (const AdvanceCase &c : advanceCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(info.horizontalAdvance(c.text), c.units);
    }
    // Unhinted: the advance scales with the size.
    EXPECT_DOUBLE_EQ(VelFontInfo(sized("Sevra UI", 12)).horizontalAdvance("MaMb"),
                     (2 * advanceM + advanceA + advanceB) * 12 / unitsPerEm);
}

TEST_F(VelFontMetricsTest, WeightSelectsTheMatchingFace)
{
    EXPECT_EQ(VelFontInfo(sized("DejaVu Sans", unitsPerEm, 400)).horizontalAdvance("M"), advanceM);
    EXPECT_EQ(VelFontInfo(sized("DejaVu Sans", unitsPerEm, 700)).horizontalAdvance("M"), advanceBoldM);
    // The copy has only the regular face: a bold request still resolves to it.
    const VelFontInfo bold(sized("Sevra UI", unitsPerEm, 700));
    EXPECT_EQ(bold.family(), "Sevra UI");
    EXPECT_EQ(bold.horizontalAdvance("M"), advanceM);
}

TEST(VelFontConfigurationTest, AConfigurationWithoutFontsMatchesNothing)
{
    ASSERT_TRUE(velSetFontConfiguration("<?xml version=\"1.0\"?><fontconfig></fontconfig>"));
    const VelFontInfo info(VelFont("Sevra UI"));
    EXPECT_EQ(info.family(), "");
    EXPECT_EQ(info.height(), 0);
    EXPECT_EQ(info.horizontalAdvance("M"), 0);
    EXPECT_EQ(VelFont::defaultFont().family(), "sans-serif");
    velResetFontConfiguration();
    EXPECT_FALSE(VelFontInfo(VelFont("sans-serif")).family().empty());
}

TEST(VelFontConfigurationTest, ABrokenConfigurationKeepsTheCurrentOne)
{
    VelFontTestConfiguration configuration;
    ASSERT_TRUE(configuration.isActive());
    VelLogCapture capture;
    EXPECT_FALSE(velSetFontConfiguration("<fontconfig><dir>"));
    EXPECT_EQ(capture.messages(),
              std::vector<std::string>{"cannot load the font configuration; the current one stays"});
    EXPECT_EQ(VelFontInfo(VelFont("Sevra UI")).family(), "Sevra UI");
}

TEST(VelFontConfigurationTest, AMissingSourceFontLeavesTheSystemConfiguration)
{
    VelLogCapture capture;
    VelFontTestConfiguration configuration("Sevra UI", "/nonexistent/font.ttf");
    EXPECT_FALSE(configuration.isActive());
    EXPECT_EQ(capture.messages(), std::vector<std::string>{"cannot copy the test font /nonexistent/font.ttf"});
    EXPECT_NE(VelFontInfo(VelFont("Sevra UI")).family(), "Sevra UI");
}

} // namespace
