// The Estrel TabButton in each state its template can reach: the icon and text colours, which follow rules of
// their own, the missing background, the implicit size and the paddings, read through the engine; and in each
// state every binding of the tab button evaluated natively and by the interpreter alike.

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "estrel_button_states.h"

namespace {

// The foreground at full and at 0.2 opacity, and baseMediumHighColor at full opacity.
constexpr std::uint32_t lightInk = 0xFF000000, lightFaded = 0x33000000, lightHover = 0xCC000000;
// The same alphas over white: 0x33 is 51 of 255, or 0.2, and 0xCC is 204 of 255, or 0.8.
constexpr std::uint32_t darkInk = 0xFFFFFFFF, darkFaded = 0x33FFFFFF, darkHover = 0xCCFFFFFF;

// One state and its expected look. The last two members have defaults, so a plain row can end at
// its size; a row with extra checks must write out the paddings too, because members are filled by
// position.
struct TabButtonState
{
    const char *name;
    // The application's lines, then the button's own, then the module. A row that sets only the
    // button's lines starts with an empty string.
    EstrelApplicationSource source;
    // Run in order. A press also leaves the pointer over the button, so rows that want the checked
    // colour end with "unhover"; otherwise the hover colour would show.
    std::vector<const char *> steps;
    // Kept apart from the text's colour because the two differ when the content item alone is
    // disabled: under the pointer the icon keeps the hover colour while the text loses it.
    std::uint32_t icon;
    std::uint32_t text;
    // A fixed width and height, each with a flag that says whether the text's measure is added.
    // Icon and text give 12 + 20 + 8 + 12 = 52 plus the text's width, and 12 + 12 = 24 plus its
    // height.
    EstrelButtonSize size;
    EstrelButtonPaddings paddings = {12, 12, 12, 12};
    // Further pairs of an expression and its expected value, for what the colours and the size
    // don't show.
    std::vector<std::pair<const char *, const char *>> also = {};
};

void PrintTo(const TabButtonState &state, std::ostream *out) { *out << state.name; }

// Icon and text side by side; the tab font's text is taller than the icon.
constexpr EstrelButtonSize iconAndText = {52, true, 24, true};
// The icon's 20 and a padding of 12 on either side make 44 both ways, and no spacing counts
// without a text.
constexpr EstrelButtonSize iconAlone = {44, false, 44};
// Just the paddings, 12 + 12. Insets change this only when they exceed it: 3 and 5 leave 24 by 24,
// while 30 and 40 give 30 by 40.
constexpr EstrelButtonSize nothing = {24, false, 24};

// The rows fix an order of precedence. Hover comes first, even over checked or down; then checked
// or down gives the full ink; what remains is faded. Being disabled has no colour of its own: it
// ends the hover, so a disabled tab is in full ink if checked and faded if not. The text also
// needs its content item enabled to take the hover colour, and falls back to ink or faded without
// it.
const TabButtonState tabButtonStates[] = {
    {"Idle",
     {},
     {},
     lightFaded,
     lightFaded,
     iconAndText,
     {12, 12, 12, 12},
     {{"[button.checkable, button.autoExclusive, button.checked]", "[true,true,false]"},
      {"[button.background, button.implicitBackgroundWidth, button.implicitBackgroundHeight]", "[null,0,0]"},
      {"typeof button.useSystemFocusVisuals", "\"undefined\""},
      {"button.contentItem.icon === button.icon", "true"},
      {"[button.icon.width, button.icon.height, button.contentItem.spacing]", "[20,20,8]"},
      {"[button.contentItem.x, button.contentItem.y]", "[12,12]"}}},
    {"CheckedByAClick",
     {},
     {"press", "release", "unhover"},
     lightInk,
     lightInk,
     iconAndText,
     {12, 12, 12, 12},
     {{"[button.checked, button.down]", "[true,false]"}}},
    {"ASecondClickKeepsItChecked",
     {},
     {"press", "release", "press", "release", "unhover"},
     lightInk,
     lightInk,
     iconAndText,
     {12, 12, 12, 12},
     {{"button.checked", "true"}}},
    {"AClickUnchecksTheCheckedTabBeside",
     {"TabButton { id: other; checked: true }"},
     {"press", "release", "unhover"},
     lightInk,
     lightInk,
     iconAndText,
     {12, 12, 12, 12},
     {{"[button.checked, other.checked]", "[true,false]"}, {"other.icon.color", "#33000000"}}},
    {"CheckedByTheApplication", {"", "checked: true"}, {}, lightInk, lightInk, iconAndText},
    {"Hovered", {}, {"hover"}, lightHover, lightHover, iconAndText},
    {"HoveredWhileChecked", {"", "checked: true"}, {"hover"}, lightHover, lightHover, iconAndText},
    {"DownAwayFromThePointer",
     {"", "hoverEnabled: false"},
     {"press"},
     lightInk,
     lightInk,
     iconAndText,
     {12, 12, 12, 12},
     {{"[button.down, button.hovered, button.checked]", "[true,false,false]"}}},
    {"DownAndHovered", {}, {"press"}, lightHover, lightHover, iconAndText},
    {"DisabledWhileChecked", {"", "checked: true; enabled: false"}, {}, lightInk, lightInk, iconAndText},
    {"DisabledUnderThePointer",
     {"", "enabled: false"},
     {"hover"},
     lightFaded,
     lightFaded,
     iconAndText,
     {12, 12, 12, 12},
     {{"button.hovered", "false"}}},
    {"DisabledByTheApplicationWhileChecked",
     {},
     {"press", "release", "app.enabled = false"},
     lightInk,
     lightInk,
     iconAndText,
     {12, 12, 12, 12},
     {{"[button.checked, button.enabled, button.hovered]", "[true,false,false]"}}},
    {"ContentItemDisabledAloneUnderThePointer",
     {},
     {"hover", "button.contentItem.enabled = false"},
     lightHover,
     lightFaded,
     iconAndText,
     {12, 12, 12, 12},
     {{"[button.enabled, button.hovered]", "[true,true]"}}},
    {"ContentItemDisabledAloneUnderThePointerWhileChecked",
     {"", "checked: true"},
     {"hover", "button.contentItem.enabled = false"},
     lightHover,
     lightInk,
     iconAndText},
    {"ContentItemDisabledAloneWhileDown",
     {},
     {"press", "button.contentItem.enabled = false"},
     lightHover,
     lightInk,
     iconAndText,
     {12, 12, 12, 12},
     {{"[button.down, button.checked]", "[true,false]"}}},
    {"DarkThemeOnTheApplication", {"Estrel.theme: Estrel.Dark"}, {}, darkFaded, darkFaded, iconAndText},
    {"DarkThemeHovered", {"Estrel.theme: Estrel.Dark"}, {"hover"}, darkHover, darkHover, iconAndText},
    {"DarkThemeChecked", {"Estrel.theme: Estrel.Dark"}, {"press", "release", "unhover"}, darkInk, darkInk, iconAndText},
    {"DarkThemeAfterTheClick",
     {},
     {"press", "release", "unhover", "app.Estrel.theme = Estrel.Dark"},
     darkInk,
     darkInk,
     iconAndText},
    {"ForegroundOfTheApplication", {"Estrel.foreground: \"#FF112233\""}, {}, 0x33112233, 0x33112233, iconAndText},
    {"ForegroundOfTheApplicationChecked",
     {"Estrel.foreground: \"#FF112233\"", "checked: true"},
     {},
     0xFF112233,
     0xFF112233,
     iconAndText},
    {"IconOnly",
     {"", "text: \"\""},
     {},
     lightFaded,
     lightFaded,
     iconAlone,
     {12, 12, 12, 12},
     {{"[button.implicitContentWidth, button.implicitContentHeight]", "[20,20]"}}},
    {"IconOnlyByDisplay",
     {"", "display: TabButton.IconOnly"},
     {"hover"},
     lightHover,
     lightHover,
     iconAlone,
     {12, 12, 12, 12},
     {{"button.contentItem.display", "0"}}},
    {"TextOnly", {"", "icon.name: \"\""}, {}, lightFaded, lightFaded, {24, true, 24, true}},
    {"Empty", {"", "text: \"\"; icon.name: \"\""}, {}, lightFaded, lightFaded, nothing},
    {"InsetsWithoutABackground",
     {"", "text: \"\"; icon.name: \"\"; leftInset: 3; topInset: 5"},
     {},
     lightFaded,
     lightFaded,
     nothing},
    {"InsetsBeyondThePaddingsWithoutABackground",
     {"", "text: \"\"; icon.name: \"\"; leftInset: 30; topInset: 40"},
     {},
     lightFaded,
     lightFaded,
     {30, false, 40}},
    {"Mirrored",
     {"", "LayoutMirroring.enabled: true"},
     {},
     lightFaded,
     lightFaded,
     iconAndText,
     {12, 12, 12, 12},
     {{"[button.mirrored, button.contentItem.mirrored]", "[true,true]"}}},
    {"ThroughTheControlSetWithTheStyleSelected",
     {"", "", "VelkSkiv.Controls"},
     {"hover"},
     lightHover,
     lightHover,
     iconAndText},
};

// Joins the shared button helpers to this file's rows. The theme isn't part of the parameter: rows
// that need the dark one set it themselves, in the source or as a step.
class EstrelTabButtonState : public EstrelButtonStates, public testing::WithParamInterface<TabButtonState>
{
protected:
    // Set in the constructor, so the type is known before the test body runs.
    EstrelTabButtonState() { controlType = "TabButton"; }
};

// Brings the button to the row's state, then checks the colours, the size and the bindings there.
// The order matters, as everything after reach reads the live button.
TEST_P(EstrelTabButtonState, ShowsItsLook)
{
    const TabButtonState &state = GetParam();
    // If the state isn't reached the body ends here, since the later checks would describe some
    // other state.
    if (!reach(state))
        return;
    // Checked for each row, as the sizes in the table count on it: with a background there would
    // be one more term in the implicit size.
    EXPECT_EQ(eval("button.background"), "null");
    expectIconAndText(state.icon, state.text);
    // Takes the whole row, because the size, the paddings and the extra pairs are checked
    // together.
    expectSizeAndBindings(state);
}

// One test per row, named after it, so two rows must not share a name.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelTabButtonState, testing::ValuesIn(tabButtonStates),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
