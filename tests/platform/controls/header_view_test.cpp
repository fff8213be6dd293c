// The header view templates: until a model is assigned each shows the header of its sync view's model along
// its own axis (the header values, else the sections' numbers), following that model as it changes, is
// replaced or goes; an assigned model stays; `textRole` starts at `display`.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../skiv/document_fixture.h"

namespace {

constexpr std::string_view headersDocument = R"(import VelkSkiv
import VelkSkiv.Templates as T
Item {
    TableView {
        id: table
        width: 300; height: 200
        model: TableModel { id: cells; rowCount: 4; columnCount: 3; horizontalHeader: ["Name"]; verticalHeader: ["First"] }
    }
    TableModel { id: other; rowCount: 2; columnCount: 5 }
    T.HorizontalHeaderView { id: columns; syncView: table }
    T.VerticalHeaderView { id: rows; syncView: table }
}
)";

struct HeaderCase
{
    const char *name;
    std::vector<const char *> steps; // script
    std::vector<std::pair<const char *, const char *>> expected;
};

void PrintTo(const HeaderCase &c, std::ostream *out) { *out << c.name; }

const char *const shapes = "[columns.rows, columns.columns, rows.rows, rows.columns]";

const HeaderCase headerCases[] = {
    {"HeaderOfTheSyncViewsModel",
     {},
     {{shapes, "[1,3,4,1]"},
      {"[columns.syncDirection, rows.syncDirection, columns.textRole, rows.textRole]", "[1,2,\"display\",\"display\"]"},
      {"[columns.model === table.model, columns.model === rows.model]", "[false,false]"}}},
    {"FollowsTheModelsShape", {"cells.columnCount = 6", "cells.rowCount = 0"}, {{shapes, "[1,6,0,0]"}}},
    {"FollowsAnotherModelOfTheSyncView", {"table.model = other"}, {{shapes, "[1,5,2,1]"}}},
    {"AnAssignedModelStays",
     {"columns.model = other", "table.model = null"},
     {{"[columns.model === other, columns.rows, columns.columns, rows.rows]", "[true,2,5,0]"}}},
    {"WithoutASyncViewNoCells", {"columns.syncView = null", "rows.syncView = null"}, {{shapes, "[0,0,0,0]"}}},
};

class HeaderViewTemplates : public SkivDocument, public testing::WithParamInterface<HeaderCase>
{};

TEST_P(HeaderViewTemplates, ShowTheirSyncViewsHeader)
{
    ASSERT_TRUE(load(headersDocument)) << testing::PrintToString(errors());
    for (const char *step : GetParam().steps)
        EXPECT_THAT(eval(step), testing::Not(testing::StartsWith("error: "))) << step;
    for (const auto &[expression, value] : GetParam().expected)
        EXPECT_EQ(eval(expression), value) << expression;
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Controls, HeaderViewTemplates, testing::ValuesIn(headerCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SkivDocument, AHeaderWhoseTablesModelIsDestroyedHasNoCells)
{
    ASSERT_TRUE(load(headersDocument)) << testing::PrintToString(errors());
    delete object("cells");
    EXPECT_EQ(eval(shapes), "[0,0,0,0]");
    EXPECT_EQ(eval("[table.rows, table.columns, columns.model !== null]"), "[0,0,true]");
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

} // namespace
