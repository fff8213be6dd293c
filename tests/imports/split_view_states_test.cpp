// The Estrel SplitView in each state the pointer and an application bring it to: its handles between the split
// items at their size, each handle's colour at rest, hovered (only while enabled), pressed (also while
// disabled), the drags that resize the neighbours and stop at their far ends, the handles resized by an
// orientation change, the colours taken from the split view's attached style object, and the implicit size;
// in each state every binding (the handles' too) evaluated natively and by the interpreter alike, in both
// themes.

#include <vector>

#include "estrel_control_states.h"

namespace {

// A split view of 300 by 300 (id `button`) holding three items, the first two 100 and 50 wide; its handles
// follow them as its fourth and fifth children, at x 100 and 156.
#define SPLIT_ITEMS                                                   \
    "Rectangle { id: one; implicitWidth: 100; implicitHeight: 60 }; " \
    "Rectangle { id: two; implicitWidth: 50; implicitHeight: 40 }; "  \
    "Rectangle { id: three }"
// Adjacent string literals join at compile time, which is why the items are a macro: the vertical
// states below put another size in front of the same text. `three` has no implicit width and takes
// what is left: 300 - 100 - 6 - 50 - 6 = 138.
const char *const threeItems = "width: 300; height: 300; " SPLIT_ITEMS;
// Both handles are read in one expression, so a state that changes one also proves that the other
// kept its colour. The indexes hold only while the view has exactly three items in front of its
// handles.
const char *const colours = "[button.children[3].color, button.children[4].color]";
// The whole geometry of the first handle but only x and width of the second, which is enough to
// see whether a drag of one moved the other.
const char *const handles = "[button.children[3].x, button.children[3].y, button.children[3].width, "
                            "button.children[3].height, button.children[4].x, button.children[4].width]";
// Positions and widths along the horizontal axis. Each item ends where a handle starts and the
// next begins 6 further on: 0 + 100 = 100, then 106 + 50 = 156, then 162.
const char *const items = "[one.x, one.width, two.x, two.width, three.x, three.width]";
// Read apart from the colour because the two can differ: a disabled handle under the pointer
// reports hovered as true while its colour stays the one at rest.
const char *const firstHandle = "[button.children[3].SplitHandle.pressed, button.children[3].SplitHandle.hovered]";
// Two pixels inside the first handle, which covers x 100 to 106. A drag keeps that offset, so
// moving on to 132 puts the handle at 130 and to 50 puts it at 48.
const char *const overTheFirst = "pointer 102,150";
// Also two pixels in, on the handle at 156. Dragged to 400 it would stand at 398, but it stops at
// 300 - 6 = 294, which leaves `two` 294 - 106 = 188 and `three` nothing.
const char *const overTheSecond = "pointer 158,150";
// A step that assigns to the handle itself, so the view and the other handle stay enabled. The
// states run it before the pointer arrives, which shows that hovering is still tracked on a
// disabled handle.
const char *const disableTheFirst = "button.children[3].enabled = false";

// Each row gives a name, declarations outside the view, the view's body, the steps in order, and
// pairs of expression and expected value; a row may add the expected warnings and the module to
// import. Colours in braces are named, so one row serves both themes, while the two theme changes
// fix the theme and can give literal values. A drag stops at the neighbouring handle: pointer 290
// asks for x 288, but the second handle stays at 156 and the first is 6 wide, so it ends at 150
// and `two` gets width 0.
const std::vector<EstrelControlState> splitViewStates = {
    {"AtRestBetweenTheItems",
     "",
     threeItems,
     {},
     {{handles, "[100,0,6,300,156,6]"},
      {items, "[0,100,106,50,162,138]"},
      {"[one.height, two.height, three.height, button.children.length]", "[300,300,300,5]"},
      {colours, "[{chromeHigh},{chromeHigh}]"},
      {firstHandle, "[false,false]"},
      {"[app.SplitHandle.pressed, app.SplitHandle.hovered]", "[false,false]"}}},
    {"HoveredShowsBaseMediumLowOnThatHandleOnly",
     "",
     threeItems,
     {overTheFirst},
     {{colours, "[{baseMediumLow},{chromeHigh}]"}, {firstHandle, "[false,true]"}}},
    {"PointerLeavingTheHandleReturnsToRest",
     "",
     threeItems,
     {overTheFirst, "pointer 50,150"},
     {{colours, "[{chromeHigh},{chromeHigh}]"}, {firstHandle, "[false,false]"}}},
    {"PointerFromOneHandleToTheOther",
     "",
     threeItems,
     {overTheFirst, overTheSecond},
     {{colours, "[{chromeHigh},{baseMediumLow}]"}}},
    {"PressedShowsBaseMedium",
     "",
     threeItems,
     {overTheFirst, "press"},
     {{colours, "[{baseMedium},{chromeHigh}]"}, {firstHandle, "[true,true]"}}},
    {"PressedShowsBaseMediumAlsoWhenDisabled",
     "",
     threeItems,
     {disableTheFirst, overTheFirst, "press"},
     {{colours, "[{baseMedium},{chromeHigh}]"}, {firstHandle, "[true,true]"}}},
    {"HoveredButDisabledStaysAtRest",
     "",
     threeItems,
     {disableTheFirst, overTheFirst},
     {{colours, "[{chromeHigh},{chromeHigh}]"}, {firstHandle, "[false,true]"}}},
    {"HoveredAndEnabledAgain",
     "",
     threeItems,
     {disableTheFirst, overTheFirst, "button.children[3].enabled = true"},
     {{colours, "[{baseMediumLow},{chromeHigh}]"}}},
    {"ReleasedOverTheHandleIsHoveredAgain",
     "",
     threeItems,
     {overTheFirst, "press", "release"},
     {{colours, "[{baseMediumLow},{chromeHigh}]"}, {firstHandle, "[false,true]"}}},
    {"DragMovesTheBoundaryBetweenTheNeighbours",
     "",
     threeItems,
     {overTheFirst, "press", "pointer 132,150"},
     {{items, "[0,130,136,20,162,138]"}, {handles, "[130,0,6,300,156,6]"}, {colours, "[{baseMedium},{chromeHigh}]"}}},
    // The handle follows the pointer: released, it is under the pointer still.
    {"DragReleasedLeavesTheHandleHovered",
     "",
     threeItems,
     {overTheFirst, "press", "pointer 132,150", "pointer 50,150", "release"},
     {{items, "[0,48,54,102,162,138]"}, {colours, "[{baseMediumLow},{chromeHigh}]"}, {firstHandle, "[false,true]"}}},
    {"DragReleasedPastTheHandlesReachReturnsToRest",
     "",
     threeItems,
     {overTheFirst, "press", "pointer 290,150", "release"},
     {{items, "[0,150,156,0,162,138]"}, {colours, "[{chromeHigh},{chromeHigh}]"}, {firstHandle, "[false,false]"}}},
    {"DragPastTheNextItemStopsAtItsFarEnd",
     "",
     threeItems,
     {overTheFirst, "press", "pointer 290,150"},
     {{items, "[0,150,156,0,162,138]"}, {handles, "[150,0,6,300,156,6]"}, {colours, "[{baseMedium},{chromeHigh}]"}}},
    {"DragPastTheStartStopsAtZero",
     "",
     threeItems,
     {overTheFirst, "press", "pointer -50,150"},
     {{items, "[0,0,6,150,162,138]"}, {handles, "[0,0,6,300,156,6]"}}},
    {"DragOfTheLastHandlePastTheEndLeavesTheLastItemNothing",
     "",
     threeItems,
     {overTheSecond, "press", "pointer 400,150"},
     {{items, "[0,100,106,188,300,0]"}, {handles, "[100,0,6,300,294,6]"}}},
    {"ShrinkingTheViewNeverGivesANegativeSize",
     "",
     threeItems,
     {"button.width = 120"},
     {{items, "[0,100,106,14,126,0]"}, {"button.children[4].x", "120"}}},
    {"HorizontalHandlesBecomeRowsWhenVertical",
     "",
     "width: 200; height: 300; " SPLIT_ITEMS,
     {"button.orientation = Velk.Vertical"},
     {{"[button.children[3].x, button.children[3].y, button.children[3].width, button.children[3].height]",
       "[0,60,200,6]"},
      {"[button.children[4].y, button.children[4].width, button.children[4].height]", "[106,200,6]"},
      {"[one.y, one.width, one.height, two.y, two.height, three.y, three.height]", "[0,200,60,66,40,112,188]"}}},
    {"VerticalBackToHorizontal",
     "",
     "width: 200; height: 300; orientation: Velk.Vertical; " SPLIT_ITEMS,
     {"button.orientation = Velk.Horizontal"},
     {{"[button.children[3].x, button.children[3].width, button.children[3].height]", "[100,6,300]"}}},
    {"VerticalDragResizesTheHeights",
     "",
     "width: 200; height: 300; orientation: Velk.Vertical; " SPLIT_ITEMS,
     {"pointer 100,62", "press", "pointer 100,92"},
     {{"[one.height, two.y, two.height]", "[90,96,10]"}, {colours, "[{baseMedium},{chromeHigh}]"}}},
    {"OrientationThatIsNeitherIsRefused",
     "",
     threeItems,
     {"button.orientation = 7"},
     {{"button.orientation", "1"}, {handles, "[100,0,6,300,156,6]"}},
     {"{at}: orientation: 7 is not Velk.Horizontal (1) or Velk.Vertical (2); ignored"}},
    {"OneItemHasNoHandle",
     "",
     "width: 300; height: 300; Rectangle { id: one; implicitWidth: 100 }",
     {},
     {{"[button.children.length, one.width, one.height]", "[1,300,300]"}}},
    {"ItemAddedAtRunTimeGetsAHandle",
     "Rectangle { id: two; implicitWidth: 50 }",
     "width: 300; height: 300; Rectangle { id: one; implicitWidth: 100 }",
     {"two.parent = button"},
     {{"[button.children.length, one.width, two.x, two.width]", "[3,100,106,194]"}}},
    {"ImplicitSizeFromTheBackgroundAndInsets",
     "",
     "padding: 4; leftInset: 2; background: Rectangle { implicitWidth: 30; implicitHeight: 20 }",
     {},
     {{"[button.implicitWidth, button.implicitHeight]", "[32,20]"}}},
    {"ImplicitSizeFromThePaddings",
     "",
     "padding: 40; background: Rectangle { implicitWidth: 30; implicitHeight: 20 }",
     {},
     {{"[button.implicitWidth, button.implicitHeight]", "[80,80]"}}},
    {"ThemeChangeOnTheViewRecoloursEveryHandle",
     "",
     threeItems,
     {overTheFirst, "button.Estrel.theme = Estrel.Dark"},
     {{colours, "[#66FFFFFF,#FF767676]"}}},
    {"ThemeChangeOnAnAncestorRecoloursEveryHandle",
     "",
     threeItems,
     {overTheFirst, "press", "app.Estrel.theme = Estrel.Light"},
     {{colours, "[#99000000,#FFCCCCCC]"}}},
    {"ThroughTheControlSetWithTheStyleSelected",
     "",
     threeItems,
     {overTheSecond, "press"},
     {{colours, "[{chromeHigh},{baseMedium}]"}},
     {},
     "VelkSkiv.Controls"},
};

// Adds only the parameter to the shared state checks, since TEST_P needs a fixture that derives
// from WithParamInterface. The body is empty because the work is done by the inherited
// expectState().
class EstrelSplitViewState : public EstrelControlStates,
                             public testing::WithParamInterface<EstrelThemed<EstrelControlState>>
{};

// Runs once for each pair of state and theme, so a failure names the one combination that broke
// and the others still run.
TEST_P(EstrelSplitViewState, ShowsItsHandles)
{
    // Both halves of the parameter go on unchanged; the type name is the only thing here that is
    // particular to this control.
    expectState("SplitView", std::get<0>(GetParam()), std::get<1>(GetParam()));
}

// Pairs each row with both themes, so a new row adds two tests. GoogleTest requires the generated
// names to be unique and made of letters, digits and underscores, which binds the names in the
// table too.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelSplitViewState, estrelInBothThemes(splitViewStates),
                         estrelThemedName<EstrelControlState>);

} // namespace
