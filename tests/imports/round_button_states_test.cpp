// The Estrel RoundButton in each state its template can reach: the fill, the hover border, their shared
// radius, the icon and text colours, the implicit size and the paddings, read through the engine; and in
// each state every binding of the round button evaluated natively and by the interpreter alike.

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "estrel_button_states.h"

namespace {

// The palette colours the button shows, the accent and the foreground at full and at 0.2 opacity.
constexpr std::uint32_t lightLow = 0x33000000, lightMediumLow = 0x66000000;
constexpr std::uint32_t darkLow = 0x33FFFFFF, darkMediumLow = 0x66FFFFFF;
constexpr std::uint32_t accent = 0xFF3E65FF;
constexpr std::uint32_t lightInk = 0xFF000000, lightFaded = 0x33000000;
constexpr std::uint32_t darkInk = 0xFFFFFFFF, darkFaded = 0x33FFFFFF;

struct RoundButtonState
{
    const char *name;
    EstrelApplicationSource source;
    std::vector<const char *> steps;
    EstrelButtonLook look; // the part is the hover border
    EstrelButtonSize size;
    // The radius of the fill and of the border; unset, half the smaller side of the button.
    double radius = 18;
    EstrelButtonPaddings paddings = {8, 8, 8, 8};
    std::vector<std::pair<const char *, const char *>> also = {};
};

void PrintTo(const RoundButtonState &state, std::ostream *out) { *out << state.name; }

constexpr EstrelButtonLook idle = {true, lightLow, false, lightMediumLow, lightInk, lightInk};
constexpr EstrelButtonLook hovered = {true, lightLow, true, lightMediumLow, lightInk, lightInk};
constexpr EstrelButtonLook faded = {true, lightLow, false, lightMediumLow, lightFaded, lightFaded};
// Icon and text side by side: 36 high with paddings of 8 above and below the icon.
constexpr EstrelButtonSize iconAndText = {44, true, 36};

const RoundButtonState roundButtonStates[] = {
    {"Idle",
     {},
     {},
     idle,
     iconAndText,
     18,
     {8, 8, 8, 8},
     {{"button.useSystemFocusVisuals", "true"},
      {"button.contentItem.icon === button.icon", "true"},
      {"button.background.children[0].border.width", "2"}}},
    {"Hovered", {}, {"hover"}, hovered, iconAndText},
    {"Down",
     {"", "hoverEnabled: false"},
     {"press"},
     {true, lightMediumLow, false, lightMediumLow, lightInk, lightInk},
     iconAndText,
     18,
     {8, 8, 8, 8},
     {{"[button.down, button.hovered]", "[true,false]"}}},
    {"DownAndHovered", {}, {"press"}, {true, lightMediumLow, true, lightMediumLow, lightInk, lightInk}, iconAndText},
    {"DownWhileChecked",
     {"", "checkable: true"},
     {"press", "release", "press"},
     {true, lightMediumLow, true, lightMediumLow, lightInk, lightInk},
     iconAndText},
    {"CheckedByAClick",
     {"", "checkable: true"},
     {"press", "release", "unhover"},
     {true, accent, false, lightMediumLow, lightInk, lightInk},
     iconAndText,
     18,
     {8, 8, 8, 8},
     {{"[button.checked, button.down]", "[true,false]"}}},
    {"HighlightedAndHovered",
     {"", "highlighted: true"},
     {"hover"},
     {true, accent, true, lightMediumLow, lightInk, lightInk},
     iconAndText},
    {"DisabledHighlightedUnderThePointer",
     {"", "highlighted: true; enabled: false"},
     {"hover"},
     faded,
     iconAndText,
     18,
     {8, 8, 8, 8},
     {{"button.hovered", "false"}}},
    {"DisabledByTheApplicationWhileChecked",
     {"", "checkable: true"},
     {"press", "release", "app.enabled = false"},
     faded,
     iconAndText},
    {"DisabledAndDown",
     {"", "down: true; enabled: false"},
     {},
     {true, lightMediumLow, false, lightMediumLow, lightFaded, lightFaded},
     iconAndText},
    {"Flat", {"", "flat: true"}, {}, {false, lightLow, false, lightMediumLow, lightInk, lightInk}, iconAndText},
    {"FlatHovered",
     {"", "flat: true"},
     {"hover"},
     {false, lightLow, false, lightMediumLow, lightInk, lightInk},
     iconAndText,
     18,
     {8, 8, 8, 8},
     {{"button.hovered", "true"}}},
    {"FlatDownAndHovered",
     {"", "flat: true"},
     {"press"},
     {true, lightMediumLow, true, lightMediumLow, lightInk, lightInk},
     iconAndText},
    {"FlatDisabledWhileChecked",
     {"", "flat: true; checkable: true"},
     {"press", "release", "app.enabled = false"},
     faded,
     iconAndText},
    {"DarkThemeOnTheApplication",
     {"Estrel.theme: Estrel.Dark"},
     {"hover"},
     {true, darkLow, true, darkMediumLow, darkInk, darkInk},
     iconAndText},
    {"DarkThemeDisabled",
     {"Estrel.theme: Estrel.Dark", "enabled: false"},
     {},
     {true, darkLow, false, darkMediumLow, darkFaded, darkFaded},
     iconAndText},
    {"DarkThemeChecked",
     {"Estrel.theme: Estrel.Dark", "checkable: true"},
     {"press", "release", "unhover"},
     {true, accent, false, darkMediumLow, darkInk, darkInk},
     iconAndText},
    {"RadiusZeroIsSquare", {"", "radius: 0"}, {"hover"}, hovered, iconAndText, 0},
    {"RadiusOfTheApplication", {"", "radius: 5"}, {"hover"}, hovered, iconAndText, 5},
    {"RadiusFollowsTheSize", {}, {"button.width = 100", "button.height = 60"}, idle, iconAndText, 30},
    {"RadiusResetFollowsTheSizeAgain", {"", "radius: 4"}, {"button.radius = undefined"}, idle, iconAndText, 18},
    {"IconOnly",
     {"", "text: \"\""},
     {},
     idle,
     {36, false, 36},
     18,
     {8, 8, 8, 8},
     {{"[button.implicitContentWidth, button.implicitContentHeight]", "[20,20]"}}},
    {"Empty", {"", "text: \"\"; icon.name: \"\""}, {}, idle, {32, false, 32}, 16},
    {"EmptyWithInsets",
     {"", "text: \"\"; icon.name: \"\"; leftInset: 3; rightInset: 2; topInset: 5"},
     {},
     idle,
     {37, false, 37},
     18.5},
    {"Mirrored",
     {"", "LayoutMirroring.enabled: true"},
     {},
     idle,
     iconAndText,
     18,
     {8, 8, 8, 8},
     {{"[button.mirrored, button.contentItem.mirrored]", "[true,true]"}}},
    {"Padding12", {"", "padding: 12"}, {}, idle, {52, true, 44}, 22, {12, 12, 12, 12}},
    {"ContentItemDisabledAlone",
     {},
     {"button.contentItem.enabled = false"},
     {true, lightLow, false, lightMediumLow, lightInk, lightFaded},
     iconAndText,
     18,
     {8, 8, 8, 8},
     {{"button.enabled", "true"}}},
    {"ThroughTheControlSetWithTheStyleSelected", {"", "", "VelkSkiv.Controls"}, {"hover"}, hovered, iconAndText},
};

class EstrelRoundButtonState : public EstrelButtonStates, public testing::WithParamInterface<RoundButtonState>
{
protected:
    EstrelRoundButtonState() { controlType = "RoundButton"; }
};

TEST_P(EstrelRoundButtonState, ShowsItsLook)
{
    const RoundButtonState &state = GetParam();
    expectState(state, "border.color");
    const std::string radius = number(state.radius);
    EXPECT_EQ(eval("[button.radius, button.background.radius, button.background.children[0].radius]"),
              "[" + radius + "," + radius + "," + radius + "]");
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelRoundButtonState, testing::ValuesIn(roundButtonStates),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
