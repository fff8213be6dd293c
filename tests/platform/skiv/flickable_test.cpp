// The flickable's geometry: the content item and what a document puts in it, the content size and position, the
// visible area the scroll bars read, which axes can flick, scripted moves on the clock and refused values.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/skiv/flickable.h>

#include "document_fixture.h"
#include "signal_counter.h"

namespace {

using Orientation = VelSkivNamespace::Orientation;
constexpr Orientation Horizontal = VelSkivNamespace::Horizontal;
constexpr Orientation Vertical = VelSkivNamespace::Vertical;

class FlickableDocument : public SkivDocument
{
protected:
    // The default id matches the "id: view" that the documents in these tests declare, so a test
    // can call this without an argument.
    VelSkivFlickable *flickable(std::string_view id = "view") const
    {
        return velobject_cast<VelSkivFlickable>(object(id));
    }
};

// The content item moves against the content position: contentX 20 puts it at x -20 and contentY
// 30 at y -30, while its size is the content's 300 by 200 and not the view's 100 by 50.
TEST_F(FlickableDocument, DeclaredItemsGoIntoTheContentItemWhichFollowsTheContentPosition)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
Flickable {
    id: view
    width: 100; height: 50
    contentWidth: 300; contentHeight: 200
    contentX: 20; contentY: 30
    Rectangle { id: box; width: 10; height: 10 }
})")) << testing::PrintToString(errors());
    VelSkivFlickable *view = flickable();
    // A declared child hangs below the content item, so it scrolls with it; below the view itself
    // it would stay in place.
    EXPECT_EQ(item("box")->parentItem(), view->contentItem());
    EXPECT_EQ(eval("[view.contentItem.x, view.contentItem.y, view.contentItem.width, view.contentItem.height]"),
              "[-20,-30,300,200]");
    // A later assignment has to move the content item as well, not only the values read at load.
    eval("view.contentY = 5");
    EXPECT_EQ(eval("view.contentItem.y"), "-5");
    // The document sets none of these, so they are the defaults. Moving is false although contentY
    // was just assigned: setting the position is not a movement.
    EXPECT_EQ(eval("[view.boundsBehavior === Flickable.DragAndOvershootBounds, view.flickableDirection === "
                   "Flickable.AutoFlickDirection, view.interactive, view.moving]"),
              "[true,true,true,false]");
}

// One row holds the sizes and position to set and, for each axis, what the scroll bars should read
// from them.
struct AreaCase
{
    const char *name;
    double width, height; // the view
    double contentWidth, contentHeight;
    double contentX, contentY;
    // The view's size over the content's, at most 1: 100 of 400 gives 0.25, and a content smaller
    // than the view, or empty, gives 1.
    double ratioX, ratioY;
    // The content position over the content's size, not clamped: 150 of 200 gives 0.75 and -40 of
    // 400 gives -0.1.
    double positionX, positionY;
    // The content's size less the view's, never below 0: 400 less 100 gives 300, and 40 less 100
    // gives 0.
    double maximumX, maximumY;
};

class FlickableArea : public ::testing::TestWithParam<AreaCase>
{};

const AreaCase areaCases[] = {
    {"LargerContent", 100, 50, 400, 200, 100, 50, 0.25, 0.25, 0.25, 0.25, 300, 150},
    {"FollowingTheView", 100, 50, -1, -1, 0, 0, 1, 1, 0, 0, 0, 0},
    {"SmallerContent", 100, 50, 40, 20, 0, 0, 1, 1, 0, 0, 0, 0},
    {"EmptyContent", 100, 50, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0},
    {"PastTheEnd", 100, 100, 200, 400, 150, -40, 0.5, 0.25, 0.75, -0.1, 100, 300},
};

// The values are read from a bare flickable without a document or window, so they may depend on
// nothing but the six numbers set here.
TEST_P(FlickableArea, RatioPositionAndMaximumFollowTheSizes)
{
    const AreaCase &c = GetParam();
    VelSkivFlickable view;
    view.setWidth(c.width);
    view.setHeight(c.height);
    view.setContentWidth(c.contentWidth);
    view.setContentHeight(c.contentHeight);
    view.setContentX(c.contentX);
    view.setContentY(c.contentY);
    EXPECT_DOUBLE_EQ(view.visibleRatio(Horizontal), c.ratioX);
    EXPECT_DOUBLE_EQ(view.visibleRatio(Vertical), c.ratioY);
    EXPECT_DOUBLE_EQ(view.visiblePosition(Horizontal), c.positionX);
    EXPECT_DOUBLE_EQ(view.visiblePosition(Vertical), c.positionY);
    EXPECT_DOUBLE_EQ(view.maximumContentPosition(Horizontal), c.maximumX);
    EXPECT_DOUBLE_EQ(view.maximumContentPosition(Vertical), c.maximumY);
}

INSTANTIATE_TEST_SUITE_P(Flickable, FlickableArea, ::testing::ValuesIn(areaCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The view following its content's size: a content of -1 takes the new view size, so the bars see it too.
TEST(Flickable, TheVisibleAreaIsNotifiedForEveryChangeOfSizeOrPosition)
{
    VelSkivFlickable view;
    view.setWidth(100);
    view.setHeight(100);
    // Counting starts after the view has its size, so the two calls above do not add to the four
    // expected below.
    SignalCounter counter(&view, {"visibleAreaChanged"});
    view.setContentHeight(400);
    view.setContentY(50);
    view.setHeight(200);
    // Half of the content's 400 is 200, which is also the furthest position a view 200 high can
    // have (400 less 200), so the value is reached without overshoot.
    view.setVisiblePosition(Vertical, 0.5);
    EXPECT_EQ(counter.fired().size(), 4u);
    EXPECT_DOUBLE_EQ(view.contentY(), 200);
    // The content width was never set, so the content item is as wide as the view, 100 here and
    // 150 after the next change.
    EXPECT_DOUBLE_EQ(view.contentItem()->width(), 100);
    view.setWidth(150);
    EXPECT_DOUBLE_EQ(view.contentItem()->width(), 150);
}

struct DirectionCase
{
    const char *name;
    VelSkivFlickable::FlickableDirection direction;
    double contentWidth, contentHeight; // the view is 100 by 100
    bool horizontal, vertical;
};

class FlickableDirections : public ::testing::TestWithParam<DirectionCase>
{};

// In automatic mode an axis flicks when the content's size differs from the view's 100, so 50
// counts as well as 300, while -1 takes the view's size and does not. The if-needed mode wants
// content larger than the view. The fixed directions ignore the sizes: "Both" flicks on two axes
// whose content just fits.
const DirectionCase directionCases[] = {
    {"AutoTall", VelSkivFlickable::AutoFlickDirection, -1, 300, false, true},
    {"AutoWide", VelSkivFlickable::AutoFlickDirection, 300, -1, true, false},
    {"AutoSmaller", VelSkivFlickable::AutoFlickDirection, 50, 50, true, true},
    {"IfNeededSmaller", VelSkivFlickable::AutoFlickIfNeeded, 50, 50, false, false},
    {"IfNeededTall", VelSkivFlickable::AutoFlickIfNeeded, 50, 300, false, true},
    {"Horizontal", VelSkivFlickable::HorizontalFlick, -1, 300, true, false},
    {"Vertical", VelSkivFlickable::VerticalFlick, 300, -1, false, true},
    {"Both", VelSkivFlickable::HorizontalAndVerticalFlick, -1, -1, true, true},
};

TEST_P(FlickableDirections, CanFlickAlongTheAxesTheDirectionAndTheContentAllow)
{
    const DirectionCase &c = GetParam();
    VelSkivFlickable view;
    view.setWidth(100);
    view.setHeight(100);
    view.setFlickableDirection(c.direction);
    view.setContentWidth(c.contentWidth);
    view.setContentHeight(c.contentHeight);
    EXPECT_EQ(view.canFlick(Horizontal), c.horizontal);
    EXPECT_EQ(view.canFlick(Vertical), c.vertical);
    // Switching interaction off overrules each direction, the fixed ones included.
    view.setInteractive(false);
    EXPECT_FALSE(view.canFlick(Horizontal) || view.canFlick(Vertical));
}

INSTANTIATE_TEST_SUITE_P(Flickable, FlickableDirections, ::testing::ValuesIn(directionCases),
                         [](const auto &info) { return std::string(info.param.name); });

// What a list view sees through the hooks.
class ViewportRecorder : public VelSkivFlickable
{
public:
    using VelSkivFlickable::moveContentTo;
    int viewportChanges = 0;

protected:
    // Counts calls only. Setting sizes may call this hook too, so a test compares against a count
    // taken beforehand.
    void viewportChanged() override { ++viewportChanges; }
};

TEST_F(FlickableDocument, MoveContentToRunsOnTheClockWithoutCountingAsMoving)
{
    ASSERT_TRUE(load("import VelkSkiv\nItem {}")) << testing::PrintToString(errors());
    auto *view = new ViewportRecorder;
    // The parent owns the view from here on, which is why the test never deletes it.
    view->setParent(root.get());
    view->setWidth(100);
    view->setHeight(100);
    view->setContentHeight(1000);
    SignalCounter counter(view, {"movingChanged", "movementStarted"});
    const int before = view->viewportChanges;
    // The arguments are the axis, the target and the duration. The call itself moves nothing, as
    // the next line checks; the position changes when the clock advances.
    view->moveContentTo(Vertical, 300, 200);
    EXPECT_EQ(view->contentY(), 0);
    advance(100);
    // Halfway through the 200 the position only has to lie between start and target, so the test
    // does not fix the easing curve.
    EXPECT_GT(view->contentY(), 0);
    EXPECT_LT(view->contentY(), 300);
    // 100 and 150 make 250, past the duration of 200, so the move has ended and sits exactly on
    // its target.
    advance(150);
    EXPECT_EQ(view->contentY(), 300);
    EXPECT_GT(view->viewportChanges - before, 2);
    // A duration of 0 jumps at once, without a step of the clock.
    view->moveContentTo(Vertical, 40, 0);
    EXPECT_EQ(view->contentY(), 40);
    // Neither the timed move nor the jump may tell of movement, so listeners can keep user flicks
    // apart from scripted moves.
    EXPECT_THAT(counter.fired(), testing::IsEmpty());
    EXPECT_FALSE(view->isMoving());

    view->flick(0, -1000);
    ASSERT_TRUE(view->isFlicking());
    view->moveContentTo(Vertical, 100, 50); // takes the axis from the flick
    EXPECT_FALSE(view->isMoving());
    // Far longer than the 50 of the move: a flick still running on this axis would have carried
    // the content away from 100.
    advance(1000);
    EXPECT_EQ(view->contentY(), 100);
}

TEST_F(FlickableDocument, RefusedValuesAreReportedWhereTheFlickableIsDeclaredAndTheOldValueStays)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
Flickable {
    id: view
    width: 100; height: 100
    contentWidth: 200; contentHeight: 300; contentX: 10
})")) << testing::PrintToString(errors());
    // Drops whatever loading logged, so that the count below covers the five refused assignments
    // alone.
    log.clear();
    eval("view.contentX = NaN");
    eval("view.contentHeight = -5");
    eval("view.contentWidth = NaN");
    eval("view.flickDeceleration = 0");
    eval("view.maximumFlickVelocity = -1");
    // The last two are checked for their range only, so the test holds whatever defaults the
    // flickable has.
    EXPECT_EQ(eval("[view.contentX, view.contentHeight, view.contentWidth, view.flickDeceleration > 0, "
                   "view.maximumFlickVelocity >= 0]"),
              "[10,300,200,true,true]");
    const std::vector<std::string> messages = log.messages();
    ASSERT_EQ(messages.size(), 5u) << testing::PrintToString(messages);
    for (const std::string &message : messages)
        EXPECT_THAT(message, testing::StartsWith("/skiv-test/main.morl:2:1: ")) << message;
    // -1 is the one negative size accepted: the content takes the view's height of 100 again,
    // where -5 was refused.
    eval("view.contentHeight = -1");
    EXPECT_EQ(eval("view.contentItem.height"), "100");
}

} // namespace
