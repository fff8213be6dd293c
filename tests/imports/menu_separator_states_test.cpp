// The Estrel MenuSeparator in the states an application brings it to: a one-pixel line in baseMediumLowColor
// inside fixed top and bottom paddings on a background in altMediumLowColor, in both themes; and in each state
// every binding evaluated natively and by the interpreter alike.

#include <string>
#include <vector>

#include "estrel_control_states.h"

namespace {

// Runs each row of one table against a MenuSeparator in both themes. A row gives lines for the
// application, lines for the control, steps to run, expressions with the text they must evaluate
// to, expected messages and an import, in that order, and expectState carries it out. The strings
// defined first are such expressions, shared by several rows; in them button is the separator
// under test.
const char *const line = "[button.contentItem.x, button.contentItem.y, button.contentItem.width, "
                         "button.contentItem.height]";
const char *const paddings = "[button.leftPadding, button.rightPadding, button.topPadding, button.bottomPadding]";

// The default size is 12 + 188 + 12 = 212 by 9 + 1 + 10 = 20. A wider background term wins: insets
// of 100 and 150 around a background of implicit width 0 give 250, which leaves 250 - 250 = 0 for
// the background itself. Names in braces become the colour of the theme being run, while a row
// that sets the theme itself needs literal colours, since it must look alike in both runs.
const std::vector<EstrelControlState> menuSeparatorStates = {
    {"DefaultIsALineInsideItsPaddings",
     "",
     "",
     {},
     {{"[button.implicitWidth, button.implicitHeight, button.width, button.height]", "[212,20,212,20]"},
      {line, "[12,9,188,1]"},
      {paddings, "[12,12,9,10]"},
      {"[button.contentItem.color, button.background.color]", "[{baseMediumLow},{altMediumLow}]"},
      {"[button.background.implicitWidth, button.background.implicitHeight, button.background.width, "
       "button.background.height]",
       "[0,0,212,20]"},
      {"[button.focusPolicy, button.activeFocusOnTab]", "[0,false]"}}},
    {"PaddingMovesOnlyTheSides",
     "",
     "padding: 4",
     {},
     {{paddings, "[4,4,9,10]"}, {"[button.implicitWidth, button.implicitHeight]", "[196,20]"}, {line, "[4,9,188,1]"}}},
    {"PaddingAssignedAtRunTime",
     "",
     "",
     {"button.padding = 20"},
     {{paddings, "[20,20,9,10]"}, {"button.implicitWidth", "228"}}},
    {"InsetsWidenTheBackgroundTerm",
     "",
     "leftInset: 100; rightInset: 150",
     {},
     {{"[button.implicitWidth, button.background.x, button.background.width]", "[250,100,0]"}}},
    {"WiderThanItsLineStretchesIt", "", "width: 300", {}, {{line, "[12,9,276,1]"}, {"button.implicitWidth", "212"}}},
    {"DisabledLooksTheSame",
     "enabled: false",
     "",
     {},
     {{"[button.enabled, button.contentItem.color, button.background.color]",
       "[false,{baseMediumLow},{altMediumLow}]"}}},
    {"ThemeOfTheSeparatorAtRunTime",
     "",
     "",
     {"button.Estrel.theme = Estrel.Dark"},
     {{"[button.contentItem.color, button.background.color]", "[#66FFFFFF,#66000000]"}}},
    {"AnImplicitSizeTermThatIsNoNumber",
     "",
     "",
     {"button.contentItem.implicitWidth = NaN"},
     {{"[button.implicitWidth, button.implicitHeight]", "[NaN,20]"}}},
    {"ThroughTheControlSetWithTheStyleSelected",
     "",
     "",
     {},
     {{"[button.implicitWidth, button.implicitHeight, button.contentItem.color]", "[212,20,{baseMediumLow}]"}},
     {},
     "VelkSkiv.Controls"},
};

class EstrelMenuSeparatorState : public EstrelControlStates,
                                 public testing::WithParamInterface<EstrelThemed<EstrelControlState>>
{};

TEST_P(EstrelMenuSeparatorState, ShowsItsLook)
{
    expectState("MenuSeparator", std::get<0>(GetParam()), std::get<1>(GetParam()));
}

// Each state runs once per theme, and GoogleTest refuses duplicate names, so state names must stay
// unique within the table.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelMenuSeparatorState, estrelInBothThemes(menuSeparatorStates),
                         estrelThemedName<EstrelControlState>);

} // namespace
