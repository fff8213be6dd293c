// The Estrel ToolBar in each state an application brings it to: its height from the background's 48, the
// insets, the paddings and the tools it holds, its width from the tools alone, the chrome-coloured strip, in
// both themes; in each state every binding evaluated natively and by the interpreter alike.

#include <vector>

#include "estrel_container_states.h"

namespace {

// Each row puts its text into the control's body, runs its steps, then compares printed
// expressions; `button` is the tool bar itself. Height is the larger of 48 plus vertical insets
// and content plus paddings: insets 3 and 2 give 53, paddings 30 and 20 give 50, and padding 4
// around 300 by 60 gives 308 by 68. Width starts from 0, so padding 10 alone gives 20. A colour
// name in braces depends on the theme of the run, while rows that set their own theme need a
// literal that holds in both runs.
const std::vector<EstrelControlState> toolBarStates = {
    {"EmptyIsTheBackgroundsHeight",
     "",
     "",
     {},
     {{"[button.implicitWidth, button.implicitHeight, button.contentWidth, button.contentHeight]", "[0,48,0,0]"},
      {"[button.padding, button.leftPadding, button.topPadding, button.bottomPadding]", "[0,0,0,0]"},
      {"[button.background.implicitWidth, button.background.implicitHeight, button.background.color]",
       "[0,48,{chromeMedium}]"}}},
    {"InsetsAddToTheBackgroundsHeight",
     "",
     "topInset: 3; bottomInset: 2; leftInset: 4",
     {},
     {{"[button.implicitWidth, button.implicitHeight]", "[4,53]"}}},
    {"PaddingsBeyondTheBackgroundMakeItTaller",
     "",
     "topPadding: 30; bottomPadding: 20",
     {},
     {{"[button.implicitWidth, button.implicitHeight]", "[0,50]"}}},
    {"PaddingsWithinTheBackgroundLeaveItsHeight",
     "",
     "padding: 10",
     {},
     {{"[button.implicitWidth, button.implicitHeight]", "[20,48]"}}},
    {"TallerContentMakesItTaller",
     "",
     "padding: 4; Rectangle { implicitWidth: 300; implicitHeight: 60 }",
     {},
     {{"[button.contentWidth, button.contentHeight, button.implicitWidth, button.implicitHeight]", "[300,60,308,68]"}}},
    {"LowerContentKeepsTheBackgroundsHeight",
     "",
     "Rectangle { implicitWidth: 100; implicitHeight: 30 }",
     {},
     {{"[button.implicitWidth, button.implicitHeight]", "[100,48]"}}},
    {"ContentGrowingAtRunTime",
     "",
     "Rectangle { id: tools; implicitWidth: 100; implicitHeight: 30 }",
     {"tools.implicitHeight = 70", "tools.implicitWidth = 120"},
     {{"[button.implicitWidth, button.implicitHeight]", "[120,70]"}}},
    {"ARowOfToolButtons",
     "",
     "Row { id: tools; ToolButton { text: \"Cut\" } ToolSeparator {} ToolButton { text: \"Paste\" } }",
     {},
     {{"[button.contentWidth === tools.implicitWidth, tools.implicitWidth > 0]", "[true,true]"},
      {"button.implicitHeight === Math.max(48, tools.implicitHeight)", "true"}}},
    {"StripFillsTheBar",
     "",
     "width: 300; height: 56",
     {},
     {{"[button.background.x, button.background.y, button.background.width, button.background.height]",
       "[0,0,300,56]"}}},
    {"DarkThemeGivenAtRunTime", "", "", {"app.Estrel.theme = Estrel.Dark"}, {{"button.background.color", "#FF1F1F1F"}}},
    {"LightThemeOnTheBar", "", "Estrel.theme: Estrel.Light", {}, {{"button.background.color", "#FFE6E6E6"}}},
    {"ThroughTheControlSetWithTheStyleSelected",
     "",
     "",
     {},
     {{"[button.implicitHeight, button.background.color]", "[48,{chromeMedium}]"}},
     {},
     "VelkSkiv.Controls"},
};

// The empty body gives these tests a suite name of their own. The parameter type that TEST_P needs
// comes from the base class.
class EstrelToolBarState : public EstrelContainerStates
{};

// Only the type name is passed, so the row and theme must reach expectContainer through the
// fixture's parameter.
TEST_P(EstrelToolBarState, ShowsItsLook) { expectContainer("ToolBar"); }

// Every row runs once per theme, so an expectation has to hold in both. GoogleTest wants the
// generated names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelToolBarState, estrelInBothThemes(toolBarStates),
                         estrelThemedName<EstrelControlState>);

} // namespace
