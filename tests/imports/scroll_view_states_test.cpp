// The Estrel ScrollView in each state the pointer, the wheel and the clock bring it to: its implicit size from
// the content's, its two bars laid along its trailing and bottom edges (the left one when mirrored), outside
// the implicit size, shown and faded together however one of them is busy, the content scrolled by the wheel
// and by a drag; in each state every binding (the bars' too) evaluated natively and by the interpreter alike,
// in both themes.

#include <vector>

#include "estrel_control_states.h"

namespace {

// A view of 200 by 100 onto content of 400 by 300.
const char *const content =
    "width: 200; height: 100; Rectangle { id: content; implicitWidth: 400; implicitHeight: 300 }";
// Eight numbers, x, y, width and height of the vertical bar and then of the horizontal one. In a
// view of 200 by 100 with bars 12 thick, the far edges give x = 200 - 12 = 188 and y = 100 - 12 =
// 88. Paddings shorten a bar along its length but do not move it off its edge: with top 4 and
// bottom 10 the vertical bar starts at 4 and is 100 - 4 - 10 = 86 high, while its x stays 188.
const char *const bars = "[button.ScrollBar.vertical.x, button.ScrollBar.vertical.y, button.ScrollBar.vertical.width, "
                         "button.ScrollBar.vertical.height, button.ScrollBar.horizontal.x, "
                         "button.ScrollBar.horizontal.y, button.ScrollBar.horizontal.width, "
                         "button.ScrollBar.horizontal.height]";
// Vertical first, then horizontal. The two values are read together because the bars are meant to
// agree: a row that expected only one of them true would contradict the coupling the table checks.
// Being active is not being visible, as the thumbs can still be opaque when both values are false.
const char *const active = "[button.ScrollBar.vertical.active, button.ScrollBar.horizontal.active]";
// The thumbs' opacities, vertical then horizontal.
const char *const shown =
    "[button.ScrollBar.vertical.contentItem.opacity, button.ScrollBar.horizontal.contentItem.opacity]";
// How far the content has moved across and down, in pixels. A wheel step of -120 moves it by 60,
// which the bars report as a fraction of the content: 60/300 = 0.2 down and 60/400 = 0.15 across.
const char *const scrolled = "[button.contentItem.contentX, button.contentItem.contentY]";
// Inside the vertical bar, which covers x from 188 to 200, and halfway down, clear of the bottom
// right corner where the two bars overlap.
const char *const overTheVerticalBar = "pointer 194,50";
// Inside the horizontal bar, which covers y from 88 to 100, and left of 188, so that the vertical
// bar is not hovered as well.
const char *const overTheHorizontalBar = "pointer 100,94";
// Clear of both bars, since 100 is below 188 and 50 is below 88. Rows use it to turn the wheel or
// begin a drag over the content, and also to take the pointer off a bar.
const char *const overTheContent = "pointer 100,50";

// A bar's size is the view over the content, at most 1: 100/300 is a third, 200/400 is 0.5, and
// content only 50 high gives 1. Dragging the vertical thumb from 10 to 43 covers 33 of its 100
// pixels, so the content moves 0.33 * 300 = 99. The clock steps matter: 50 ms after a wheel step
// the view still moves and the bars are active, at 200 ms it has stopped. DragReleasedSlowly waits
// 500 ms before the release, so that the drag does not turn into a flick.
const std::vector<EstrelControlState> scrollViewStates = {
    {"AtRestTheBarsLieAlongTheEdges",
     "",
     content,
     {},
     {{"[button.implicitWidth, button.implicitHeight, button.contentWidth, button.contentHeight]", "[400,300,400,300]"},
      {bars, "[188,0,12,100,0,88,200,12]"},
      {active, "[false,false]"},
      {shown, "[0,0]"},
      {"[button.ScrollBar.vertical.parent === button, button.ScrollBar.horizontal.parent === button]", "[true,true]"},
      {"[button.ScrollBar.vertical.orientation, button.ScrollBar.horizontal.orientation]", "[2,1]"},
      {"[button.ScrollBar.vertical.size, button.ScrollBar.horizontal.size]", "[0.3333333333333333,0.5]"},
      {"[content.parent === button.contentItem.contentItem, button.contentItem.contentHeight]", "[true,300]"}}},
    {"PaddingsPlaceTheBarsAndEnterTheImplicitSize",
     "",
     "padding: 10; topPadding: 4; leftPadding: 6; width: 200; height: 100; "
     "Rectangle { implicitWidth: 400; implicitHeight: 300 }",
     {},
     {{"[button.implicitWidth, button.implicitHeight]", "[416,314]"}, {bars, "[188,4,12,86,6,88,184,12]"}}},
    {"MirroredPutsTheVerticalBarAtTheLeft",
     "",
     "LayoutMirroring.enabled: true; leftPadding: 6; width: 200; height: 100; "
     "Rectangle { implicitWidth: 400; implicitHeight: 300 }",
     {},
     {{bars, "[0,0,12,100,6,88,194,12]"}, {"button.mirrored", "true"}}},
    {"BackgroundLargerThanTheContentGivesTheImplicitSize",
     "",
     "leftInset: 3; background: Rectangle { implicitWidth: 500; implicitHeight: 20 }; "
     "Rectangle { implicitWidth: 400; implicitHeight: 30 }",
     {},
     {{"[button.implicitWidth, button.implicitHeight]", "[503,30]"}}},
    {"ContentSizeFollowsTheChild",
     "",
     content,
     {"content.implicitHeight = 50"},
     {{"[button.contentHeight, button.implicitHeight, button.ScrollBar.vertical.size]", "[50,50,1]"}}},
    {"TwoChildrenGiveNoContentSize",
     "",
     "width: 200; height: 100; Rectangle { implicitWidth: 400 } Rectangle { implicitWidth: 300 }",
     {},
     {{"[button.contentWidth, button.implicitWidth]", "[0,0]"}}},
    {"WheelScrollsAndBothBarsShow",
     "",
     content,
     {overTheContent, "wheel 0,-120", "advance 50"},
     {{active, "[true,true]"}, {"button.ScrollBar.vertical.state", "\"active\""}}},
    {"WheelScrollsTheContent",
     "",
     content,
     {overTheContent, "wheel 0,-120", "advance 200"},
     {{scrolled, "[0,60]"}, {active, "[false,false]"}, {"button.ScrollBar.vertical.position", "0.2"}}},
    {"BarsStayThroughTheirPause",
     "",
     content,
     {overTheContent, "wheel 0,-120", "advance 200", "advance 2800"},
     {{shown, "[1,1]"}, {active, "[false,false]"}}},
    {"BarsFadeTogetherAfterTheirPause",
     "",
     content,
     {overTheContent, "wheel 0,-120", "advance 400", "advance 3500"},
     {{shown, "[0,0]"}}},
    {"SidewaysWheelScrollsAcross",
     "",
     content,
     {overTheContent, "wheel -120,0", "advance 200"},
     {{scrolled, "[60,0]"}, {"button.ScrollBar.horizontal.position", "0.15"}}},
    // Only the vertical bar's view moves, yet the horizontal bar is active too; with nothing to scroll across,
    // its own size keeps it from showing.
    {"OnlyVerticalScrollingMakesBothActive",
     "",
     "width: 200; height: 100; Rectangle { implicitWidth: 200; implicitHeight: 300 }",
     {overTheContent, "wheel 0,-120", "advance 50"},
     {{active, "[true,true]"},
      {"[button.ScrollBar.vertical.state, button.ScrollBar.horizontal.state]", "[\"active\",\"\"]"},
      {"button.ScrollBar.horizontal.size", "1"}}},
    {"AlwaysOnShowsTheBarWithNothingToScroll",
     "",
     "width: 200; height: 100; Rectangle { implicitWidth: 200; implicitHeight: 300 }",
     {"button.ScrollBar.horizontal.policy = 2", "advance 300"},
     {{"[button.ScrollBar.horizontal.state, button.ScrollBar.horizontal.contentItem.opacity]", "[\"active\",1]"},
      {active, "[false,false]"}}},
    {"DragScrollsBothWays",
     "",
     content,
     {overTheContent, "press", "pointer 80,40", "pointer 60,30", "pointer 40,20"},
     {{active, "[true,true]"}, {"button.contentItem.dragging", "true"}}},
    {"DragReleasedSlowlyComesToRest",
     "",
     content,
     {overTheContent, "press", "pointer 80,40", "pointer 60,30", "pointer 40,20", "advance 500", "release",
      "advance 2000"},
     {{active, "[false,false]"}, {shown, "[1,1]"}}},
    {"HoveringTheVerticalBarShowsBoth",
     "",
     content,
     {overTheVerticalBar, "advance 300"},
     {{active, "[true,true]"},
      {"[button.ScrollBar.vertical.hovered, button.ScrollBar.horizontal.hovered]", "[true,false]"},
      {shown, "[1,1]"},
      {"button.ScrollBar.vertical.contentItem.color", "{baseMediumLow}"},
      {"button.ScrollBar.horizontal.contentItem.color", "{chromeHigh}"}}},
    {"HoveringTheHorizontalBarShowsBoth",
     "",
     content,
     {overTheHorizontalBar, "advance 300"},
     {{active, "[true,true]"}, {"[button.ScrollBar.horizontal.hovered]", "[true]"}, {shown, "[1,1]"}}},
    {"LeavingTheBarEndsBothTogether",
     "",
     content,
     {overTheVerticalBar, "advance 300", overTheContent},
     {{active, "[false,false]"}, {shown, "[1,1]"}}},
    {"LeftBarsFadeAfterThePause",
     "",
     content,
     {overTheVerticalBar, "advance 300", overTheContent, "advance 3500"},
     {{shown, "[0,0]"}}},
    // The bar under the pointer stays in use when the view's motion ends: the other bar does not take it down.
    {"HoveredBarOutlastsTheWheelMotion",
     "",
     content,
     {overTheContent, "wheel 0,-120", overTheVerticalBar, "advance 400"},
     {{active, "[true,true]"}, {scrolled, "[0,60]"}}},
    {"HoveredHorizontalBarOutlastsTheWheelMotion",
     "",
     content,
     {overTheContent, "wheel 0,-120", overTheHorizontalBar, "advance 400"},
     {{active, "[true,true]"}}},
    {"DraggedVerticalThumbScrollsAndShowsBoth",
     "",
     content,
     {"pointer 194,10", "press", "pointer 194,43"},
     {{scrolled, "[0,99]"}, {active, "[true,true]"}, {"button.ScrollBar.vertical.pressed", "true"}}},
    // Set by script, one bar's `active` reaches the other through the other's binding alone.
    {"SetActiveOnTheHorizontalBarShowsBoth",
     "",
     content,
     {"button.ScrollBar.horizontal.active = true", "advance 300"},
     {{active, "[true,true]"}, {shown, "[1,1]"}}},
    {"SetActiveOnTheVerticalBarShowsBoth",
     "",
     content,
     {"button.ScrollBar.vertical.active = true", "advance 300"},
     {{active, "[true,true]"}, {shown, "[1,1]"}}},
    {"ContentThatFitsShowsNoTrack",
     "",
     "width: 200; height: 100; Rectangle { implicitWidth: 100; implicitHeight: 50 }",
     {overTheContent, "wheel 0,-120", "advance 50"},
     {{"[button.ScrollBar.vertical.size, button.ScrollBar.vertical.background.visible]", "[1,false]"},
      {"button.ScrollBar.vertical.state", "\"\""}}},
    {"AlwaysOffHidesThatBarOnly",
     "",
     content,
     {"button.ScrollBar.horizontal.policy = 1"},
     {{"[button.ScrollBar.vertical.visible, button.ScrollBar.horizontal.visible]", "[true,false]"}}},
    {"ApplicationsFlickableIsTheContentItem",
     "",
     "width: 200; height: 100; Flickable { id: list; contentWidth: 200; contentHeight: 800 }",
     {overTheContent, "wheel 0,-240", "advance 300"},
     {{"[button.contentItem === list, list.contentY, button.ScrollBar.vertical.size]", "[true,120,0.125]"}}},
    {"ContentItemThatIsNoFlickableIsWarnedAbout",
     "Rectangle { id: other }",
     content,
     {"button.contentItem = other"},
     {{"[button.contentItem === other, other.parent === button]", "[true,true]"}},
     {"{at}: contentItem: Rectangle is not a Flickable; the scroll bars follow no view"}},
    {"NaNContentHeightIsRefused",
     "",
     content,
     {"button.contentHeight = NaN"},
     {{"button.contentHeight", "300"}},
     {"{at}: contentHeight: NaN is not a number; it stays 300"}},
    {"ThroughTheControlSetWithTheStyleSelected",
     "",
     content,
     {overTheVerticalBar, "advance 300"},
     {{active, "[true,true]"}, {bars, "[188,0,12,100,0,88,200,12]"}},
     {},
     "VelkSkiv.Controls"},
};

// The fixture adds no members, since the document, the steps and the comparisons are handled by
// EstrelControlStates. The parameter is a state paired with a theme, so each row has to hold in
// both; colours that differ between them are written as names in braces.
class EstrelScrollViewState : public EstrelControlStates,
                              public testing::WithParamInterface<EstrelThemed<EstrelControlState>>
{};

// Rows that expect a warning, such as NaNContentHeightIsRefused, go through this same body: the
// message is part of the row, after the expected values, with {at} in place of its location.
TEST_P(EstrelScrollViewState, ShowsItsBars)
{
    // Element 0 is the row and element 1 the theme. The expressions of the rows call the scroll
    // view `button`, so the type name given here decides what that id stands for.
    expectState("ScrollView", std::get<0>(GetParam()), std::get<1>(GetParam()));
}

// The row names become part of the test names, which googletest requires to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelScrollViewState, estrelInBothThemes(scrollViewStates),
                         estrelThemedName<EstrelControlState>);

} // namespace
