// The selection rectangle template: one handle item made from each handle component, as its own child, with
// the handle's attached object naming the rectangle; a component replaced makes the handle anew; a
// component that makes no item and a target that is no table view are refused with a warning.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/controls/selection_rectangle.h>

#include "../skiv/document_fixture.h"

namespace {

constexpr std::string_view rectangleDocument = R"(import VelkSkiv
import VelkSkiv.Templates as T
Item {
    TableView { id: table; model: TableModel { rowCount: 2; columnCount: 2 } }
    T.SelectionRectangle {
        id: rectangle
        target: table
        topLeftHandle: Component { Rectangle { property Item owner: T.SelectionRectangle.control } }
        bottomRightHandle: big
        Component { id: big; Rectangle { width: 30; property bool dragged: T.SelectionRectangle.dragging } }
        Component { id: nothing; State {} }
    }
}
)";

class SelectionRectangleTemplate : public SkivDocument
{
protected:
    VelSkivSelectionRectangle *rectangle() const
    {
        return velobject_cast<VelSkivSelectionRectangle>(object("rectangle"));
    }
};

TEST_F(SelectionRectangleTemplate, MakesAHandleFromEachComponent)
{
    ASSERT_TRUE(load(rectangleDocument)) << testing::PrintToString(errors());
    VelSkivItem *topLeft = rectangle()->handle(VelSkivSelectionRectangle::TopLeft);
    VelSkivItem *bottomRight = rectangle()->handle(VelSkivSelectionRectangle::BottomRight);
    ASSERT_TRUE(topLeft && bottomRight);
    EXPECT_EQ(topLeft->parentItem(), rectangle());
    EXPECT_EQ(topLeft->property("owner").toObject(), rectangle());
    EXPECT_EQ(bottomRight->width(), 30);
    EXPECT_EQ(eval("[rectangle.active, rectangle.target === table]"), "[false,true]");
    EXPECT_EQ(eval("table.selection.select(0, 0, 1, 1), rectangle.active"), "true");

    // Replaced, the handle is made anew from the new component; one that makes no item is refused.
    EXPECT_EQ(eval("rectangle.bottomRightHandle = rectangle.topLeftHandle, rectangle.children.length"), "2");
    EXPECT_NE(rectangle()->handle(VelSkivSelectionRectangle::BottomRight), nullptr);
    EXPECT_EQ(rectangle()->handle(VelSkivSelectionRectangle::BottomRight)->width(), 0);
    EXPECT_THAT(log.messages(), testing::ElementsAre());
    eval("rectangle.topLeftHandle = nothing");
    EXPECT_EQ(rectangle()->handle(VelSkivSelectionRectangle::TopLeft), nullptr);
    EXPECT_THAT(log.messages(), testing::ElementsAre(testing::HasSubstr("topLeftHandle: the component makes no item")));
    log.clear();
}

TEST_F(SelectionRectangleTemplate, RefusesATargetThatIsNoTableView)
{
    ASSERT_TRUE(load(rectangleDocument)) << testing::PrintToString(errors());
    eval("rectangle.target = rectangle.parent");
    EXPECT_EQ(eval("rectangle.target === table"), "true");
    EXPECT_THAT(log.messages(), testing::ElementsAre(
                                    testing::HasSubstr("target: Item is not a TableView; the target stays as it was")));
    log.clear();
}

// The handles sit on the selection's corners in the table's content, so they move as the table scrolls.
TEST_F(SelectionRectangleTemplate, HandlesFollowTheTableAsItScrolls)
{
    ASSERT_TRUE(load(rectangleDocument)) << testing::PrintToString(errors());
    VelSkivItem *topLeft = rectangle()->handle(VelSkivSelectionRectangle::TopLeft);
    ASSERT_NE(topLeft, nullptr);
    eval("table.width = 150");
    eval("table.height = 50");
    eval("table.selection.select(1, 1, 1, 1)");
    EXPECT_EQ(eval("[rectangle.children[0].x, rectangle.children[0].y]"), "[100,40]");
    eval("table.contentX = 30");
    eval("table.contentY = 20");
    EXPECT_EQ(eval("[rectangle.children[0].x, rectangle.children[0].y]"), "[70,20]");
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

} // namespace
