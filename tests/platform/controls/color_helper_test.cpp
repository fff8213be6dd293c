// Color.transparent: the colour at an opacity, over opaque and translucent colours, and bad input.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/controls/color_helper.h>

namespace {

// Calls the helper directly, without a document, and compares both the colour it returns and the
// full list of messages it logs. Opacities outside 0 to 1 are clamped without a warning, while a
// value that is no colour or an opacity that is not a number gives a default VelColor and one
// warning.
struct TransparentCase
{
    const char *name;
    VelVariant color;
    double opacity;
    VelColor expected;
    std::vector<std::string> warnings;
};

void PrintTo(const TransparentCase &c, std::ostream *out) { *out << c.name; }

class ColorTransparent : public ::testing::TestWithParam<TransparentCase>
{};

// Only the alpha changes: 0x66 is 102, and 102 * 0.2 = 20.4 rounds to 20, or 0x14. An alpha of 1
// at half opacity is 0.5, which rounds up to 1.
const TransparentCase transparentCases[] = {
    {"OpaqueAtFullOpacityIsUnchanged", VelColor(0xFF123456), 1.0, VelColor(0xFF123456), {}},
    {"OpaqueAtOneFifth", VelColor(0xFFFFFFFF), 0.2, VelColor(0x33FFFFFF), {}},
    {"TranslucentStaysProportional", VelColor(0x80000000), 0.5, VelColor(0x40000000), {}},
    {"AlphaRoundsHalfAwayFromZero", VelColor(0x01000000), 0.5, VelColor(0x01000000), {}},
    {"AlphaRoundsToNearest", VelColor(0x66000000), 0.2, VelColor(0x14000000), {}},
    {"OpacityAboveOneIsOne", VelColor(0x80FF0000), 3.0, VelColor(0x80FF0000), {}},
    {"NegativeOpacityIsZero", VelColor(0xFF00FF00), -0.5, VelColor(0x0000FF00), {}},
    {"ColourText", VelVariant("red"), 0.2, VelColor(0x33FF0000), {}},
    {"NotAColour", VelVariant(12.5), 0.2, VelColor(), {"Color.transparent: not a colour: 12.5"}},
    {"UnparsableText", VelVariant("reddish"), 0.2, VelColor(), {"Color.transparent: not a colour: reddish"}},
    {"Undefined", VelVariant(), 0.2, VelColor(), {"Color.transparent: not a colour: undefined"}},
    {"OpacityNotANumber",
     VelColor(0xFF000000),
     std::nan(""),
     VelColor(),
     {"Color.transparent: the opacity is not a number"}},
};

TEST_P(ColorTransparent, MultipliesTheAlpha)
{
    // Must exist before the call, so that it catches the warnings.
    VelLogCapture log;
    VelSkivColorHelper helper;
    EXPECT_EQ(helper.transparent(GetParam().color, GetParam().opacity), GetParam().expected);
    // The lists must be equal, so a row with no warnings also proves that nothing was logged.
    EXPECT_EQ(log.messages(), GetParam().warnings);
}

INSTANTIATE_TEST_SUITE_P(Controls, ColorTransparent, ::testing::ValuesIn(transparentCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
