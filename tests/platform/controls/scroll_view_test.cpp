// The scroll view template: what a document declares goes into its own flickable, which scrolls over the
// content size of the single child; a flickable declared first is the content item itself; the attached bars
// take their orientations and follow the content item, each keeping the other active while it is in use; a
// content item that is no flickable is warned about.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/input_simulator.h>

#include "../skiv/document_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ScrollViewDocument : public SkivDocument
{
protected:
    void TearDown() override
    {
        if (VelObject *view = object("view"))
            VelMorlInputSimulator::instance()->unhover(view);
        SkivDocument::TearDown();
    }

    VelObject *load(std::string_view source)
    {
        return instantiate(std::make_unique<VelMorlEngine>(), VelUrl("file:///controls-test/main.morl"), source);
    }
};

TEST_F(ScrollViewDocument, ItsOwnFlickableHoldsTheContentAndScrollsOverTheChildsSize)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
import VelkSkiv.Templates
ScrollView {
    id: view
    width: 200; height: 100
    Rectangle { id: child; implicitWidth: 400; implicitHeight: 300 }
})")) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[view.contentItem, child.parent === view.contentItem.contentItem]"), "[VelSkivFlickable,true]");
    EXPECT_EQ(eval("[view.contentWidth, view.contentHeight, view.contentItem.contentWidth, "
                   "view.contentItem.contentHeight, view.contentItem.width, view.contentItem.height]"),
              "[400,300,400,300,200,100]");
    eval("child.implicitHeight = 500");
    EXPECT_EQ(eval("[view.contentHeight, view.contentItem.contentHeight]"), "[500,500]");
    // Set on the view, the content size holds for its flickable too.
    eval("view.contentWidth = 250");
    EXPECT_EQ(eval("view.contentItem.contentWidth"), "250");
    EXPECT_THAT(log.messages(), ElementsAre());
}

TEST_F(ScrollViewDocument, AFlickableDeclaredFirstIsTheContentItemAndTakesWhatFollows)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
import VelkSkiv.Templates
ScrollView {
    id: view
    width: 200; height: 100
    Flickable { id: list; contentHeight: 800 }
    Rectangle { id: child }
})")) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[view.contentItem === list, list.parent === view, child.parent === list.contentItem]"),
              "[true,true,true]");
    // The application's flickable scrolls as it set itself up.
    EXPECT_EQ(eval("[list.contentHeight, list.width, list.height]"), "[800,200,100]");
}

TEST_F(ScrollViewDocument, AFlickableAfterOtherContentIsContentToo)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
import VelkSkiv.Templates
ScrollView {
    id: view
    Rectangle { id: child }
    Flickable { id: inner }
})")) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[view.contentItem === inner, inner.parent === view.contentItem.contentItem]"), "[false,true]");
}

TEST_F(ScrollViewDocument, AttachedBarsFollowTheContentItemAlongTheirOrientations)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
import VelkSkiv.Templates
ScrollView {
    id: view
    width: 200; height: 100
    ScrollBar.vertical: ScrollBar { id: vertical; parent: view }
    ScrollBar.horizontal: ScrollBar { id: horizontal; parent: view }
    Rectangle { implicitWidth: 800; implicitHeight: 400 }
})")) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[vertical.vertical, vertical.size, horizontal.horizontal, horizontal.size]"),
              "[true,0.25,true,0.25]");
    eval("view.contentItem.contentY = 100");
    EXPECT_EQ(eval("[vertical.position, horizontal.position]"), "[0.25,0]");
    // A bar no longer attached lets the view go; the one attached in its place follows it.
    eval("view.ScrollBar.vertical = null");
    eval("view.contentItem.contentY = 200");
    EXPECT_EQ(eval("vertical.position"), "0.25");
    eval("view.ScrollBar.vertical = vertical");
    EXPECT_EQ(eval("vertical.position"), "0.5");
}

TEST_F(ScrollViewDocument, TheBarInUseKeepsTheOtherActiveAfterTheViewStops)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
import VelkSkiv.Templates
ScrollView {
    id: view
    width: 200; height: 100
    ScrollBar.vertical: ScrollBar { id: vertical; parent: view; x: 188; width: 12; height: 100 }
    ScrollBar.horizontal: ScrollBar { id: horizontal; parent: view; y: 88; width: 188; height: 12 }
    Rectangle { implicitWidth: 800; implicitHeight: 400 }
})")) << testing::PrintToString(errors());
    VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
    eval("view.contentItem.flick(0, -1000)");
    ASSERT_TRUE(input->pointer(object("view"), 194, 50));
    advance(3000);
    EXPECT_EQ(eval("[view.contentItem.moving, vertical.hovered, vertical.active, horizontal.active]"),
              "[false,true,true,true]");
    ASSERT_TRUE(input->pointer(object("view"), 100, 50));
    EXPECT_EQ(eval("[vertical.active, horizontal.active]"), "[false,false]");
}

TEST_F(ScrollViewDocument, AContentItemThatIsNoFlickableIsWarnedAbout)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
import VelkSkiv.Templates
ScrollView {
    id: view
    Rectangle { id: plain }
})")) << testing::PrintToString(errors());
    eval("view.contentItem = plain");
    EXPECT_EQ(eval("[view.contentItem === plain, plain.parent === view]"), "[true,true]");
    EXPECT_THAT(log.messages(), ElementsAre(HasSubstr("contentItem: Rectangle is not a Flickable; the scroll bars "
                                                      "follow no view")));
}

} // namespace
