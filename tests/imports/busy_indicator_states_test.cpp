// The Estrel BusyIndicator in each state an application brings it to: what its painted animation is told
// (count, colour, shown) and shows, its size class by the room it has, the implicit size, in both themes; and
// in each state every binding of the document evaluated natively and by the interpreter alike.

#include <string>
#include <vector>

#include "estrel_control_states.h"

namespace {

// The rows speak of the indicator as `button`. `contentItem.count` is 6 only when neither side of
// the room is below 60, while `size` is the smaller side: 200 by 40 gives size 40 and count 5.
// Padding goes off first: 64 with padding 4 leaves 64 - 2 * 4 = 56, so count 5, and the implicit
// side grows to 20 + 8 = 28. The rows at 59.5 and 60 pin both sides of that limit. The phase
// reaches 0.25 after `advance 250`, is 0 while stopped or hidden, and counts from the start: 100
// after starting gives 0.1, whatever was advanced before.
const std::vector<EstrelControlState> busyIndicatorStates = {
    {"RunningAtItsImplicitSize",
     "",
     "",
     {"advance 250"},
     {{"[button.implicitWidth, button.implicitHeight, button.width, button.height]", "[20,20,20,20]"},
      {"[button.contentItem.implicitWidth, button.contentItem.implicitHeight]", "[20,20]"},
      {"[button.contentItem.x, button.contentItem.y, button.contentItem.width, button.contentItem.height]",
       "[0,0,20,20]"},
      {"[button.contentItem.size, button.contentItem.count, button.contentItem.visible]", "[20,5,true]"},
      {"[button.running, button.contentItem.color, button.background]", "[true,{accent},null]"},
      {"[button.padding, button.leftInset, button.topInset]", "[0,0,0]"},
      {"button.contentItem.phase", "0.25"}}},
    {"NotRunningShowsNothingButKeepsItsSize",
     "",
     "width: 80; height: 80; running: false",
     {"advance 250"},
     {{"[button.contentItem.visible, button.contentItem.phase]", "[false,0]"},
      {"[button.width, button.height, button.contentItem.width, button.contentItem.height]", "[80,80,80,80]"},
      {"[button.implicitWidth, button.implicitHeight, button.contentItem.count]", "[20,20,6]"}}},
    {"StoppedAtRunTime",
     "",
     "",
     {"advance 250", "button.running = false", "advance 250"},
     {{"[button.contentItem.visible, button.contentItem.phase]", "[false,0]"}}},
    {"StartedAgainRunsFromTheStart",
     "",
     "running: false",
     {"advance 250", "button.running = true", "advance 100"},
     {{"[button.contentItem.visible, button.contentItem.phase]", "[true,0.1]"}}},
    {"HiddenWithTheApplicationDoesNoWork",
     "",
     "",
     {"advance 100", "app.visible = false", "advance 300"},
     {{"[button.running, button.contentItem.visible, button.contentItem.phase]", "[true,false,0]"}}},
    {"JustBelowSixtyWideIsSmall",
     "",
     "width: 59.5; height: 100",
     {},
     {{"[button.contentItem.size, button.contentItem.count]", "[59.5,5]"}}},
    {"JustBelowSixtyHighIsSmall",
     "",
     "width: 100; height: 59.5",
     {},
     {{"[button.contentItem.size, button.contentItem.count]", "[59.5,5]"}}},
    {"SixtyBySixtyIsLarge", "", "width: 60; height: 60", {}, {{"button.contentItem.count", "6"}}},
    {"LargerIsLarge", "", "width: 300; height: 200", {}, {{"button.contentItem.count", "6"}}},
    {"WideButLowTakesTheSmallerSide",
     "",
     "width: 200; height: 40",
     {},
     {{"[button.contentItem.size, button.contentItem.count]", "[40,5]"}}},
    {"PaddingsTakeFromTheRoom",
     "",
     "width: 64; height: 64; padding: 4",
     {},
     {{"[button.availableWidth, button.contentItem.size, button.contentItem.count]", "[56,56,5]"},
      {"[button.contentItem.x, button.contentItem.width]", "[4,56]"},
      {"[button.implicitWidth, button.implicitHeight]", "[28,28]"}}},
    {"GrownAtRunTimeBecomesLarge",
     "",
     "width: 40; height: 40",
     {"button.width = 60", "button.height = 60"},
     {{"button.contentItem.count", "6"}}},
    {"ShrunkAtRunTimeBecomesSmall",
     "",
     "width: 60; height: 60",
     {"button.height = 59.5"},
     {{"button.contentItem.count", "5"}}},
    // The room is never less than 0 through the template; a control that declares its own makes it not a
    // number, which is not below 60.
    {"RoomThatIsNoNumberIsLarge",
     "",
     "width: 20; height: 20; property real availableWidth: NaN",
     {},
     {{"[button.contentItem.size, button.contentItem.count]", "[NaN,6]"}}},
    {"EmptyIsSmall", "", "width: 0; height: 0", {}, {{"[button.contentItem.size, button.contentItem.count]", "[0,5]"}}},
    {"AccentOfTheApplication", "Estrel.accent: Estrel.Red", "", {}, {{"button.contentItem.color", "#FFE51400"}}},
    {"AccentOfTheControl", "", "Estrel.accent: \"#FF112233\"", {}, {{"button.contentItem.color", "#FF112233"}}},
    {"AccentChangedAtRunTime",
     "",
     "",
     {"app.Estrel.accent = Estrel.Emerald"},
     {{"button.contentItem.color", "#FF008A00"}}},
    {"DisabledLooksAlike", "", "enabled: false", {}, {{"button.contentItem.visible", "true"}}},
    {"ThroughTheControlSetWithTheStyleSelected",
     "",
     "width: 100; height: 100",
     {},
     {{"button.contentItem.count", "6"}},
     {},
     "VelkSkiv.Controls"},
};

// Adds nothing of its own: the shared fixture does the work, and the parameter pairs a row with
// the theme to run it in. The two bases are joined here because the fixture itself takes no
// parameter, so suites with other kinds of rows can derive from it too.
class EstrelBusyIndicatorState : public EstrelControlStates,
                                 public testing::WithParamInterface<EstrelThemed<EstrelControlState>>
{};

// Runs once for each pair of row and theme, so a new state needs a new row and no new test body.
TEST_P(EstrelBusyIndicatorState, ShowsItsLook)
{
    // Element 0 of the parameter is the row and element 1 the theme. The control's type is passed
    // separately because it is the same for all the rows.
    expectState("BusyIndicator", std::get<0>(GetParam()), std::get<1>(GetParam()));
}

// Each row has to hold in the light and in the dark theme, so a value that differs between them
// cannot stand in a row as a literal. The names of the rows go into the names of the tests, which
// Google Test requires to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelBusyIndicatorState, estrelInBothThemes(busyIndicatorStates),
                         estrelThemedName<EstrelControlState>);

} // namespace
