/*
 * Checks how colour texts are read and written. Two tables drive the parser: hexadecimal forms of
 * 3, 6, 8, 9 or 12 digits and colour keywords in any letter case on one side, near misses on the
 * other. The remaining tests fix the written form and keep an invalid colour apart from a
 * transparent one.
 */
#include <gtest/gtest.h>

#include <velk/color.h>

namespace {

// The expected value has alpha in its top byte. Only the form of eight digits carries an alpha, in
// front; the other hexadecimal forms are opaque, and a single digit is doubled, so #F0a becomes
// FF, 00, AA.
struct ValidColorCase
{
    std::string_view text;
    std::uint32_t argb;
};

const ValidColorCase validColors[] = {
    {"#f00", 0xFFFF0000},
    {"#F0a", 0xFFFF00AA},
    {"#00ff7f", 0xFF00FF7F},
    {"#AbCdEf", 0xFFABCDEF},
    {"#80FF0000", 0x80FF0000},
    {"#00000000", 0x00000000},
    {"#fff000fff", 0xFFFF00FF},
    {"#123456789", 0xFF124578},    // three digits a channel keep the high 8 bits
    {"#1234567890AB", 0xFF125690}, // so do four
    {"red", 0xFFFF0000},
    {"RED", 0xFFFF0000},
    {"CornflowerBlue", 0xFF6495ED},
    {"lightgoldenrodyellow", 0xFFFAFAD2},
    {"mediumspringgreen", 0xFF00FA9A},
    {"aliceblue", 0xFFF0F8FF},
    {"yellowgreen", 0xFF9ACD32},
    {"green", 0xFF008000},
    {"lime", 0xFF00FF00},
    {"gray", 0xFF808080},
    {"grey", 0xFF808080},
    {"darkslategrey", 0xFF2F4F4F},
    {"lightslategray", 0xFF778899},
    {"fuchsia", 0xFFFF00FF},
    {"magenta", 0xFFFF00FF},
    {"transparent", 0x00000000},
    {"Transparent", 0x00000000},
};

// Nothing is trimmed or skipped: spaces, signs, prefixes and a trailing zero byte, kept by the
// explicit length of 4, all spoil the text. The last entry has nine bytes after the #, an accepted
// length, so it is the digits themselves that must be refused.
const std::string_view invalidColors[] = {
    "",
    "#",
    "#1",
    "#12",
    "#1234",
    "#12345",
    "#1234567",
    "#1234567890",
    "#12345678901",
    "#1234567890ABC",
    "#12345g",
    "#ggg",
    "#+1234",
    "#0x1234",
    "##123456",
    "#ff0000 ",
    " #ff0000",
    "ff0000",
    " red",
    "red ",
    "re d",
    "redd",
    "re",
    "rebeccapurple", // a later CSS name, not an SVG keyword
    "none",
    "grey50",
    std::string_view("red\0", 4),
    "#\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93",
};

TEST(VelColorTest, ParsesEveryAcceptedForm)
{
    for (const ValidColorCase &c : validColors) {
        SCOPED_TRACE(std::string(c.text));
        const VelColor color = VelColor::fromString(c.text);
        ASSERT_TRUE(color.isValid());
        EXPECT_EQ(color.argb(), c.argb);
        // name() writes all eight digits, so every accepted form must survive the way back through
        // the form with alpha.
        EXPECT_EQ(VelColor::fromString(color.name()), color);
    }
}

TEST(VelColorTest, RejectsEverythingElseWhole)
{
    for (const std::string_view text : invalidColors) {
        SCOPED_TRACE(std::string(text));
        const VelColor color = VelColor::fromString(text);
        EXPECT_FALSE(color.isValid());
        // Equal to a default colour, so no channel read before the bad character is left behind.
        EXPECT_EQ(color, VelColor());
    }
}

TEST(VelColorTest, NameIsUpperCaseArgb)
{
    EXPECT_EQ(VelColor(0x80ff00aa).name(), "#80FF00AA");
    EXPECT_EQ(VelColor(0x00000000).name(), "#00000000");
    EXPECT_EQ(VelColor::fromString("#3e65ff").name(), "#FF3E65FF");
    // An invalid colour has an empty name, which the parser refuses in turn, so it stays invalid
    // on the way back.
    EXPECT_EQ(VelColor().name(), "");
}

TEST(VelColorTest, InvalidDiffersFromTransparentBlack)
{
    EXPECT_NE(VelColor(), VelColor(0x00000000));
    EXPECT_EQ(VelColor::fromString("transparent"), VelColor(0x00000000));
}

} // namespace
