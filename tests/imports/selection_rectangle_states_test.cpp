// The Estrel SelectionRectangle over a table view in each state an application brings it to: the handles
// hidden without a selection, on the selection's corners at their size and radius, their colours at rest,
// hovered, pressed and dragged, the drag that moves a corner, the colours taken from the rectangle's attached
// style object, and each handle's own `control`, in both themes; and in each state every binding (the
// handles' too) evaluated natively and by the interpreter alike.

#include <string>
#include <vector>

#include "estrel_control_states.h"

namespace {

// The table of 4 rows by 3 columns of 100 by 40 cells, and the selection rectangle over it (id `button`).
const char *const table = "TableView { id: table; width: 400; height: 200; "
                          "model: TableModel { rowCount: 4; columnCount: 3 } }";
const char *const overTheTable = "width: 400; height: 200; target: table";
// The handles as the template makes them: the top-left one first.
const char *const colours = "[button.children[0].color, button.children[1].color]";
const char *const shown = "[button.active, button.children[0].visible, button.children[1].visible]";
// The cells of rows 1 and 2 in column 1: the handles centred on (100, 40) and (200, 120).
const char *const select = "table.selection.select(1, 1, 2, 1)";
const char *const selected = "[table.selection.top, table.selection.left, table.selection.bottom, "
                             "table.selection.right]";

const std::vector<EstrelControlState> selectionRectangleStates = {
    {"HiddenWithoutASelection", table, overTheTable, {}, {{shown, "[false,false,false]"}}},
    {"AtRestOnTheSelectionsCorners",
     table,
     overTheTable,
     {select},
     {{shown, "[true,true,true]"},
      {colours, "[{accent},{accent}]"},
      {"[button.children[0].implicitWidth, button.children[0].implicitHeight, button.children[0].radius]", "[8,24,4]"},
      {"[button.children[1].implicitWidth, button.children[1].implicitHeight, button.children[1].radius]", "[8,24,4]"},
      {"[button.children[0].x, button.children[0].y, button.children[1].x, button.children[1].y]", "[96,28,196,108]"}}},
    {"HoveredShowsChromeAltLow",
     table,
     overTheTable,
     {select, "pointer 100,40"},
     {{colours, "[{chromeAltLow},{accent}]"}}},
    {"PointerLeavingReturnsToTheAccent",
     table,
     overTheTable,
     {select, "pointer 100,40", "pointer 300,180"},
     {{colours, "[{accent},{accent}]"}}},
    {"PressedWhileHoveredShowsChromeHigh",
     table,
     overTheTable,
     {select, "pointer 200,120", "press"},
     {{colours, "[{accent},{chromeHigh}]"},
      {"[button.children[1].SelectionRectangle.dragging, button.children[0].SelectionRectangle.dragging]",
       "[true,false]"}}},
    {"DraggedMovesTheCornerAndStaysChromeHighOffTheHandle",
     table,
     overTheTable,
     {select, "pointer 200,120", "press", "pointer 350,190"},
     {{selected, "[1,1,3,2]"},
      {"[button.children[1].x, button.children[1].y]", "[296,148]"},
      {colours, "[{accent},{chromeHigh}]"},
      {"button.children[1].SelectionRectangle.dragging", "true"}}},
    {"ReleasedAfterTheDragReturnsToTheAccent",
     table,
     overTheTable,
     {select, "pointer 200,120", "press", "pointer 350,190", "release"},
     {{selected, "[1,1,3,2]"},
      {colours, "[{accent},{accent}]"},
      {"button.children[1].SelectionRectangle.dragging", "false"},
      {shown, "[true,true,true]"}}},
    {"TopLeftDraggedPastTheTableStopsAtTheFirstCell",
     table,
     overTheTable,
     {select, "pointer 100,40", "press", "pointer 5,5"},
     {{selected, "[0,0,2,1]"}, {"[button.children[0].x, button.children[0].y]", "[-4,-12]"}}},
    {"SelectionClearedHidesBothHandles",
     table,
     overTheTable,
     {select, "table.selection.clear()"},
     {{shown, "[false,false,false]"}}},
    {"ActiveAgainShowsTheHandlesInTheirState",
     table,
     overTheTable,
     {select, "pointer 100,40", "table.selection.clear()", select},
     {{shown, "[true,true,true]"}, {colours, "[{chromeAltLow},{accent}]"}}},
    {"AccentOnTheSelectionRectangle",
     table,
     "width: 400; height: 200; target: table; Estrel.accent: \"#FF112233\"",
     {select},
     {{colours, "[#FF112233,#FF112233]"}}},
    {"AccentOfAnAncestorAtRunTime",
     table,
     overTheTable,
     {select, "app.Estrel.accent = Estrel.Red"},
     {{colours, "[#FFE51400,#FFE51400]"}}},
    {"DarkThemeRecoloursTheHoveredLook",
     table,
     overTheTable,
     {select, "pointer 100,40", "app.Estrel.theme = Estrel.Dark"},
     {{colours, "[#FFF2F2F2,{accent}]"}}},
    {"LightThemeRecoloursThePressedLook",
     table,
     overTheTable,
     {select, "pointer 100,40", "press", "button.Estrel.theme = Estrel.Light"},
     {{colours, "[#FFCCCCCC,{accent}]"}}},
    // Inside the handle `control` is its own property: pointed elsewhere, it takes that rectangle's colours
    // and `active`, while the document's root id would still name this one.
    {"HandlesOwnControlShadowsTheRootId",
     "TableView { id: table; width: 400; height: 200; model: TableModel { rowCount: 4; columnCount: 3 } }; "
     "SelectionRectangle { id: other; target: table; Estrel.accent: \"#FF445566\" }",
     overTheTable,
     {select, "button.children[0].control = other"},
     {{colours, "[#FF445566,{accent}]"}, {"button.children[0].control === other", "true"}}},
    {"HandlesAttachedObjectNamesTheRectangle",
     table,
     overTheTable,
     {select},
     {{"[button.children[0].control === button, button.children[1].SelectionRectangle.control === button]",
       "[true,true]"},
      {"[app.SelectionRectangle.control, app.SelectionRectangle.dragging]", "[null,false]"}}},
    {"TargetThatIsNoTableViewIsRefused",
     table,
     "width: 400; height: 200; target: app",
     {select},
     {{shown, "[false,false,false]"}, {"button.target", "null"}},
     {"{at}: target: Item is not a TableView; the target stays as it was"}},
    {"ThroughTheControlSetWithTheStyleSelected",
     table,
     overTheTable,
     {select, "pointer 100,40"},
     {{colours, "[{chromeAltLow},{accent}]"}},
     {},
     "VelkSkiv.Controls"},
};

class EstrelSelectionRectangleState : public EstrelControlStates,
                                      public testing::WithParamInterface<EstrelThemed<EstrelControlState>>
{};

TEST_P(EstrelSelectionRectangleState, ShowsItsLook)
{
    expectState("SelectionRectangle", std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelSelectionRectangleState, estrelInBothThemes(selectionRectangleStates),
                         estrelThemedName<EstrelControlState>);

} // namespace
