// The split view template: one handle item made from the handle component between each pair of split items,
// as the split view's own children with their attached object tied to them; handles follow the items that
// come and go and are made anew from a new component; the split view takes the pointer over its handles
// itself, so a press that ends without a release lets the handle go; a component that makes no item is
// refused once, and so is one whose handles make handles of their own without end.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/skiv/input_event.h>
#include <velk/controls/split_view.h>

#include "../skiv/document_fixture.h"

namespace {

constexpr std::string_view splitDocument = R"(import VelkSkiv
import VelkSkiv.Templates as T
Item {
    Rectangle { id: extra; implicitWidth: 20 }
    Component { id: wide; Rectangle { implicitWidth: 10; implicitHeight: 100; property bool held: T.SplitHandle.pressed } }
    Component { id: nothing; State {} }
    Component { id: nested; T.SplitView { handle: nested; Item {} Item {} } }
    T.SplitView {
        id: split
        width: 300; height: 100
        handle: Rectangle { implicitWidth: 4; implicitHeight: 100; property bool held: T.SplitHandle.pressed }
        Rectangle { id: one; implicitWidth: 100 }
        Rectangle { id: two; implicitWidth: 50 }
        Rectangle { id: three }
    }
}
)";

class SplitViewTemplate : public SkivDocument
{
protected:
    VelSkivSplitView *split() const { return velobject_cast<VelSkivSplitView>(object("split")); }

    void send(VelSkivInputEvent::Kind kind, double x)
    {
        VelSkivInputEvent event(kind, true, {x, 50}, split()->mapToScene({x, 50}));
        split()->event(&event);
    }
};

TEST_F(SplitViewTemplate, MakesAHandleBetweenEachPairOfItems)
{
    ASSERT_TRUE(load(splitDocument)) << testing::PrintToString(errors());
    ASSERT_EQ(split()->splitItems().size(), 3u);
    ASSERT_TRUE(split()->handleItem(0) && split()->handleItem(1));
    EXPECT_EQ(split()->handleItem(2), nullptr);
    EXPECT_EQ(split()->handleItem(0)->parentItem(), split());
    EXPECT_EQ(eval("[one.width, two.x, three.x, three.width]"), "[100,104,158,142]");

    // A new item gets a handle before it and takes what is left, the item that was last now at its own
    // width; items that go take the last handles with them.
    EXPECT_EQ(eval("extra.parent = split, [split.children.length, three.width, extra.x, extra.width]"),
              "[7,0,162,138]");
    EXPECT_EQ(eval("one.parent = null, two.parent = null, split.children.length"), "3");
    EXPECT_EQ(eval("[three.x, three.width, extra.x, extra.width]"), "[0,0,4,296]");
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

TEST_F(SplitViewTemplate, MakesTheHandlesAnewFromANewComponent)
{
    ASSERT_TRUE(load(splitDocument)) << testing::PrintToString(errors());
    const VelPointer<VelSkivItem> old(split()->handleItem(0));
    eval("split.handle = wide");
    EXPECT_FALSE(old);
    ASSERT_NE(split()->handleItem(1), nullptr);
    EXPECT_EQ(eval("[two.x, three.x]"), "[110,170]");

    // One that makes no item is refused once, however often the split view lays out after.
    eval("split.handle = nothing");
    eval("split.width = 200");
    eval("split.width = 250");
    EXPECT_EQ(split()->handleItem(0), nullptr);
    EXPECT_EQ(eval("[two.x, three.x, three.width]"), "[100,150,100]");
    EXPECT_THAT(log.messages(),
                testing::ElementsAre(testing::HasSubstr("handle: the component makes a State, not an item")));
    log.clear();

    // Each of the two handles is a split view whose handle is one again: each chain ends where creations
    // nest too deeply.
    eval("split.handle = nested");
    const auto tooDeep = testing::HasSubstr("handle: the component makes items that nest too deeply");
    EXPECT_THAT(log.messages(), testing::ElementsAre(tooDeep, tooDeep));
    log.clear();
    EXPECT_NE(split()->handleItem(1), nullptr);
}

TEST_F(SplitViewTemplate, APressEndedWithoutAReleaseLetsTheHandleGo)
{
    ASSERT_TRUE(load(splitDocument)) << testing::PrintToString(errors());
    VelSkivItem *handle = split()->handleItem(0);
    send(VelSkivInputEvent::MousePress, 101);
    EXPECT_TRUE(split()->isResizing());
    EXPECT_EQ(eval("split.children[3].held"), "true");
    send(VelSkivInputEvent::MouseMove, 61);
    EXPECT_EQ(eval("[one.width, two.x, two.width]"), "[60,64,90]");
    send(VelSkivInputEvent::MouseUngrab, 61);
    EXPECT_FALSE(split()->isResizing());
    EXPECT_EQ(eval("split.children[3].held"), "false");
    send(VelSkivInputEvent::MouseMove, 10);
    EXPECT_EQ(handle->x(), 60);

    // A press off the handles moves nothing.
    send(VelSkivInputEvent::MousePress, 30);
    send(VelSkivInputEvent::MouseMove, 90);
    EXPECT_FALSE(split()->isResizing());
    EXPECT_EQ(eval("one.width"), "60");
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

} // namespace
