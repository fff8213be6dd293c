// The Estrel ToolButton in each state its template can reach: the fill, the overlay, the icon and text
// colours, the implicit size and the paddings, read through the engine; and in each state every binding
// of the tool button evaluated natively and by the interpreter alike.

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "estrel_button_states.h"

namespace {

// The fills and overlays the tool button shows, and the foreground at full and at 0.2 opacity.
constexpr std::uint32_t none = 0x00000000, accent = 0xFF3E65FF, crimson = 0xFFA20025;
// The top byte is the opacity: 0x19 is 25 of 255, about a tenth, and 0x33 is 51 of 255, exactly
// 0.2.
constexpr std::uint32_t lightListLow = 0x19000000, lightListMedium = 0x33000000;
// The same two opacities over white instead of black, so only the base colour changes with the
// theme.
constexpr std::uint32_t darkListLow = 0x19FFFFFF, darkListMedium = 0x33FFFFFF;
// Faded keeps the ink's colour and lowers its opacity from 255 to 51, which is the 0.2 expected of
// disabled content.
constexpr std::uint32_t lightInk = 0xFF000000, lightFaded = 0x33000000;
constexpr std::uint32_t darkInk = 0xFFFFFFFF, darkFaded = 0x33FFFFFF;

// One row: the source the button is loaded from, the steps that drive it, and what it must then
// show. The theme is part of the row's source here, so a row runs once and its colours are plain
// numbers.
struct ToolButtonState
{
    // Used directly as the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    EstrelApplicationSource source;
    std::vector<const char *> steps;
    // The second value is the fill, the third whether the overlay shows, the fourth the overlay's
    // colour and the last two the content colours. The overlay's colour is given for hidden
    // overlays too.
    EstrelButtonLook look; // the part is the overlay
    // When the flag is true the width is only the part beside the text, and the measured text
    // width comes on top; when false it is the whole implicit width.
    EstrelButtonSize size;
    // The vertical pair comes first, as verticalPadding: 2 expecting {2, 2, 6, 6} shows.
    EstrelButtonPaddings paddings = {6, 6, 6, 6};
    // Further expressions with their printed results, for facts the look and size cannot hold,
    // such as `down` being true while `hovered` is false.
    std::vector<std::pair<const char *, const char *>> also = {};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ToolButtonState. Without it a failing row would be printed as raw bytes.
void PrintTo(const ToolButtonState &state, std::ostream *out) { *out << state.name; }

// The overlay is hidden but already has its low colour, so hovering changes only its visibility.
constexpr EstrelButtonLook idle = {true, none, false, lightListLow, lightInk, lightInk};
constexpr EstrelButtonLook hovered = {true, none, true, lightListLow, lightInk, lightInk};
// Pressing shows the overlay even without hover, as the row with hoverEnabled: false expects.
constexpr EstrelButtonLook down = {true, none, true, lightListMedium, lightInk, lightInk};
// Also the look of a highlighted button that is not checked, since both states take the accent
// fill.
constexpr EstrelButtonLook checked = {true, accent, false, lightListLow, lightInk, lightInk};
// Disabling removes the accent fill as well, so highlighted and checked buttons share this look
// once disabled.
constexpr EstrelButtonLook disabled = {true, none, false, lightListLow, lightFaded, lightFaded};
// Icon and text side by side, wider than the background: the 48 of the background is the height.
constexpr EstrelButtonSize iconAndText = {40, true, 48};
// Without text the content, at most the 20 by 20 icon plus paddings, is 32 wide and stays below
// the background, so the background alone gives the size.
constexpr EstrelButtonSize background = {68, false, 48};

// A simulated press also hovers the button, and a release leaves it hovered; rows that expect a
// look without the overlay therefore end with "unhover". Padding 16 adds 10 on each side to the
// default 6, so 40 becomes 60, and the height is 20 + 16 + 16 = 52, past the background's 48.
// Insets add to the background: 68 + 3 + 2 = 73 and 48 + 5 = 53. Where down is set on a disabled
// button, the overlay stays hidden yet takes the medium colour.
const ToolButtonState toolButtonStates[] = {
    {"Idle",
     {},
     {},
     idle,
     iconAndText,
     {6, 6, 6, 6},
     {{"button.useSystemFocusVisuals", "true"},
      {"button.contentItem.icon === button.icon", "true"},
      {"[button.background.children[0].x, button.background.children[0].y]", "[0,0]"},
      {"[button.background.children[0].width === button.width, button.background.children[0].height]", "[true,48]"}}},
    {"Hovered", {}, {"hover"}, hovered, iconAndText},
    {"Unhovered", {}, {"hover", "unhover"}, idle, iconAndText},
    {"DownAwayFromThePointer",
     {"", "hoverEnabled: false"},
     {"press"},
     down,
     iconAndText,
     {6, 6, 6, 6},
     {{"[button.down, button.hovered]", "[true,false]"}}},
    {"DownAndHovered", {}, {"press"}, down, iconAndText},
    {"DownSetByTheApplication",
     {"", "down: true"},
     {},
     down,
     iconAndText,
     {6, 6, 6, 6},
     {{"[button.pressed, button.hovered]", "[false,false]"}}},
    {"CheckedByAClick",
     {"", "checkable: true"},
     {"press", "release", "unhover"},
     checked,
     iconAndText,
     {6, 6, 6, 6},
     {{"[button.checked, button.down]", "[true,false]"}}},
    {"CheckedAndHovered",
     {"", "checkable: true"},
     {"press", "release"},
     {true, accent, true, lightListLow, lightInk, lightInk},
     iconAndText},
    {"CheckedAndDown",
     {"", "checkable: true"},
     {"press", "release", "press"},
     {true, accent, true, lightListMedium, lightInk, lightInk},
     iconAndText,
     {6, 6, 6, 6},
     {{"[button.checked, button.down]", "[true,true]"}}},
    {"UncheckedBySecondClick",
     {"", "checkable: true"},
     {"press", "release", "press", "release", "unhover"},
     idle,
     iconAndText,
     {6, 6, 6, 6},
     {{"button.checked", "false"}}},
    {"Highlighted", {"", "highlighted: true"}, {}, checked, iconAndText},
    {"HighlightedAndDown",
     {"", "highlighted: true"},
     {"press"},
     {true, accent, true, lightListMedium, lightInk, lightInk},
     iconAndText},
    {"DisabledHighlightedUnderThePointer",
     {"", "highlighted: true; enabled: false"},
     {"hover"},
     disabled,
     iconAndText,
     {6, 6, 6, 6},
     {{"button.hovered", "false"}}},
    {"DisabledCheckedAndDown",
     {"", "checkable: true; checked: true; down: true; enabled: false"},
     {},
     {true, none, false, lightListMedium, lightFaded, lightFaded},
     iconAndText,
     {6, 6, 6, 6},
     {{"[button.checked, button.down]", "[true,true]"}}},
    {"DisabledByTheApplicationWhileChecked",
     {"", "checkable: true"},
     {"press", "release", "app.enabled = false"},
     disabled,
     iconAndText,
     {6, 6, 6, 6},
     {{"[button.checked, button.enabled]", "[true,false]"}}},
    {"Flat", {"", "flat: true"}, {}, idle, iconAndText},
    {"FlatHovered", {"", "flat: true"}, {"hover"}, hovered, iconAndText},
    {"FlatDown", {"", "flat: true"}, {"press"}, down, iconAndText},
    {"FlatChecked", {"", "flat: true; checkable: true"}, {"press", "release", "unhover"}, checked, iconAndText},
    {"FlatDisabled", {"", "flat: true; highlighted: true; enabled: false"}, {"hover"}, disabled, iconAndText},
    {"DarkThemeOnTheApplication",
     {"Estrel.theme: Estrel.Dark"},
     {"hover"},
     {true, none, true, darkListLow, darkInk, darkInk},
     iconAndText},
    {"DarkThemeDown",
     {"Estrel.theme: Estrel.Dark"},
     {"press"},
     {true, none, true, darkListMedium, darkInk, darkInk},
     iconAndText},
    {"DarkThemeChecked",
     {"Estrel.theme: Estrel.Dark", "checkable: true"},
     {"press", "release", "unhover"},
     {true, accent, false, darkListLow, darkInk, darkInk},
     iconAndText},
    {"DarkThemeDisabled",
     {"Estrel.theme: Estrel.Dark", "enabled: false"},
     {"hover"},
     {true, none, false, darkListLow, darkFaded, darkFaded},
     iconAndText},
    {"AccentOfTheApplication",
     {"Estrel.accent: \"Crimson\"", "highlighted: true"},
     {"hover"},
     {true, crimson, true, lightListLow, lightInk, lightInk},
     iconAndText},
    {"IconOnly",
     {"", "text: \"\""},
     {},
     idle,
     background,
     {6, 6, 6, 6},
     {{"[button.implicitContentWidth, button.implicitContentHeight]", "[20,20]"}}},
    {"IconOnlyByDisplay", {"", "display: ToolButton.IconOnly"}, {}, idle, background},
    {"Empty",
     {"", "text: \"\"; icon.name: \"\""},
     {},
     idle,
     background,
     {6, 6, 6, 6},
     {{"[button.implicitContentWidth, button.implicitContentHeight]", "[0,0]"}}},
    {"EmptyWithInsets",
     {"", "text: \"\"; icon.name: \"\"; leftInset: 3; rightInset: 2; topInset: 5"},
     {},
     idle,
     {73, false, 53}},
    {"Mirrored",
     {"", "LayoutMirroring.enabled: true"},
     {},
     idle,
     iconAndText,
     {6, 6, 6, 6},
     {{"[button.mirrored, button.contentItem.mirrored]", "[true,true]"}}},
    {"Padding16GrowsPastTheBackground", {"", "padding: 16"}, {}, idle, {60, true, 52}, {16, 16, 16, 16}},
    {"VerticalPaddingOfTheApplication", {"", "verticalPadding: 2"}, {}, idle, iconAndText, {2, 2, 6, 6}},
    {"ContentItemDisabledAlone",
     {},
     {"button.contentItem.enabled = false"},
     {true, none, false, lightListLow, lightInk, lightFaded},
     iconAndText,
     {6, 6, 6, 6},
     {{"button.enabled", "true"}}},
    {"OverlayDisabledAloneUnderThePointer",
     {},
     {"hover", "button.background.children[0].enabled = false"},
     idle,
     iconAndText,
     {6, 6, 6, 6},
     {{"[button.enabled, button.hovered]", "[true,true]"}}},
    {"ThroughTheControlSetWithTheStyleSelected", {"", "", "VelkSkiv.Controls"}, {"hover"}, hovered, iconAndText},
};

// The parameter is the bare row, not a row paired with a theme, so the fixture adds the parameter
// interface itself.
class EstrelToolButtonState : public EstrelButtonStates, public testing::WithParamInterface<ToolButtonState>
{
protected:
    // Set in the constructor, which GoogleTest runs for each test before its body, so the type is
    // known before expectState needs it.
    EstrelToolButtonState() { controlType = "ToolButton"; }
};

TEST_P(EstrelToolButtonState, ShowsItsLook)
{
    // Comes before the text is measured, because textSize has to describe the button in the row's
    // state.
    expectState(GetParam(), "color");
    // Rows sized by the background alone make no claim about the text's width.
    if (GetParam().size.withText) {
        // With 28 or less of text, 40 plus the text would not exceed the background's 68, and the
        // expected width could no longer tell which of the two decided it. The comparison is
        // strict because at exactly 28 both give 68.
        EXPECT_GT(textSize().width, 68 - 40) << "the text would not widen the tool button";
    }
}

// The rows run once each, as the dark theme has rows of its own. The lambda is generic, so it need
// not spell out GoogleTest's parameter info type.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelToolButtonState, testing::ValuesIn(toolButtonStates),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
