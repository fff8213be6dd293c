// The Estrel Button in each state its template can reach: the fill, the hover border, the icon and text
// colours, the implicit size and the paddings, read through the engine; and in each state every binding
// of the button evaluated natively and by the interpreter alike.

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "estrel_button_states.h"

namespace {

// The palette colours the button shows, the accent and the foreground at full and at 0.2 opacity.
constexpr std::uint32_t lightLow = 0x33000000, lightMediumLow = 0x66000000;
constexpr std::uint32_t darkLow = 0x33FFFFFF, darkMediumLow = 0x66FFFFFF;
constexpr std::uint32_t accent = 0xFF3E65FF, crimson = 0xFFA20025;
constexpr std::uint32_t lightInk = 0xFF000000, lightFaded = 0x33000000;
constexpr std::uint32_t darkInk = 0xFFFFFFFF, darkFaded = 0x33FFFFFF;

using Look = EstrelButtonLook;
using Size = EstrelButtonSize;
using Paddings = EstrelButtonPaddings;

struct ButtonState
{
    const char *name;
    EstrelApplicationSource source;
    std::vector<const char *> steps;
    Look look;
    Size size;
    Paddings paddings = {4, 4, 8, 8};
    // Further expressions of the state and their printed values.
    std::vector<std::pair<const char *, const char *>> also = {};
};

void PrintTo(const ButtonState &state, std::ostream *out) { *out << state.name; }

constexpr Look idle = {true, lightLow, false, lightMediumLow, lightInk, lightInk};
constexpr Size iconAndText = {44, true, 32};

const ButtonState buttonStates[] = {
    {"Idle",
     {},
     {},
     idle,
     iconAndText,
     {4, 4, 8, 8},
     {{"button.useSystemFocusVisuals", "true"}, {"button.contentItem.icon === button.icon", "true"}}},
    {"Hovered", {}, {"hover"}, {true, lightLow, true, lightMediumLow, lightInk, lightInk}, iconAndText},
    {"Down",
     {"", "hoverEnabled: false"},
     {"press"},
     {true, lightMediumLow, false, lightMediumLow, lightInk, lightInk},
     iconAndText,
     {4, 4, 8, 8},
     {{"[button.down, button.hovered]", "[true,false]"}}},
    {"DownAndHovered", {}, {"press"}, {true, lightMediumLow, true, lightMediumLow, lightInk, lightInk}, iconAndText},
    {"DownWhileChecked",
     {"", "checkable: true"},
     {"press", "release", "press"},
     {true, lightMediumLow, true, lightMediumLow, lightInk, lightInk},
     iconAndText,
     {4, 4, 8, 8},
     {{"[button.checked, button.down]", "[true,true]"}}},
    {"DownWhileHighlighted",
     {"", "highlighted: true; hoverEnabled: false"},
     {"press"},
     {true, lightMediumLow, false, lightMediumLow, lightInk, lightInk},
     iconAndText},
    {"CheckedByAClick",
     {"", "checkable: true"},
     {"press", "release", "unhover"},
     {true, accent, false, lightMediumLow, lightInk, lightInk},
     iconAndText,
     {4, 4, 8, 8},
     {{"[button.checked, button.down]", "[true,false]"}}},
    {"CheckedAndHovered",
     {"", "checkable: true"},
     {"press", "release"},
     {true, accent, true, lightMediumLow, lightInk, lightInk},
     iconAndText},
    {"Highlighted",
     {"", "highlighted: true"},
     {},
     {true, accent, false, lightMediumLow, lightInk, lightInk},
     iconAndText},
    {"DisabledHighlightedUnderThePointer",
     {"", "highlighted: true; enabled: false"},
     {"hover"},
     {true, lightLow, false, lightMediumLow, lightFaded, lightFaded},
     iconAndText,
     {4, 4, 8, 8},
     {{"button.hovered", "false"}}},
    {"DisabledByTheApplicationWhileChecked",
     {"", "checkable: true"},
     {"press", "release", "app.enabled = false"},
     {true, lightLow, false, lightMediumLow, lightFaded, lightFaded},
     iconAndText,
     {4, 4, 8, 8},
     {{"[button.checked, button.enabled, button.hovered]", "[true,false,false]"}}},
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
     {4, 4, 8, 8},
     {{"button.hovered", "true"}}},
    {"FlatDown",
     {"", "flat: true; hoverEnabled: false"},
     {"press"},
     {true, lightMediumLow, false, lightMediumLow, lightInk, lightInk},
     iconAndText},
    {"FlatDownAndHovered",
     {"", "flat: true"},
     {"press"},
     {true, lightMediumLow, true, lightMediumLow, lightInk, lightInk},
     iconAndText},
    {"FlatChecked",
     {"", "flat: true; checkable: true"},
     {"press", "release", "unhover"},
     {true, accent, false, lightMediumLow, lightInk, lightInk},
     iconAndText},
    {"FlatHighlightedAndHovered",
     {"", "flat: true; highlighted: true"},
     {"hover"},
     {true, accent, true, lightMediumLow, lightInk, lightInk},
     iconAndText},
    {"FlatDisabled",
     {"", "flat: true; enabled: false"},
     {"hover"},
     {false, lightLow, false, lightMediumLow, lightFaded, lightFaded},
     iconAndText},
    {"FlatDisabledWhileChecked",
     {"", "flat: true; checkable: true"},
     {"press", "release", "app.enabled = false"},
     {true, lightLow, false, lightMediumLow, lightFaded, lightFaded},
     iconAndText},
    {"FlatDisabledAndDown",
     {"", "flat: true; down: true; enabled: false"},
     {},
     {true, lightMediumLow, false, lightMediumLow, lightFaded, lightFaded},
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
    {"AccentOfTheApplication",
     {"Estrel.accent: \"Crimson\"", "highlighted: true"},
     {},
     {true, crimson, false, lightMediumLow, lightInk, lightInk},
     iconAndText},
    {"IconOnly",
     {"", "text: \"\""},
     {},
     idle,
     {36, false, 32},
     {4, 4, 8, 8},
     {{"[button.icon.width, button.icon.height]", "[20,20]"}}},
    {"Empty",
     {"", "text: \"\"; icon.name: \"\""},
     {},
     idle,
     {32, false, 32},
     {4, 4, 8, 8},
     {{"[button.implicitContentWidth, button.implicitContentHeight]", "[0,0]"}}},
    {"EmptyWithInsets",
     {"", "text: \"\"; icon.name: \"\"; leftInset: 3; rightInset: 2; topInset: 5"},
     {},
     idle,
     {37, false, 37}},
    {"Mirrored",
     {"", "LayoutMirroring.enabled: true"},
     {},
     idle,
     iconAndText,
     {4, 4, 8, 8},
     {{"[button.mirrored, button.contentItem.mirrored]", "[true,true]"}}},
    {"Padding12", {"", "padding: 12"}, {}, idle, {52, true, 36}, {8, 8, 12, 12}, {{"button.verticalPadding", "8"}}},
    {"Padding2", {"", "padding: 2"}, {}, idle, {32, true, 32}, {-2, -2, 2, 2}, {{"button.verticalPadding", "-2"}}},
    {"ContentItemDisabledAlone",
     {},
     {"button.contentItem.enabled = false"},
     {true, lightLow, false, lightMediumLow, lightInk, lightFaded},
     iconAndText,
     {4, 4, 8, 8},
     {{"button.enabled", "true"}}},
    {"BackgroundDisabledAloneUnderThePointer",
     {},
     {"hover", "button.background.enabled = false"},
     {true, lightLow, false, lightMediumLow, lightInk, lightInk},
     iconAndText,
     {4, 4, 8, 8},
     {{"[button.enabled, button.hovered]", "[true,true]"}}},
    {"ThroughTheControlSetWithTheStyleSelected",
     {"", "", "VelkSkiv.Controls"},
     {"hover"},
     {true, lightLow, true, lightMediumLow, lightInk, lightInk},
     iconAndText},
};

class EstrelButtonState : public EstrelButtonStates, public testing::WithParamInterface<ButtonState>
{};

TEST_P(EstrelButtonState, ShowsItsLook) { expectState(GetParam(), "border.color"); }

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelButtonState, testing::ValuesIn(buttonStates),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
