// The Estrel VerticalHeaderView beside a table in each state an application brings it to: its extent from the
// synchronised table and at least 1 across, no cells while it has no size, cells that follow the table's rows
// as they load and scroll, the cell's size rule, the header values the cells show through `textRole`, the
// Label's colour replaced while its fade stays, in both themes; and in each state every binding (the cells'
// too) evaluated natively and by the interpreter alike.

#include <string>
#include <vector>

#include "estrel_control_states.h"
#include "estrel_header_view_states.h"

namespace {

// 30 rows of 4 columns; row 0 is 60 high, the others 40. The header (id `button`) sits beside it.
const char *const table = "TableView { id: table; x: 80; width: 300; height: 200; "
                          "model: TableModel { id: cells; rowCount: 30; columnCount: 4; "
                          "verticalHeader: [\"First\", \"Second\"] }; "
                          "delegate: Rectangle { required property int row; "
                          "implicitWidth: 100; implicitHeight: row == 0 ? 60 : 40 } }";
const char *const synced = "syncView: table";
const char *const extent = "[button.implicitWidth, button.implicitHeight, button.contentWidth]";
// The cell of a row, and its label.
#define CELL(n) "button.itemAtCell(" #n ", 0)"
#define LABEL(n) CELL(n) ".children[0]"
const char *const texts = "[" LABEL(0) ".text, " LABEL(1) ".text, " LABEL(2) ".text]";
const char *const looks = "[" CELL(0) ".color, " LABEL(0) ".color, " LABEL(0) ".opacity, " LABEL(0) ".linkColor]";
// The width the cells take from their widest label, "Second": its text and the padding of 8 on either side.
#define FROM_THE_LABEL LABEL(1) ".implicitWidth + 16"

std::vector<EstrelControlState> verticalHeaderStates()
{
    std::vector<EstrelControlState> states =
        estrelCommonHeaderViewStates(table, texts, looks, "[\"First\",\"Second\",\"2\"]");
    const std::vector<EstrelControlState> own = {
        {"WithoutASyncViewOneWideAndNoHeight",
         table,
         "",
         {},
         {{extent, "[1,0,0]"}, {"[button.rows, " CELL(0) "]", "[0,null]"}}},
        {"HeightOfTheTableAndWidthOfItsCells",
         table,
         synced,
         {},
         {{"[button.implicitHeight, button.height, button.implicitWidth === " FROM_THE_LABEL "]", "[200,200,true]"},
          {"button.contentWidth === button.implicitWidth", "true"}}},
        {"NoCellsWhileTheTableHasNoHeight",
         "TableView { id: table; width: 200; height: 0; model: TableModel { rowCount: 3; columnCount: 3 } }",
         synced,
         {},
         {{extent, "[1,0,0]"}, {CELL(0), "null"}}},
        {"CellsTakeTheTablesRows",
         table,
         synced,
         {},
         {{"[" CELL(0) ".y, " CELL(0) ".height, " CELL(1) ".y, " CELL(1) ".height, " CELL(4) ".y, " CELL(5) "]",
           "[0,60,60,40,180,null]"},
          {"button.contentHeight === table.contentHeight", "true"}}},
        {"CellsFollowTheTableAsItScrolls",
         table,
         synced,
         {"table.contentY = 120"},
         {{"[button.contentY, " CELL(1) ", " CELL(2) ".y, " CELL(7) ".y, " CELL(8) "]", "[120,null,100,300,null]"},
          {"[" LABEL(7) ".text, " LABEL(7) ".height]", "[\"7\",40]"}}},
        {"CellsFollowTheTableAsItsRowsLoad",
         table,
         synced,
         {"table.contentY = 700"},
         {{"[button.contentY, " CELL(18) ".y === table.itemAtCell(18, 0).y, " CELL(18) ".height, " CELL(
               20) ".y === table.itemAtCell(20, 0).y]",
           "[700,true,40,true]"}}},
        {"CellSizeFromItsLabel",
         table,
         synced,
         {},
         {{"[" CELL(1) ".implicitHeight === " LABEL(1) ".implicitHeight + 16, " CELL(
               1) ".implicitWidth === " FROM_THE_LABEL
                  ", " CELL(0) ".width === " CELL(1) ".implicitWidth, " CELL(0) ".width === button.width]",
           "[true,true,true,true]"},
          {"[" LABEL(0) ".width === " CELL(0) ".width, " LABEL(0) ".height === " CELL(0) ".height]", "[true,true]"},
          {"[" LABEL(0) ".horizontalAlignment === Text.AlignHCenter, " LABEL(
               0) ".verticalAlignment === Text.AlignVCenter]",
           "[true,true]"}}},
        {"CellsAsWideAsAHeaderSetWider",
         table,
         "syncView: table; width: 90",
         {},
         {{"[" CELL(0) ".implicitWidth, " CELL(0) ".width, " CELL(1) ".width, button.contentWidth]", "[90,90,90,90]"}}},
        {"HeaderValuesOrTheRowsNumber",
         table,
         synced,
         {},
         {{texts, "[\"First\",\"Second\",\"2\"]"},
          {"[" CELL(0) ".model.display, " CELL(2) ".model.display]", "[\"First\",2]"}}},
        {"HeaderValuesChangedWhileShown",
         table,
         synced,
         {"cells.verticalHeader = [\"One\"]"},
         {{texts, "[\"One\",\"1\",\"2\"]"}}},
        {"RowsGoneWhileTheirCellsShow",
         table,
         synced,
         {"cells.rowCount = 1"},
         {{"[button.rows, " CELL(1) ", " CELL(0) ".height, button.contentHeight]", "[1,null,60,60]"}}},
        {"RowsComingBackWhileShown",
         table,
         synced,
         {"cells.rowCount = 0", "cells.rowCount = 5"},
         {{"[button.rows, button.columns, " LABEL(1) ".text, " CELL(4) ".y]", "[5,1,\"Second\",180]"}}},
        {"TableWithoutAModel",
         table,
         synced,
         {"table.model = null"},
         {{"[button.rows, " CELL(0) ", button.contentHeight]", "[0,null,0]"}}},
    };
    states.insert(states.end(), own.begin(), own.end());
    return states;
}

class EstrelVerticalHeaderViewState : public EstrelControlStates,
                                      public testing::WithParamInterface<EstrelThemed<EstrelControlState>>
{};

TEST_P(EstrelVerticalHeaderViewState, ShowsItsLook)
{
    expectState("VerticalHeaderView", std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelVerticalHeaderViewState, estrelInBothThemes(verticalHeaderStates()),
                         estrelThemedName<EstrelControlState>);

class EstrelVerticalHeaderViewTable : public EstrelControlStates
{};

// The table goes while the header shows its rows: the header keeps what it shows and nothing breaks.
TEST_F(EstrelVerticalHeaderViewTable, ASyncViewThatIsDestroyedIsNoLongerFollowed)
{
    ASSERT_TRUE(loadState("VerticalHeaderView", {"", table, synced}, EstrelTheme::Light))
        << testing::PrintToString(errors());
    act("table.contentY = 100");
    EXPECT_EQ(eval("[button.contentY, " LABEL(3) ".text]"), "[100,\"3\"]");
    delete object("table");
    VelSkivItem::flushPolish();
    EXPECT_EQ(eval("[button.syncView, button.implicitHeight, button.rows]"), "[null,0,0]");
    act("button.height = 200");
    EXPECT_EQ(eval(CELL(0)), "null");
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

} // namespace
