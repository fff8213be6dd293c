// The Estrel HorizontalHeaderView over a table in each state an application brings it to: its extent from the
// synchronised table and at least 1 across, no cells while it has no size, cells that follow the table's
// columns as they load and scroll, the cell's size rule, the header values the cells show through `textRole`,
// the Label's colour replaced while its fade stays, in both themes; and in each state every binding (the
// cells' too) evaluated natively and by the interpreter alike.

#include <string>
#include <vector>

#include "estrel_control_states.h"
#include "estrel_header_view_states.h"

namespace {

// 20 rows of 10 columns; column 0 is 150 wide, the others 100. The header (id `button`) sits above it.
const char *const table = "TableView { id: table; y: 60; width: 300; height: 200; "
                          "model: TableModel { id: cells; rowCount: 20; columnCount: 10; "
                          "horizontalHeader: [\"Name\", \"Size\"] }; "
                          "delegate: Rectangle { required property int column; "
                          "implicitWidth: column == 0 ? 150 : 100; implicitHeight: 40 } }";
const char *const synced = "syncView: table";
const char *const extent = "[button.implicitWidth, button.implicitHeight, button.contentHeight]";
// The cell of a column, and its label.
#define CELL(n) "button.itemAtCell(0, " #n ")"
#define LABEL(n) CELL(n) ".children[0]"
const char *const texts = "[" LABEL(0) ".text, " LABEL(1) ".text, " LABEL(2) ".text]";
const char *const looks = "[" CELL(0) ".color, " LABEL(0) ".color, " LABEL(0) ".opacity, " LABEL(0) ".linkColor]";
// The height the cells take from their label: its text and the padding of 8 on either side.
#define FROM_THE_LABEL LABEL(0) ".implicitHeight + 16"

std::vector<EstrelControlState> horizontalHeaderStates()
{
    std::vector<EstrelControlState> states =
        estrelCommonHeaderViewStates(table, texts, looks, "[\"Name\",\"Size\",\"2\"]");
    const std::vector<EstrelControlState> own = {
        {"WithoutASyncViewNoWidthAndOneHigh",
         table,
         "",
         {},
         {{extent, "[0,1,0]"}, {"[button.columns, " CELL(0) "]", "[0,null]"}}},
        {"WidthOfTheTableAndHeightOfItsCells",
         table,
         synced,
         {},
         {{"[button.implicitWidth, button.width, button.implicitHeight === " FROM_THE_LABEL "]", "[300,300,true]"},
          {"button.contentHeight === button.implicitHeight", "true"}}},
        {"NoCellsWhileTheTableHasNoWidth",
         "TableView { id: table; width: 0; height: 200; model: TableModel { rowCount: 3; columnCount: 3 } }",
         synced,
         {},
         {{extent, "[0,1,0]"}, {CELL(0), "null"}}},
        {"CellsTakeTheTablesColumns",
         table,
         synced,
         {},
         {{"[" CELL(0) ".x, " CELL(0) ".width, " CELL(1) ".x, " CELL(1) ".width, " CELL(2) ".x, " CELL(3) "]",
           "[0,150,150,100,250,null]"},
          {"button.contentWidth === table.contentWidth", "true"}}},
        {"CellsFollowTheTableAsItScrolls",
         table,
         synced,
         {"table.contentX = 200"},
         {{"[button.contentX, " CELL(0) ", " CELL(1) ".x, " CELL(4) ".x, " CELL(5) "]", "[200,null,150,450,null]"},
          {"[" LABEL(4) ".text, " LABEL(4) ".width]", "[\"4\",100]"}}},
        {"CellsFollowTheTableAsItsColumnsLoad",
         table,
         synced,
         {"table.contentX = 700"},
         {{"[button.contentX, " CELL(7) ".x === table.itemAtCell(0, 7).x, " CELL(7) ".width, " CELL(
               9) ".x === table.itemAtCell(0, 9).x]",
           "[700,true,100,true]"}}},
        {"CellSizeFromItsLabel",
         table,
         synced,
         {},
         {{"[" CELL(0) ".implicitWidth === " LABEL(0) ".implicitWidth + 16, " CELL(
               0) ".implicitHeight === " FROM_THE_LABEL ", " CELL(0) ".height === button.height]",
           "[true,true,true]"},
          {"[" LABEL(0) ".width === " CELL(0) ".width, " LABEL(0) ".height === " CELL(0) ".height]", "[true,true]"},
          {"[" LABEL(0) ".horizontalAlignment === Text.AlignHCenter, " LABEL(
               0) ".verticalAlignment === Text.AlignVCenter]",
           "[true,true]"}}},
        {"CellsAsHighAsAHeaderSetHigher",
         table,
         "syncView: table; height: 50",
         {},
         {{"[" CELL(0) ".implicitHeight, " CELL(0) ".height, " CELL(1) ".height, button.contentHeight]",
           "[50,50,50,50]"}}},
        {"HeaderValuesOrTheColumnsNumber",
         table,
         synced,
         {},
         {{texts, "[\"Name\",\"Size\",\"2\"]"},
          {"[" CELL(0) ".model.display, " CELL(2) ".model.display]", "[\"Name\",2]"}}},
        {"HeaderValuesChangedWhileShown",
         table,
         synced,
         {"cells.horizontalHeader = [\"Id\"]"},
         {{texts, "[\"Id\",\"1\",\"2\"]"}}},
        {"ColumnsGoneWhileTheirCellsShow",
         table,
         synced,
         {"cells.columnCount = 1"},
         {{"[button.columns, " CELL(1) ", " CELL(0) ".width, button.contentWidth]", "[1,null,150,150]"}}},
        {"RowsChangingLeaveTheColumns",
         table,
         synced,
         {"cells.rowCount = 0", "cells.rowCount = 5"},
         {{"[button.rows, button.columns, " LABEL(1) ".text]", "[1,10,\"Size\"]"}}},
        {"TableWithoutAModel",
         table,
         synced,
         {"table.model = null"},
         {{"[button.columns, " CELL(0) ", button.contentWidth]", "[0,null,0]"}}},
    };
    states.insert(states.end(), own.begin(), own.end());
    return states;
}

class EstrelHorizontalHeaderViewState : public EstrelControlStates,
                                        public testing::WithParamInterface<EstrelThemed<EstrelControlState>>
{};

TEST_P(EstrelHorizontalHeaderViewState, ShowsItsLook)
{
    expectState("HorizontalHeaderView", std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelHorizontalHeaderViewState, estrelInBothThemes(horizontalHeaderStates()),
                         estrelThemedName<EstrelControlState>);

class EstrelHorizontalHeaderViewTable : public EstrelControlStates
{};

// The table goes while the header shows its columns: the header keeps what it shows and nothing breaks.
TEST_F(EstrelHorizontalHeaderViewTable, ASyncViewThatIsDestroyedIsNoLongerFollowed)
{
    ASSERT_TRUE(loadState("HorizontalHeaderView", {"", table, synced}, EstrelTheme::Light))
        << testing::PrintToString(errors());
    act("table.contentX = 100");
    EXPECT_EQ(eval("[button.contentX, " LABEL(1) ".text]"), "[100,\"Size\"]");
    delete object("table");
    VelSkivItem::flushPolish();
    EXPECT_EQ(eval("[button.syncView, button.implicitWidth, button.columns]"), "[null,0,0]");
    act("button.width = 200");
    EXPECT_EQ(eval(CELL(0)), "null");
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

} // namespace
