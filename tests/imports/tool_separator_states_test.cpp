// The Estrel ToolSeparator in each state an application brings it to: the line across its orientation with
// the paddings 16 before and 15 after it and 12 along it, sized from the line's implicit size, in both
// themes; in each state every binding evaluated natively and by the interpreter alike.

#include <vector>

#include "estrel_control_states.h"

namespace {

// Vertically the width is 16 + 1 + 15 = 32 and the height 12 + 20 + 12 = 44; turning the separator
// swaps the sums and the paddings. Insets and background compete with that sum instead of adding
// to it: 40 beats 32, but 3 does not beat 44. A left padding of 4 gives 4 + 1 + 15 = 20. At 100 by
// 60 the line gets what the paddings leave, 69 by 36. The list after the expectations holds the
// messages a row must cause, here for the refused orientation 3.
const std::vector<EstrelControlState> toolSeparatorStates = {
    {"VerticalByDefault",
     "",
     "",
     {},
     {{"[button.orientation, button.vertical, button.horizontal]", "[2,true,false]"},
      {"[button.implicitWidth, button.implicitHeight]", "[32,44]"},
      {"[button.leftPadding, button.rightPadding, button.topPadding, button.bottomPadding]", "[16,15,12,12]"},
      {"[button.contentItem.implicitWidth, button.contentItem.implicitHeight, button.contentItem.color]",
       "[1,20,{baseMediumLow}]"},
      {"[button.contentItem.x, button.contentItem.y, button.contentItem.width, button.contentItem.height]",
       "[16,12,1,20]"},
      {"button.background", "null"}}},
    {"HorizontalTurnsLineAndPaddings",
     "",
     "orientation: Velk.Horizontal",
     {},
     {{"[button.vertical, button.horizontal, button.implicitWidth, button.implicitHeight]", "[false,true,44,32]"},
      {"[button.leftPadding, button.rightPadding, button.topPadding, button.bottomPadding]", "[12,12,16,15]"},
      {"[button.contentItem.x, button.contentItem.y, button.contentItem.width, button.contentItem.height]",
       "[12,16,20,1]"}}},
    {"TurnedAtRunTime",
     "",
     "",
     {"button.orientation = Velk.Horizontal"},
     {{"[button.implicitWidth, button.implicitHeight, button.contentItem.width, button.contentItem.height]",
       "[44,32,20,1]"}}},
    {"TurnedBackAtRunTime",
     "",
     "orientation: Velk.Horizontal",
     {"button.orientation = Velk.Vertical"},
     {{"[button.implicitWidth, button.implicitHeight, button.leftPadding, button.topPadding]", "[32,44,16,12]"}}},
    {"OtherOrientationIsRefused",
     "",
     "orientation: 3",
     {},
     {{"[button.orientation, button.vertical, button.implicitWidth]", "[2,true,32]"}},
     {"{at}: orientation: 3 is not Velk.Horizontal (1) or Velk.Vertical (2); ignored"}},
    {"InsetsWithoutABackgroundCountOnlyWhenLarger",
     "",
     "leftInset: 40; topInset: 3",
     {},
     {{"[button.implicitWidth, button.implicitHeight]", "[40,44]"}}},
    {"BackgroundOfTheApplicationWidensIt",
     "",
     "background: Rectangle { implicitWidth: 50; implicitHeight: 10 }",
     {},
     {{"[button.implicitWidth, button.implicitHeight]", "[50,44]"}}},
    {"PaddingOfTheApplicationWins",
     "",
     "leftPadding: 4; topPadding: 0",
     {},
     {{"[button.implicitWidth, button.implicitHeight, button.contentItem.x]", "[20,32,4]"}}},
    {"LargerSeparatorGivesTheLineItsContentArea",
     "",
     "width: 100; height: 60",
     {},
     {{"[button.contentItem.x, button.contentItem.y, button.contentItem.width, button.contentItem.height]",
       "[16,12,69,36]"}}},
    {"DarkThemeGivenAtRunTime",
     "",
     "",
     {"app.Estrel.theme = Estrel.Dark"},
     {{"button.contentItem.color", "#66FFFFFF"}}},
    {"ThroughTheControlSetWithTheStyleSelected",
     "",
     "",
     {},
     {{"[button.implicitWidth, button.implicitHeight]", "[32,44]"}},
     {},
     "VelkSkiv.Controls"},
};

// The base has no parameter of its own, so the interface is added here with the row and theme as
// one value. The type must match what estrelInBothThemes generates.
class EstrelToolSeparatorState : public EstrelControlStates,
                                 public testing::WithParamInterface<EstrelThemed<EstrelControlState>>
{};

TEST_P(EstrelToolSeparatorState, ShowsItsLook)
{
    // The names bind by position: the row comes first, then the theme.
    const auto &[state, theme] = GetParam();
    // Unlike the tool bar's helper, this one is handed the row and the theme explicitly.
    expectState("ToolSeparator", state, theme);
}

// Both runs share one expected text. The row that switches to the dark theme at run time can thus
// name a literal colour, because it ends dark whichever theme it began with.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelToolSeparatorState, estrelInBothThemes(toolSeparatorStates),
                         estrelThemedName<EstrelControlState>);

} // namespace
