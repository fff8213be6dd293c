// The table view: its cells laid out from the model's counts and the cell size, the content size of all
// cells, the cell at a position (the nearest at the edges), and the selection of a rectangle of cells, which
// takes its corners in any order and lets go of cells that the model no longer has; the delegate's cells made
// for the cells in view with their values, sized from their implicit sizes, reused as the view scrolls, none
// at size 0, and a view that follows another's columns and position, also once that one is gone.

#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/skiv/table_model.h>
#include <velk/skiv/table_selection.h>
#include <velk/skiv/table_view.h>

#include "document_fixture.h"

namespace {

// No delegate and no size are given, so these cases concern counts, content size and selection: 4
// columns of 50 make 200, 3 rows of 20 make 60.
constexpr std::string_view tableDocument = R"(import VelkSkiv
TableView {
    id: table
    cellWidth: 50; cellHeight: 20
    model: TableModel { id: cells; rowCount: 3; columnCount: 4 }
}
)";

struct TableCase
{
    const char *name;
    std::vector<const char *> steps; // script
    const char *shows;               // [contentWidth, contentHeight, rows, columns]
    const char *selected;            // [hasSelection, top, left, bottom, right]
};

void PrintTo(const TableCase &c, std::ostream *out) { *out << c.name; }

// What the selection reads while nothing is selected: the edges are -1 and not 0, which would be a
// real cell.
const char *const none = "[false,-1,-1,-1,-1]";

// select() takes row, column, row, column: corners (2, 3) and (1, 0) become top 1, left 0, bottom
// 2, right 3. A corner below zero also drops the selection made before it. A negative count reads
// as 0 and leaves the other direction alone, so the content is 0 by 60. When the model shrinks to
// 2 rows, a selection of rows 0 to 1 stays, while one of rows 0 to 2 is cleared whole rather than
// cut to the rows left.
const TableCase tableCases[] = {
    {"AllCellsMakeTheContentSize", {}, "[200,60,3,4]", none},
    {"CellSizeChanged", {"table.cellWidth = 10", "table.cellHeight = 5"}, "[40,15,3,4]", none},
    {"ModelGrows", {"cells.rowCount = 5"}, "[200,100,5,4]", none},
    {"NegativeCountIsNone", {"cells.columnCount = -2"}, "[0,60,3,0]", none},
    {"NoModelNoCells", {"table.model = null"}, "[0,0,0,0]", none},
    {"SelectedInAnyOrderOfCorners", {"table.selection.select(2, 3, 1, 0)"}, "[200,60,3,4]", "[true,1,0,2,3]"},
    {"OneCell", {"table.selection.select(1, 1, 1, 1)"}, "[200,60,3,4]", "[true,1,1,1,1]"},
    {"CornerBelowZeroSelectsNothing",
     {"table.selection.select(1, 1, 2, 2)", "table.selection.select(-1, 0, 1, 1)"},
     "[200,60,3,4]",
     none},
    {"Cleared", {"table.selection.select(0, 0, 1, 1)", "table.selection.clear()"}, "[200,60,3,4]", none},
    {"ShrinkingKeepsASelectionStillThere",
     {"table.selection.select(0, 0, 1, 1)", "cells.rowCount = 2"},
     "[200,40,2,4]",
     "[true,0,0,1,1]"},
    {"ShrinkingPastTheSelectionClearsIt",
     {"table.selection.select(0, 0, 2, 1)", "cells.rowCount = 2"},
     "[200,40,2,4]",
     none},
    {"OtherModelClearsIt", {"table.selection.select(0, 0, 1, 1)", "table.model = null"}, "[0,0,0,0]", none},
};

class TableViewLayout : public SkivDocument, public testing::WithParamInterface<TableCase>
{};

TEST_P(TableViewLayout, LaysOutAndSelectsItsCells)
{
    ASSERT_TRUE(load(tableDocument)) << testing::PrintToString(errors());
    for (const char *step : GetParam().steps)
        EXPECT_THAT(eval(step), testing::Not(testing::StartsWith("error: "))) << step;
    EXPECT_EQ(eval("[table.contentWidth, table.contentHeight, table.rows, table.columns]"), GetParam().shows);
    EXPECT_EQ(eval("[table.selection.hasSelection, table.selection.top, table.selection.left, "
                   "table.selection.bottom, table.selection.right]"),
              GetParam().selected);
    // The log must stay empty too, so a warning fails the case even when the values are right.
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Skiv, TableViewLayout, testing::ValuesIn(tableCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SkivDocument, TableSelectionIsTheViewsOwn)
{
    EXPECT_FALSE(load("import VelkSkiv\nTableSelection {}\n"));
    EXPECT_THAT(testing::PrintToString(errors()), testing::HasSubstr("TableSelection is the selection of a TableView"));
}

// A view whose cells are not all alike (a header synchronised with a table, say) tells it through its sizes.
class NarrowFirstColumn : public VelSkivTableView
{
public:
    // Column 0 is 10 wide and the others keep the base width, 100 here. The view has to ask this
    // method for its positions, as multiplying one width by the column number would give other
    // results.
    double columnWidth(int column) const override { return column == 0 ? 10 : VelSkivTableView::columnWidth(column); }
};

TEST(TableView, FindsTheCellAtAPositionTheNearestBeyondTheCells)
{
    VelSkivTableModel model;
    model.setRowCount(2);
    model.setColumnCount(3);
    NarrowFirstColumn view;
    view.setModel(&model);
    EXPECT_EQ(view.contentWidth(), 210);
    EXPECT_EQ(view.columnX(2), 110);
    // A column owns its left edge and not its right one: 9.5 is in column 0, 10 in column 1. The
    // columns span 0 to 210, so -5 goes to the first and 500 to the last.
    const std::pair<double, int> columns[] = {{-5, 0}, {0, 0}, {9.5, 0}, {10, 1}, {109, 1}, {110, 2}, {500, 2}};
    for (const auto &[x, column] : columns)
        EXPECT_EQ(view.columnAt(x), column) << x;
    // Rows are 40 high by default, so 40 begins row 1; 1e9 lies far past the end at 80 and still
    // gives the last row.
    EXPECT_EQ(view.rowAt(39.9), 0);
    EXPECT_EQ(view.rowAt(40), 1);
    EXPECT_EQ(view.rowAt(1e9), 1);

    model.setRowCount(0);
    // With no rows there is no nearest one either, hence -1; the same holds for columns once the
    // model is taken away.
    EXPECT_EQ(view.rowAt(0), -1);
    view.setModel(nullptr);
    EXPECT_EQ(view.columnAt(0), -1);
}

} // namespace

// --- cells ---

// 30 rows of 20 columns, 50 by 20 but column 1 80 wide (those not yet in view count the average); the view
// shows 120 by 50 of them, and a follower synchronised along the columns sits below it.
constexpr std::string_view cellsDocument = R"(import VelkSkiv
Item {
    TableView {
        id: table
        width: 120; height: 50
        model: TableModel {
            id: cells
            rowCount: 30; columnCount: 20
        }
        delegate: Rectangle {
            required property var model
            required property int row
            required property int column
            required property real index
            implicitWidth: column == 1 ? 80 : 50
            implicitHeight: 20
        }
    }
    TableView {
        id: follower
        y: 60; width: 120; height: 30
        syncView: table
        syncDirection: TableView.Horizontal
        model: TableModel { rowCount: 1; columnCount: 20 }
        delegate: Rectangle { implicitWidth: 10; implicitHeight: 25 }
    }
}
)";

struct CellCase
{
    const char *name;
    std::vector<const char *> steps; // script
    std::vector<std::pair<const char *, const char *>> expected;
};

void PrintTo(const CellCase &c, std::ostream *out) { *out << c.name; }

const char *const cell12 = "[table.itemAtCell(1, 2).model.display, table.itemAtCell(1, 2).row, "
                           "table.itemAtCell(1, 2).column, table.itemAtCell(1, 2).index, table.itemAtCell(1, 2).x, "
                           "table.itemAtCell(1, 2).y, table.itemAtCell(1, 2).width, table.itemAtCell(1, 2).height]";
// Cells just inside the view and just past it: row 2 starts at 40, within the height of 50, and
// row 3 at 60; column 1 starts at 50, within the width of 120, and column 2 at 130.
const char *const inView = "[table.itemAtCell(0, 0) != null, table.itemAtCell(2, 1) != null, "
                           "table.itemAtCell(0, 2) != null, table.itemAtCell(3, 0) != null]";

// Unscrolled, columns 0 and 1 show, 50 and 80 wide: their average 65 times 20 columns gives 1300.
// At contentX 100 and contentY 200 the view covers columns 1 to 3 and rows 10 to 12, so 9 items
// are expected, with none left from before. At contentX 70 the follower spans 70 to 190: column 0
// ends at 50 and is out, column 3 starts at 180 and is in. It takes the table's column widths, 80
// and not its delegate's 10, but keeps its own row height of 25.
const CellCase cellCases[] = {
    {"CellsInViewWithTheirValuesAndGeometry",
     {},
     {{inView, "[true,true,false,false]"},
      {"[table.contentWidth, table.contentHeight, table.columnWidth(1), table.rowHeight(1)]", "[1300,600,80,20]"},
      {"[table.itemAtCell(0, 1).model.display, table.itemAtCell(0, 1).width, table.itemAtCell(2, 1).x]",
       "[undefined,80,50]"}}},
    {"ScrollingReusesTheCells",
     {"table.contentX = 100", "table.contentY = 200"},
     {{"[table.itemAtCell(0, 0), table.itemAtCell(10, 1).row, table.itemAtCell(10, 2).column]", "[null,10,2]"},
      {"table.contentItem.children.length", "9"}}},
    {"ValuesFollowTheModel",
     {"table.contentX = 60", "cells.rows = [[1, 2, 3], [4, 5, \"f\"]]"},
     {{cell12, "[\"f\",1,2,5,130,20,50,20]"}, {"[table.rows, table.columns]", "[2,3]"}}},
    {"NoCellsAtSizeZero",
     {"table.height = 0"},
     {{inView, "[false,false,false,false]"}, {"[follower.itemAtCell(0, 0) != null]", "[true]"}}},
    {"RowsGoneWhileTheirCellsShow",
     {"cells.rowCount = 1"},
     {{inView, "[true,false,false,false]"}, {"table.contentHeight", "20"}}},
    {"FollowerTakesTheColumnsAndTheirPosition",
     {"table.contentX = 70"},
     {{"[follower.contentX, follower.columnWidth(1), follower.itemAtCell(0, 1).width, follower.contentHeight]",
       "[70,80,80,25]"},
      {"[follower.itemAtCell(0, 0) != null, follower.itemAtCell(0, 3) != null]", "[false,true]"}}},
};

class TableViewCells : public SkivDocument, public testing::WithParamInterface<CellCase>
{};

TEST_P(TableViewCells, ShowsTheCellsInView)
{
    ASSERT_TRUE(load(cellsDocument)) << testing::PrintToString(errors());
    for (const char *step : GetParam().steps) {
        EXPECT_THAT(eval(step), testing::Not(testing::StartsWith("error: "))) << step;
        // Cells are laid out when polish runs, so it is flushed after a step and the next one
        // starts from settled cells. A case without steps gets no flush here, so loading alone
        // must have made its cells.
        VelSkivItem::flushPolish();
    }
    for (const auto &[expression, value] : GetParam().expected)
        EXPECT_EQ(eval(expression), value) << expression;
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Skiv, TableViewCells, testing::ValuesIn(cellCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SkivDocument, ATableViewWhoseSyncViewIsDestroyedStopsFollowingIt)
{
    ASSERT_TRUE(load(cellsDocument)) << testing::PrintToString(errors());
    // There is no flush before the deletion, so the follower must have taken this position without
    // waiting for one.
    eval("table.contentX = 70");
    delete object("table");
    VelSkivItem::flushPolish();
    // The follower keeps the position it had, but its columns fall back to its own delegate's
    // width of 10; 20 of them make 200, so 70 is still in range for a view 120 wide.
    EXPECT_EQ(eval("[follower.syncView, follower.contentX, follower.columnWidth(1)]"), "[null,70,10]");
    EXPECT_EQ(eval("follower.contentX = 0"), "0");
    VelSkivItem::flushPolish();
    EXPECT_EQ(eval("[follower.itemAtCell(0, 0).width, follower.itemAtCell(0, 1).width]"), "[10,10]");
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

TEST_F(SkivDocument, ATableViewRefusesToFollowAViewThatFollowsIt)
{
    ASSERT_TRUE(load(cellsDocument)) << testing::PrintToString(errors());
    // First a view following itself, then a ring of two, since follower already follows table.
    for (const char *ring : {"table.syncView = table", "table.syncView = follower"}) {
        eval(ring);
        EXPECT_EQ(eval("[table.syncView, follower.syncView === table]"), "[null,true]") << ring;
        // Exactly one message per attempt; the log is cleared afterwards so that the second
        // attempt is judged on its own.
        EXPECT_THAT(log.messages(), testing::ElementsAre(testing::HasSubstr(
                                        "syncView: that TableView follows this one; the value stays")));
        log.clear();
    }
}
