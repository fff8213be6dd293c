// The table view: its cells laid out from the model's counts and the cell size, the implicit size of all
// cells, the cell at a position (the nearest at the edges), and the selection of a rectangle of cells, which
// takes its corners in any order and lets go of cells that the model no longer has.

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
    const char *shows;               // [implicitWidth, implicitHeight, rows, columns]
    const char *selected;            // [hasSelection, top, left, bottom, right]
};

void PrintTo(const TableCase &c, std::ostream *out) { *out << c.name; }

const char *const none = "[false,-1,-1,-1,-1]";

const TableCase tableCases[] = {
    {"AllCellsMakeTheImplicitSize", {}, "[200,60,3,4]", none},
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
    EXPECT_EQ(eval("[table.implicitWidth, table.implicitHeight, table.rows, table.columns]"), GetParam().shows);
    EXPECT_EQ(eval("[table.selection.hasSelection, table.selection.top, table.selection.left, "
                   "table.selection.bottom, table.selection.right]"),
              GetParam().selected);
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
    double columnWidth(int column) const override { return column == 0 ? 10 : VelSkivTableView::columnWidth(column); }
};

TEST(TableView, FindsTheCellAtAPositionTheNearestBeyondTheCells)
{
    VelSkivTableModel model;
    model.setRowCount(2);
    model.setColumnCount(3);
    NarrowFirstColumn view;
    view.setModel(&model);
    EXPECT_EQ(view.implicitWidth(), 210);
    EXPECT_EQ(view.columnX(2), 110);
    const std::pair<double, int> columns[] = {{-5, 0}, {0, 0}, {9.5, 0}, {10, 1}, {109, 1}, {110, 2}, {500, 2}};
    for (const auto &[x, column] : columns)
        EXPECT_EQ(view.columnAt(x), column) << x;
    EXPECT_EQ(view.rowAt(39.9), 0);
    EXPECT_EQ(view.rowAt(40), 1);
    EXPECT_EQ(view.rowAt(1e9), 1);

    model.setRowCount(0);
    EXPECT_EQ(view.rowAt(0), -1);
    view.setModel(nullptr);
    EXPECT_EQ(view.columnAt(0), -1);
}

} // namespace
