// The Estrel Drawer in each state an application brings it to: in the window's overlay wherever it is
// declared, the padding and the line on the side facing the window for each edge, its fill, line and dimmer in
// both themes, and how a drag from its edge of the window opens it, a drag back or a press outside closes it;
// in each state every binding evaluated natively and by the interpreter alike.

#include <vector>

#include "estrel_popup_states.h"

namespace {

// With no edge set, the drawer is at the left. The line's padding of 1 makes it 201 wide, which
// the drags are measured against. The id lets steps aim at the panel itself, as in the drag back
// from 190 to 20.
const char *const panel = "Rectangle { id: panel; implicitWidth: 200; implicitHeight: 100 }";
// The order here is top, left, right, bottom. The single 1 marks the side facing the window:
// "[0,0,1,0]" is the right side, for a drawer at the left edge.
const char *const paddings = "[button.topPadding, button.leftPadding, button.rightPadding, button.bottomPadding]";
// The line is the background's first child. In a drawer 201 wide at the left edge it takes the
// last unit, "[200,0,1,300]".
const char *const line = "[button.background.children[0].x, button.background.children[0].y, "
                         "button.background.children[0].width, button.background.children[0].height]";
// The window is 400 by 300, and a drawer fills it along its edge. At the right edge it starts at
// 400 - 201 = 199, at the bottom edge at 300 - 101 = 199.
const char *const placed = "[button.popupItem.x, button.popupItem.y, button.popupItem.width, button.popupItem.height]";
// The position runs from 0 to 1. A drawer is visible as soon as it moves but opened only once its
// enter transition has finished, hence "[0.5,true,false]" halfway.
const char *const shown = "[button.position, button.visible, button.opened]";

// At velocity 5 the slide takes 200 ms, so "advance 100" stops halfway and "advance 1000" is well
// past the end. A drag counts from where it was pressed: from 5 to 105 is 100 of 201, just under
// 0.5. Released after 200 it opens, after 50 it closes. The tap counter shows who got a press: 1
// with the drawer closed, 0 when the press outside only closes the open, modal drawer.
const std::vector<EstrelControlState> drawerStates = {
    {"InTheOverlayWhereverItIsDeclared",
     "",
     "",
     {},
     {{"[button.parent === anchor.overlay, button.visible, button.modal]", "[true,false,true]"}}},
    {"AtTheLeftEdgeItsLineIsOnTheRight",
     "",
     "edge: Velk.LeftEdge; Rectangle { implicitWidth: 200; implicitHeight: 100 }",
     {"button.open()", "advance 1000"},
     {{paddings, "[0,0,1,0]"},
      {placed, "[0,0,201,300]"},
      {line, "[200,0,1,300]"},
      {"button.background.children[0].horizontal", "true"}}},
    {"AtTheRightEdgeItsLineIsOnTheLeft",
     "",
     "edge: Velk.RightEdge; Rectangle { implicitWidth: 200; implicitHeight: 100 }",
     {"button.open()", "advance 1000"},
     {{paddings, "[0,1,0,0]"}, {placed, "[199,0,201,300]"}, {line, "[0,0,1,300]"}}},
    {"AtTheTopEdgeItsLineIsAtTheBottom",
     "",
     "edge: Velk.TopEdge; Rectangle { implicitWidth: 200; implicitHeight: 100 }",
     {"button.open()", "advance 1000"},
     {{paddings, "[0,0,0,1]"},
      {placed, "[0,0,400,101]"},
      {line, "[0,100,400,1]"},
      {"button.background.children[0].horizontal", "false"}}},
    {"AtTheBottomEdgeItsLineIsAtTheTop",
     "",
     "edge: Velk.BottomEdge; Rectangle { implicitWidth: 200; implicitHeight: 100 }",
     {"button.open()", "advance 1000"},
     {{paddings, "[1,0,0,0]"}, {placed, "[0,199,400,101]"}, {line, "[0,0,400,1]"}}},
    {"MovedFromTheLeftToTheTopEdge",
     "",
     "Rectangle { implicitWidth: 200; implicitHeight: 100 }",
     {"button.open()", "advance 1000", "button.edge = Velk.TopEdge"},
     {{paddings, "[0,0,0,1]"}, {placed, "[0,0,400,101]"}, {line, "[0,100,400,1]"}}},
    {"EmptyAtTheLeftEdge", "", "", {}, {{"[button.implicitWidth, button.implicitHeight]", "[1,0]"}}},
    {"EmptyAtTheTopEdge", "", "edge: Velk.TopEdge", {}, {{"[button.implicitWidth, button.implicitHeight]", "[0,1]"}}},
    {"ItsFillLineAndDimmer",
     "",
     "",
     {"button.open()", "advance 1000"},
     {{"button.background.color", "{chromeMediumLow}"},
      {"button.background.children[0].color", "{chromeHigh}"},
      {"[anchor.overlay.children.length, anchor.overlay.children[0].color]", "[2,{baseLow}]"}}},
    {"AThemeChangeRecoloursItWhileOpen",
     "",
     "",
     {"button.open()", "advance 1000", "app.Estrel.theme = Estrel.Dark"},
     {{"[button.background.color, button.background.children[0].color, anchor.overlay.children[0].color]",
       "[#FF2B2B2B,#FF767676,#33FFFFFF]"}}},
    {"ItsTransitionsSlideItAtVelocityFive",
     "",
     "",
     {"button.open()", "advance 100"},
     {{shown, "[0.5,true,false]"},
      {"[button.enter.animations[0].velocity, button.exit.animations[0].velocity]", "[5,5]"}}},
    {"OpenOnceItsEnterHasRun", "", panel, {"button.open()", "advance 200"}, {{shown, "[1,true,true]"}}},
    {"ADragFromItsEdgePullsItOut",
     "",
     panel,
     {"pointer app 5,150", "press app", "pointer app 105,150"},
     {{"[button.visible, button.opened, button.position > 0.49, button.position < 0.5]", "[true,false,true,true]"},
      {"button.popupItem.x + button.popupItem.width", "100"}}},
    {"ADragMoreThanHalfOutOpensIt",
     "",
     panel,
     {"pointer app 5,150", "press app", "pointer app 205,150", "release", "advance 1000"},
     {{shown, "[1,true,true]"}, {placed, "[0,0,201,300]"}}},
    {"ADragLessThanHalfOutClosesIt",
     "",
     panel,
     {"pointer app 5,150", "press app", "pointer app 55,150", "release", "advance 1000"},
     {{shown, "[0,false,false]"}, {"anchor.overlay.children.length", "0"}}},
    {"APressAwayFromItsEdgeLeavesItClosed",
     "",
     panel,
     {"press other", "release other"},
     {{shown, "[0,false,false]"}, {"other.taps", "1"}}},
    {"ADragBackClosesIt",
     "",
     panel,
     {"button.open()", "advance 1000", "pointer panel 190,50", "press panel", "pointer app 20,50", "release panel",
      "advance 1000"},
     {{shown, "[0,false,false]"}}},
    {"APressOutsideClosesIt",
     "",
     panel,
     {"button.open()", "advance 1000", "press other", "release other", "advance 1000"},
     {{shown, "[0,false,false]"}, {"other.taps", "0"}}},
    {"ARefusedEdgeKeepsItsEdge",
     "",
     "",
     {"button.edge = 3"},
     {{"button.edge", "2"}},
     {"{at}: edge: 3 is not an edge; it stays 2"}},
};

// A suite of its own keeps these rows apart from those of other popups on the same base.
class EstrelDrawerState : public EstrelPopupStates
{};

TEST_P(EstrelDrawerState, ShowsItsLook) { expectPopup("Drawer"); }

// The edge and drag rows do not depend on colour, yet they run in both themes like the others.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelDrawerState, estrelInBothThemes(drawerStates),
                         estrelThemedName<EstrelControlState>);

} // namespace
