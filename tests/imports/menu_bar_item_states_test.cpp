// The Estrel MenuBarItem in each state its template reaches: the state background (clear at rest), the accent
// overlay inset by one under keyboard focus, the icon and text colours, the paddings and the implicit size, in
// both themes; in each state every binding evaluated natively and by the interpreter alike.

#include <string>
#include <vector>

#include "estrel_control_states.h"

namespace {

// [background, text, icon] colours.
const char *const colours = "[button.background.color, button.contentItem.color, button.icon.color]";
// The overlay is reached by its index, so it has to stay the first child of the background;
// another child put before it would be tested in its place.
const char *const overlay = "button.background.children[0].visible";
// For the rows that set the item's own theme: the overlay's opacity is 0.4 in light and 0.6 in
// dark, and the item's theme decides it whichever theme the application runs in.
const char *const overlayOpacity = "[button.background.children[0].visible, button.background.children[0].opacity]";

// The top padding is 11 and the bottom 13, 24 together, so a height of 42 leaves 18 for the text.
// Without text the content gives 0 + 24, and the background's 40 wins in both directions. An
// indicator 60 high gives 60 + 24 = 84. The background follows highlighted, not hovered: with
// highlighted set back to false under the pointer it is clear again. Disabled wins over
// highlighted and over keyboard focus. A NaN as the background's width makes the implicit width
// NaN, while the height keeps its 42.
const std::vector<EstrelControlState> menuBarItemStates = {
    {"IdleIsClear",
     "",
     "text: \"File\"",
     {},
     {{colours, "[#00000000,{baseHigh},{baseHigh}]"},
      {overlay, "false"},
      {"[button.padding, button.leftPadding, button.rightPadding, button.topPadding, button.bottomPadding]",
       "[12,12,12,11,13]"},
      {"[button.spacing, button.icon.width, button.icon.height, button.contentItem.alignment]", "[12,20,20,1]"},
      {"[button.background.implicitWidth, button.background.implicitHeight, button.background.visible]",
       "[40,40,true]"},
      {"[button.implicitWidth === button.implicitContentWidth + 24, button.implicitHeight]", "[true,42]"}}},
    {"WithoutTextAtLeastItsBackground",
     "",
     "",
     {},
     {{"[button.implicitWidth, button.implicitHeight, button.implicitContentWidth]", "[40,40,0]"}}},
    {"HoveredIsHighlighted",
     "",
     "text: \"File\"",
     {"hover"},
     {{"[button.hovered, button.highlighted]", "[true,true]"},
      {colours, "[{listLow},{baseHigh},{baseHigh}]"},
      {overlay, "false"}}},
    {"UnhoveredIsClearAgain",
     "",
     "text: \"File\"",
     {"hover", "unhover"},
     {{colours, "[#00000000,{baseHigh},{baseHigh}]"}}},
    {"PressedWhileHighlightedIsDown",
     "",
     "text: \"File\"",
     {"hover", "press"},
     {{"[button.down, button.highlighted]", "[true,true]"}, {colours, "[{listMedium},{baseHigh},{baseHigh}]"}}},
    {"HighlightedWithoutHover",
     "",
     "text: \"File\"; highlighted: true",
     {},
     {{"button.hovered", "false"}, {colours, "[{listLow},{baseHigh},{baseHigh}]"}}},
    {"HoveredButNotHighlightedLooksIdle",
     "",
     "text: \"File\"",
     {"hover", "button.highlighted = false"},
     {{"[button.hovered, button.highlighted]", "[true,false]"}, {colours, "[#00000000,{baseHigh},{baseHigh}]"}}},
    {"DisabledIsFilledInBaseLow",
     "",
     "text: \"File\"; enabled: false; highlighted: true",
     {"hover"},
     {{colours, "[{baseLow},{baseLow},{baseLow}]"}, {"button.contentItem.opacity", "1"}}},
    {"DisabledWithTheApplication",
     "enabled: false",
     "text: \"File\"",
     {},
     {{colours, "[{baseLow},{baseLow},{baseLow}]"}}},
    {"KeyboardFocusShowsTheOverlayInsetByOne",
     "",
     "text: \"File\"; width: 40; height: 40",
     {"focus"},
     {{"button.visualFocus", "true"},
      {"[button.background.children[0].x, button.background.children[0].y, button.background.children[0].width, "
       "button.background.children[0].height]",
       "[1,1,38,38]"},
      {"button.background.children[0].color", "{accent}"},
      {colours, "[#00000000,{baseHigh},{baseHigh}]"}}},
    {"KeyboardFocusOverTheDownColour",
     "",
     "text: \"File\"",
     {"focus", "button.down = true"},
     {{overlay, "true"}, {"button.background.color", "{listMedium}"}}},
    {"FocusByAPressShowsNoOverlay",
     "",
     "text: \"File\"",
     {"press", "release"},
     {{"[button.activeFocus, button.visualFocus]", "[true,false]"}, {overlay, "false"}}},
    {"DisabledUnderKeyboardFocus",
     "",
     "text: \"File\"",
     {"focus", "button.enabled = false"},
     {{colours, "[{baseLow},{baseLow},{baseLow}]"}}},
    {"OverlayInTheLightThemeOfTheItem",
     "",
     "text: \"File\"; Estrel.theme: Estrel.Light",
     {"focus"},
     {{overlayOpacity, "[true,0.4]"}}},
    {"OverlayInTheDarkThemeOfTheItem",
     "",
     "text: \"File\"; Estrel.theme: Estrel.Dark",
     {"focus"},
     {{overlayOpacity, "[true,0.6]"}, {"button.contentItem.color", "#FFFFFFFF"}}},
    {"ThemeChangedOnTheItemAtRunTime",
     "",
     "text: \"File\"",
     {"focus", "hover", "button.Estrel.theme = Estrel.Dark"},
     {{overlayOpacity, "[true,0.6]"}, {colours, "[#19FFFFFF,#FFFFFFFF,#FFFFFFFF]"}}},
    {"IconOnlyStaysLeftAligned",
     "",
     "text: \"File\"; display: AbstractButton.IconOnly",
     {},
     {{"[button.contentItem.display, button.contentItem.alignment]", "[0,1]"}}},
    {"TextUnderIconStaysLeftAligned",
     "",
     "text: \"File\"; display: AbstractButton.TextUnderIcon",
     {},
     {{"[button.contentItem.display, button.contentItem.alignment]", "[3,1]"}}},
    {"AnIndicatorOfTheApplicationCountsInTheHeightOnly",
     "",
     "text: \"File\"; indicator: Item { implicitWidth: 50; implicitHeight: 60 }",
     {},
     {{"[button.implicitIndicatorHeight, button.implicitHeight]", "[60,84]"}}},
    {"AnImplicitSizeTermThatIsNoNumber",
     "",
     "text: \"File\"",
     {"button.background.implicitWidth = NaN"},
     {{"[button.implicitWidth, button.implicitHeight]", "[NaN,42]"}}},
    {"ThroughTheControlSetWithTheStyleSelected",
     "",
     "text: \"File\"",
     {"hover"},
     {{colours, "[{listLow},{baseHigh},{baseHigh}]"}},
     {},
     "VelkSkiv.Controls"},
};

// Joins the shared state checks with a parameter made of a row and a theme. It holds no data of
// its own, so whatever a row needs has to fit in EstrelControlState.
class EstrelMenuBarItemState : public EstrelControlStates,
                               public testing::WithParamInterface<EstrelThemed<EstrelControlState>>
{};

// Steps run in the order listed, and some rows depend on it: "press" after "hover" finds the item
// highlighted, and setting highlighted to false only shows its effect once "hover" has turned it
// on. "focus" gives visualFocus, while "press" and "release" give activeFocus without it, which is
// why the two focus rows expect opposite overlays.
TEST_P(EstrelMenuBarItemState, ShowsItsLook)
{
    // The first element of the parameter is the row and the second the theme; the type name is
    // what gets loaded from the module the row imports.
    expectState("MenuBarItem", std::get<0>(GetParam()), std::get<1>(GetParam()));
}

// Every row runs under both themes, so an expected colour is either a name in braces or a literal
// that does not depend on the application's theme, such as the clear #00000000 at rest.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelMenuBarItemState, estrelInBothThemes(menuBarItemStates),
                         estrelThemedName<EstrelControlState>);

} // namespace
