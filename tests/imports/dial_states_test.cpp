// The Estrel Dial in each state a user brings it to, hovering, pressing and dragging it round its centre:
// the ring's place and look, the handle's look and where its two transforms put it (its centre mapped onto
// the ring, as far from the ring's centre as the document says and turned by the dial's angle), the implicit
// size, in both themes; and in each state every binding of the document evaluated natively and by the
// interpreter alike.

#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <velk/controls/dial.h>

#include "estrel_control_states.h"

namespace {

// Where the handle's centre is seen from the ring's centre: its distance and its direction in degrees,
// 0 straight up and growing clockwise.
struct HandlePlace
{
    // Four tenths of the ring's size less half the handle's: 200 x 0.4 - 7 = 73. In a control 50
    // wide the ring stays at 64, which gives 25.6 - 7 = 18.6. A handle of 20 sits at 80 - 10 = 70,
    // so its outer edge stays at 80.
    double distance;
    // Runs from -140 at the start of the range to 140 at its end, which leaves a gap of 80 degrees
    // at the bottom.
    double angle;
};

struct DialState
{
    // Filled by position: the name, the application's text, the control's text, the steps and the
    // expressions with their expected values. One row adds the expected warnings, and the last row
    // an import. The expressions call the control "button" although it is a dial.
    EstrelControlState state;
    // Empty is an expectation too: the dial must then really be without a handle.
    std::optional<HandlePlace> handle; // none: the dial has no handle
};

const char *estrelStateName(const DialState &dial) { return dial.state.name; }

// Lets a failure print the row by its name.
void PrintTo(const DialState &dial, std::ostream *out) { *out << dial.state.name; }

// The ring's geometry and the handle's.
constexpr const char *ring = "[button.background.x, button.background.y, button.background.width, "
                             "button.background.height, button.background.radius]";
// The place before the transforms, which centres the handle in the control: (200 - 14) / 2 = 93,
// and (300 - 14) / 2 = 143 in the wider one. Turning the dial therefore leaves these numbers
// alone.
constexpr const char *handle = "[button.handle.x, button.handle.y, button.handle.width, button.handle.height, "
                               "button.handle.radius]";
// Rows name the theme's colours in braces because each row runs in both themes; rows that set a
// theme themselves give fixed values. For the handle a press comes before a hover, and disabling
// before both. The ring's border changes only when the dial is disabled.
constexpr const char *colours = "[button.background.border.color, button.handle.color]";
// First a shift up, -(200 x 0.4) + 7 = -73, then a turn about the handle's own centre, 7,7. The
// shift has to act on the point first: a turn about the centre leaves the centre where it is, so
// the other order would put the handle straight above at any angle. Once the handle is no longer
// the control's, the half height and the origin count as 0, which leaves -80,0,0.
constexpr const char *transforms = "[button.handle.transform[0].y, button.handle.transform[1].angle, "
                                   "button.handle.transform[1].origin.x, button.handle.transform[1].origin.y]";
// The angle is 280 x position - 140. Many rows set "to: 280" so that one degree is one unit and
// the value is the angle plus 140: pointing right is 90 degrees and gives 230.
constexpr const char *turned = "[button.value, button.angle, button.pressed]";

// In a 200 x 200 dial the centre is 100,100, and pointer steps are read from there. Pointer 190,10
// lies at 45 degrees, position 185 / 280 = 0.66, which a step size of 0.25 takes to 0.75, so the
// angle is 0.75 x 280 - 140 = 70. Pointer 120,190 lies at about 167 degrees, in the gap, and stops
// at the nearer end, 140. With the bounds reversed, 90 degrees is still position 230 / 280, but
// the value is 280 - 230 = 50.
const std::vector<DialState> dialStates = {
    {{"Idle",
      "",
      "width: 200; height: 200",
      {},
      {{ring, "[0,0,200,200,100]"},
       {handle, "[93,93,14,14,7]"},
       {colours, "[{baseMedium},{baseMediumHigh}]"},
       {transforms, "[-73,-140,7,7]"},
       {"[button.background.color, button.background.border.width]", "[#00000000,2]"},
       {"[button.handle.implicitWidth, button.handle.implicitHeight]", "[14,14]"},
       {"[button.background.implicitWidth, button.background.implicitHeight, button.contentItem]", "[100,100,null]"},
       {"[button.hovered, button.pressed, button.value, button.angle]", "[false,false,0,-140]"}}},
     HandlePlace{73, -140}},
    {{"WiderThanHighCentresTheRing",
      "",
      "width: 300; height: 200",
      {},
      {{ring, "[50,0,200,200,100]"}, {handle, "[143,93,14,14,7]"}}},
     HandlePlace{73, -140}},
    {{"NarrowTakesTheSmallestRingAndOverflows",
      "",
      "width: 50; height: 200",
      {},
      {{ring, "[-7,68,64,64,32]"}, {handle, "[18,93,14,14,7]"}, {"button.handle.transform[0].y", "-18.6"}}},
     HandlePlace{64 * 0.4 - 7, -140}},
    {{"ResizedAtRunTime", "", "width: 200; height: 200", {"button.width = 50"}, {{ring, "[-7,68,64,64,32]"}}},
     HandlePlace{64 * 0.4 - 7, -140}},
    {{"ImplicitSize",
      "",
      "",
      {},
      {{"[button.implicitWidth, button.implicitHeight, button.width, button.height]", "[100,100,100,100]"},
       {ring, "[0,0,100,100,50]"}}},
     HandlePlace{33, -140}},
    {{"ImplicitSizeWithInsets",
      "",
      "leftInset: 3; rightInset: 2; topInset: 5; bottomInset: 1",
      {},
      {{"[button.implicitWidth, button.implicitHeight]", "[105,106]"}, {ring, "[0,0.5,105,105,52.5]"}}},
     HandlePlace{105 * 0.4 - 7, -140}},
    {{"PaddingsWithoutContentDoNotWiden",
      "",
      "padding: 30",
      {},
      {{"[button.implicitWidth, button.implicitHeight]", "[100,100]"}}},
     HandlePlace{33, -140}},
    {{"Hovered",
      "",
      "width: 200; height: 200",
      {"hover"},
      {{colours, "[{baseMedium},{baseHigh}]"}, {"[button.hovered, button.pressed]", "[true,false]"}}},
     HandlePlace{73, -140}},
    {{"UnhoveredAgain",
      "",
      "width: 200; height: 200",
      {"hover", "unhover"},
      {{colours, "[{baseMedium},{baseMediumHigh}]"}}},
     HandlePlace{73, -140}},
    // The hover puts the pointer at the centre, where a press has no direction to turn to.
    {{"PressedAndHovered",
      "",
      "width: 200; height: 200",
      {"hover", "press"},
      {{colours, "[{baseMedium},{baseMedium}]"}, {"button.hovered", "true"}, {turned, "[0,-140,true]"}}},
     HandlePlace{73, -140}},
    {{"ReleasedStaysHovered",
      "",
      "width: 200; height: 200",
      {"hover", "press", "release"},
      {{colours, "[{baseMedium},{baseHigh}]"}, {"button.pressed", "false"}}},
     HandlePlace{73, -140}},
    {{"DraggedOutsideStaysPressedAndTurns",
      "",
      "width: 200; height: 200; to: 280",
      {"hover", "press", "pointer 250,100"},
      {{colours, "[{baseMedium},{baseMedium}]"}, {"button.hovered", "false"}, {turned, "[230,90,true]"}}},
     HandlePlace{73, 90}},
    {{"AngleZeroIsStraightAbove",
      "",
      "width: 200; height: 200; value: 0.5",
      {},
      {{"[button.angle, button.handle.transform[1].angle]", "[0,0]"}}},
     HandlePlace{73, 0}},
    {{"APressTurnsToThePointer",
      "",
      "width: 200; height: 200; to: 280",
      {"pointer 100,10", "press"},
      {{turned, "[140,0,true]"}, {colours, "[{baseMedium},{baseMedium}]"}}},
     HandlePlace{73, 0}},
    {{"DraggedToTheRight",
      "",
      "width: 200; height: 200; to: 280",
      {"pointer 100,10", "press", "pointer 190,100"},
      {{turned, "[230,90,true]"}, {"button.handle.transform[1].angle", "90"}}},
     HandlePlace{73, 90}},
    {{"DraggedRoundToTheLeft",
      "",
      "width: 200; height: 200; to: 280",
      {"pointer 190,100", "press", "pointer 100,10", "pointer 10,100"},
      {{turned, "[50,-90,true]"}}},
     HandlePlace{73, -90}},
    {{"DraggedIntoTheGapStopsAtTheNearerEnd",
      "",
      "width: 200; height: 200; to: 280",
      {"pointer 190,100", "press", "pointer 120,190"},
      {{turned, "[280,140,true]"}}},
     HandlePlace{73, 140}},
    {{"DraggedIntoTheGapFromTheLeftStopsAtTheStart",
      "",
      "width: 200; height: 200; to: 280",
      {"pointer 10,100", "press", "pointer 80,190"},
      {{turned, "[0,-140,true]"}}},
     HandlePlace{73, -140}},
    {{"ReleasedKeepsTheValue",
      "",
      "width: 200; height: 200; to: 280",
      {"pointer 190,100", "press", "release", "pointer 10,100"},
      {{turned, "[230,90,false]"}, {colours, "[{baseMedium},{baseHigh}]"}}},
     HandlePlace{73, 90}},
    {{"ADragRespectsTheStepSize",
      "",
      "width: 200; height: 200; stepSize: 0.25",
      {"pointer 190,10", "press"},
      {{turned, "[0.75,70,true]"}}},
     HandlePlace{73, 70}},
    {{"ADragOnWithinAStepStaysOnIt",
      "",
      "width: 200; height: 200; stepSize: 0.25",
      {"pointer 190,10", "press", "pointer 190,100"},
      {{turned, "[0.75,70,true]"}}},
     HandlePlace{73, 70}},
    {{"ADragIntoTheGapReachesTheLastStep",
      "",
      "width: 200; height: 200; stepSize: 0.25",
      {"pointer 190,10", "press", "pointer 150,190"},
      {{turned, "[1,140,true]"}}},
     HandlePlace{73, 140}},
    {{"ADragThroughTheCentreKeepsTheValue",
      "",
      "width: 200; height: 200; to: 280",
      {"pointer 10,100", "press", "pointer 100,100"},
      {{turned, "[50,-90,true]"}}},
     HandlePlace{73, -90}},
    {{"APressAtTheCentreLeavesASoundAngle",
      "",
      "width: 200; height: 200; value: 0.25",
      {"pointer 100,100", "press"},
      {{turned, "[0.25,-70,true]"}}},
     HandlePlace{73, -70}},
    {{"ReversedBoundsTurnTheOtherWay",
      "",
      "width: 200; height: 200; from: 280; to: 0",
      {"pointer 190,100", "press"},
      {{turned, "[50,90,true]"}, {"button.position", "0.8214285714285714"}}},
     HandlePlace{73, 90}},
    {{"FromMovedAboveToBringsTheValueIn",
      "",
      "width: 200; height: 200",
      {"button.from = 5"},
      {{"[button.value, button.position, button.angle]", "[1,1,140]"}}},
     HandlePlace{73, 140}},
    {{"ValuesThatAreNoUsableNumbersAreRefused",
      "",
      "width: 200; height: 200; value: 0.5",
      {"button.value = NaN", "button.to = Infinity", "button.stepSize = -1"},
      {{"[button.value, button.to, button.stepSize, button.angle]", "[0.5,1,0,0]"}},
      {"{url}:8:5: value: NaN is not a number; it stays 0.5",
       "{url}:8:5: to: Infinity is not a finite number; it stays 1",
       "{url}:8:5: stepSize: -1 is not a finite number of 0 or more; it stays 0"}},
     HandlePlace{73, 0}},
    {{"Disabled", "", "width: 200; height: 200; enabled: false", {}, {{colours, "[{baseLow},{baseLow}]"}}},
     HandlePlace{73, -140}},
    // Disabling ends the press and the hover: the colours are the disabled ones whatever came before.
    {{"DisabledWhilePressedAndHovered",
      "",
      "width: 200; height: 200",
      {"hover", "press", "button.enabled = false"},
      {{colours, "[{baseLow},{baseLow}]"}, {"[button.pressed, button.hovered]", "[false,false]"}}},
     HandlePlace{73, -140}},
    {{"DisabledByTheApplication",
      "",
      "width: 200; height: 200",
      {"hover", "app.enabled = false"},
      {{colours, "[{baseLow},{baseLow}]"}}},
     HandlePlace{73, -140}},
    {{"ItemsDisabledAloneKeepTheControlsColours",
      "",
      "width: 200; height: 200",
      {"hover", "button.handle.enabled = false", "button.background.enabled = false"},
      {{colours, "[{baseMedium},{baseHigh}]"}}},
     HandlePlace{73, -140}},
    {{"HandleOfTwentyKeepsItsOuterEdge",
      "",
      "width: 200; height: 200; value: 0.5",
      {"button.handle.width = 20", "button.handle.height = 20"},
      {{handle, "[90,90,20,20,10]"}, {transforms, "[-70,0,10,10]"}}},
     HandlePlace{70, 0}},
    {{"HandleNoLongerTheControlsTakesNoHalfHeightOrOrigin",
      "property Item knob",
      "width: 200; height: 200",
      {"app.knob = button.handle", "button.handle = null"},
      {{"button.handle", "null"},
       {"[app.knob.transform[0].y, app.knob.transform[1].origin.x, app.knob.transform[1].origin.y]", "[-80,0,0]"}}},
     std::nullopt},
    {{"DarkThemeGivenAtRunTime",
      "",
      "width: 200; height: 200",
      {"hover", "app.Estrel.theme = Estrel.Dark"},
      {{colours, "[#99FFFFFF,#FFFFFFFF]"}, {ring, "[0,0,200,200,100]"}}},
     HandlePlace{73, -140}},
    {{"LightThemeOnTheControl",
      "",
      "width: 200; height: 200; Estrel.theme: Estrel.Light",
      {},
      {{colours, "[#99000000,#CC000000]"}}},
     HandlePlace{73, -140}},
    {{"ThroughTheControlSetWithTheStyleSelected",
      "",
      "width: 200; height: 200; to: 280",
      {"pointer 190,100", "press"},
      {{turned, "[230,90,true]"}, {colours, "[{baseMedium},{baseMedium}]"}},
      {},
      "VelkSkiv.Controls"},
     HandlePlace{73, 90}},
};

// The parameter joins a row, element 0, with a theme, element 1.
class EstrelDialState : public EstrelControlStates, public testing::WithParamInterface<EstrelThemed<DialState>>
{
protected:
    // The handle's centre in its own coordinates, through its transforms and its place, in the ring's.
    void expectHandleAt(const std::optional<HandlePlace> &place)
    {
        const auto *dial = velobject_cast<VelSkivDial>(button());
        // An ASSERT in a helper leaves only the helper, so the checks of the caller go on after a
        // failure here.
        ASSERT_NE(dial, nullptr);
        // Checks both directions: a missing handle fails a row that gives a place, and a handle
        // that is still there fails the row that gives none.
        ASSERT_EQ(dial->handle() != nullptr, place.has_value());
        // Needed before the place is read below, since an empty optional must not be dereferenced.
        if (!place)
            return;
        const VelSkivItem *ringItem = dial->background();
        const VelSkivItem *handleItem = dial->handle();
        ASSERT_NE(ringItem, nullptr);
        // Measures where the handle really ends up instead of trusting the transforms' properties,
        // so a wrong order or origin shows even when the numbers in them are right. For a handle
        // of 14 the point mapped is 7,7.
        const VelSkivPoint centre =
            handleItem->mapToItem(ringItem, {handleItem->width() / 2, handleItem->height() / 2});
        // At 90 degrees in a ring of 200 the centre maps to 173,100, so dx is 73 and dy is 0.
        const double dx = centre.x - ringItem->width() / 2;
        const double dy = centre.y - ringItem->height() / 2;
        // The turn goes through sines and cosines, so the result is compared within a small
        // tolerance and not digit by digit. This check also catches a handle left at the ring's
        // centre, where the angle below would come out as 0 and could look right.
        EXPECT_NEAR(std::hypot(dx, dy), place->distance, 1e-9);
        // The arguments are swapped and y negated because y grows downwards and 0 is straight up:
        // above the centre, dx 0 and -dy 73 give 0; to the right, 73 and 0 give 90; to the left,
        // -90. The results lie between -180 and 180, so the dial's -140 to 140 needs no wrapping.
        EXPECT_NEAR(std::atan2(dx, -dy) * 180 / std::numbers::pi, place->angle, 1e-9);
    }
};

TEST_P(EstrelDialState, ShowsItsLook)
{
    const DialState &dial = std::get<0>(GetParam());
    // The handle's place has no field in the shared state, so its check is passed along as a
    // callback. Capturing by reference is enough, as the row outlives the call.
    expectState("Dial", dial.state, std::get<1>(GetParam()), [&] { expectHandleAt(dial.handle); });
}

// A row that sets its own theme also runs under both, so the theme it sets has to win over the one
// it started with.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelDialState, estrelInBothThemes(dialStates), estrelThemedName<DialState>);

} // namespace
