// The scroll bar and scroll indicator templates: the thumb's visual size and position and where the template
// places it, refused and clamped values, dragging the thumb and pressing the track with pointer events sent
// straight to the bar, stepping, when the bar is active, and the attached bars of a flickable: parented, placed
// along its trailing edge, following its visible area, and scrolling it when dragged.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/morl/input_simulator.h>
#include <velk/skiv/flickable.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/namespace.h>
#include <velk/controls/scroll_bar.h>
#include <velk/controls/scroll_indicator.h>

#include "../skiv/document_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Kind = VelSkivInputEvent::Kind;
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Hands the event straight to the item, with no window or hit test in between, and returns whether
// the item accepted it. The one point serves for both positions the event takes, so callers give
// it in the item's own coordinates.
bool send(VelSkivItem *item, Kind kind, VelSkivPoint point = {})
{
    VelSkivInputEvent event(kind, true, point, point);
    item->event(&event);
    return event.isAccepted();
}

// One set of inputs with the visual values and thumb geometry they lead to. The paddings leave 212
// - 2 * 6 = 200 to move along, so the thumb starts at 6 + 200 * visualPosition and is 200 *
// visualSize long; across the bar it fills 24 - 12 = 12.
struct ThumbCase
{
    const char *name;
    bool horizontal;
    double size, position, minimumSize;
    double visualSize, visualPosition;
    double x, y, width, height; // the thumb's, in a bar 212 long and 24 across with paddings of 6
};

void PrintTo(const ThumbCase &c, std::ostream *out) { *out << c.name; }

// A thumb grown to its minimum has less room to travel, so its position is scaled to fit. With
// size 0.05 and position 0.475 the content is half way through its range of 0.95; a minimum of
// 0.25 leaves 0.75 to travel, so the visual position is 0.375 and the thumb starts at 6 + 75 = 81.
const ThumbCase thumbCases[] = {
    {"SizeAndPositionAsThey", false, 0.25, 0.5, 0, 0.25, 0.5, 6, 106, 12, 50},
    {"HorizontalAlongTheWidth", true, 0.25, 0.5, 0, 0.25, 0.5, 106, 6, 50, 12},
    {"GrownToTheMinimumEndsWithinTheBar", false, 0.01, 0.99, 0.1, 0.1, 0.9, 6, 186, 12, 20},
    {"GrownToTheMinimumHalfWay", false, 0.05, 0.475, 0.25, 0.25, 0.375, 6, 81, 12, 50},
    {"AMinimumBelowTheSizeChangesNothing", false, 0.5, 0.25, 0.1, 0.5, 0.25, 6, 56, 12, 100},
    {"AnInfiniteMinimumFillsTheBar", false, 0.25, 0.5, inf, 1, 0, 6, 6, 12, 200},
    {"ANotANumberMinimumCountsAsNone", false, 0.25, 0.5, nan, 0.25, 0.5, 6, 106, 12, 50},
    {"ANegativeMinimumCountsAsNone", false, 0.25, 0.5, -2, 0.25, 0.5, 6, 106, 12, 50},
    {"APositionPastTheEndKeepsTheThumbIn", false, 0.5, 0.8, 0, 0.5, 0.5, 6, 106, 12, 100},
    {"AllOfTheContent", true, 1, 0, 0.06, 1, 0, 6, 6, 200, 12},
};

class ScrollThumb : public ::testing::TestWithParam<ThumbCase>
{};

// Runs each case on both the bar and the indicator, which share these properties through
// VelSkivScrollControl, so the two cannot drift apart in how they place a thumb.
TEST_P(ScrollThumb, IsPlacedAlongTheBarAtItsVisualPositionAndSize)
{
    const ThumbCase &c = GetParam();
    VelLogCapture log;
    VelSkivScrollBar bar;
    VelSkivScrollIndicator indicator;
    // The casts give both list elements one type; without them the loop's initializer list could
    // not be deduced from two different pointer types.
    for (VelSkivScrollControl *control :
         {static_cast<VelSkivScrollControl *>(&bar), static_cast<VelSkivScrollControl *>(&indicator)}) {
        SCOPED_TRACE(control == &bar ? "scroll bar" : "scroll indicator");
        auto *thumb = new VelSkivItem(control);
        control->setContentItem(thumb);
        control->setOrientation(c.horizontal ? VelSkivNamespace::Horizontal : VelSkivNamespace::Vertical);
        control->setPadding(6);
        control->setWidth(c.horizontal ? 212 : 24);
        control->setHeight(c.horizontal ? 24 : 212);
        control->setMinimumSize(c.minimumSize);
        control->setSize(c.size);
        control->setPosition(c.position);
        EXPECT_DOUBLE_EQ(control->visualSize(), c.visualSize);
        EXPECT_DOUBLE_EQ(control->visualPosition(), c.visualPosition);
        EXPECT_DOUBLE_EQ(thumb->x(), c.x);
        EXPECT_DOUBLE_EQ(thumb->y(), c.y);
        EXPECT_DOUBLE_EQ(thumb->width(), c.width);
        EXPECT_DOUBLE_EQ(thumb->height(), c.height);
    }
    // Infinite, NaN and negative minimum sizes are absorbed without a message, unlike a NaN size
    // or position, which is logged.
    EXPECT_THAT(log.messages(), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollThumb, ::testing::ValuesIn(thumbCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A plain test beside the parameterised ones of the same name; those are registered under the
// Cases prefix, so the suites do not clash. It covers a thumb that has a width of its own.
TEST(ScrollThumb, KeepsWhatWasSetOnItAndFollowsTheOrientationAndTheBarsSize)
{
    VelSkivScrollIndicator indicator;
    auto *thumb = new VelSkivItem(&indicator);
    // Set before the thumb becomes the content item, so the width counts as the thumb's own and is
    // not stretched to the indicator's 10.
    thumb->setWidth(4);
    indicator.setContentItem(thumb);
    indicator.setWidth(10);
    indicator.setHeight(100);
    indicator.setSize(0.5);
    indicator.setPosition(0.5);
    EXPECT_EQ(std::vector<double>({thumb->x(), thumb->y(), thumb->width(), thumb->height()}),
              std::vector<double>({0, 50, 4, 50}));
    indicator.setHeight(200);
    EXPECT_EQ(std::vector<double>({thumb->y(), thumb->height()}), std::vector<double>({100, 100}));
    // The thumb now runs along the width of 10, so x is 5. Its length would be 5 too, but the
    // width of 4 set on it still wins, while the height, which was never set, now fills the 200
    // across.
    indicator.setOrientation(VelSkivNamespace::Horizontal);
    EXPECT_EQ(std::vector<double>({thumb->x(), thumb->y(), thumb->width(), thumb->height()}),
              std::vector<double>({5, 0, 4, 200}));
}

// Separates two kinds of bad input: a number outside 0 to 1, infinity included, is moved to the
// nearer end without a message, while NaN is logged and leaves the earlier value in place.
TEST(ScrollValues, SizeAndPositionAreBroughtIntoTheRangeAndNotANumberIsRefused)
{
    VelLogCapture log;
    VelSkivScrollIndicator indicator;
    indicator.setSize(-0.5);
    indicator.setPosition(1.5);
    EXPECT_EQ(std::vector<double>({indicator.size(), indicator.position()}), std::vector<double>({0, 1}));
    // Gives the size a value other than 0 or 1, so that the refused NaN below can be seen to keep
    // it.
    indicator.setSize(0.4);
    indicator.setPosition(-inf);
    indicator.setSize(nan);
    indicator.setPosition(nan);
    EXPECT_EQ(std::vector<double>({indicator.size(), indicator.position(), indicator.visualSize()}),
              std::vector<double>({0.4, 0, 0.4}));
    EXPECT_THAT(log.messages(), ElementsAre(HasSubstr("size: NaN is not a number; ignored"),
                                            HasSubstr("position: NaN is not a number; ignored")));
}

TEST(ScrollValues, RefusedStepSizesPoliciesAndOrientationsLeaveTheBarAsItWas)
{
    VelLogCapture log;
    VelSkivScrollBar bar;
    // A valid step comes first, so a refusal that fell back to a default instead of keeping the
    // old value would show. The same goes for the policy below.
    bar.setStepSize(0.2);
    bar.setStepSize(-1);
    bar.setStepSize(nan);
    bar.setPolicy(VelSkivScrollBar::AlwaysOn);
    bar.setPolicy(7);
    bar.setOrientation(3);
    EXPECT_EQ(bar.stepSize(), 0.2);
    EXPECT_EQ(bar.policy(), VelSkivScrollBar::AlwaysOn);
    EXPECT_TRUE(bar.isVertical());
    EXPECT_THAT(log.messages(), ElementsAre(HasSubstr("stepSize: -1"), HasSubstr("stepSize: nan"),
                                            HasSubstr("policy: 7 is not"), HasSubstr("orientation: 3 is not")));
}

// A vertical bar 212 high with paddings of 6 (200 to move along, from 6 to 206) whose thumb is a quarter of it.
class ScrollBarPointer : public ::testing::Test
{
protected:
    // With size 0.25 the thumb is 50 long and the position can run from 0 to 0.75. The tests'
    // expected numbers rest on these sizes.
    ScrollBarPointer()
    {
        bar->setContentItem(new VelSkivItem(bar));
        bar->setPadding(6);
        bar->setWidth(24);
        bar->setHeight(212);
        bar->setSize(0.25);
    }

    // The x of 12 is the middle of the bar's width; only y matters for a vertical bar. The result
    // tells whether the bar accepted the press.
    bool press(double y) { return send(bar, Kind::MousePress, {12, y}); }
    void move(double y) { send(bar, Kind::MouseMove, {12, y}); }

    // Declared first so that it is capturing before the items are made and still capturing while
    // they are destroyed. The root must likewise precede the bar, whose initialiser takes its
    // address.
    VelLogCapture log;
    VelSkivItem root;
    VelSkivScrollBar *bar = new VelSkivScrollBar(&root);
};

// A pointer height in the bar's coordinates and the bar's position expected once that event is
// handled.
struct DragStep
{
    double y;
    double position;
};

// One gesture on the fixture's bar, starting from the given position and minimum size.
struct DragCase
{
    const char *name;
    double minimumSize;
    double start;
    std::vector<DragStep> steps; // the first one pressed, then moves
};

void PrintTo(const DragCase &c, std::ostream *out) { *out << c.name; }

// In the first case the thumb spans 106 to 156 and is grabbed at 110, 4 below its top; moving to
// 150 puts the top at 146, so the position is (146 - 6) / 200 = 0.7. A press on the track at 131
// centres the 50 long thumb, its top at 106, giving 0.5. With a minimum of 0.5 the thumb is 100
// long and has 100 to travel for positions 0 to 0.75, so a move of 50 adds 0.375.
const DragCase dragCases[] = {
    {"TheThumbFollowsWhereItWasGrabbed", 0, 0.5, {{110, 0.5}, {150, 0.7}, {90, 0.4}}},
    {"BoundedToTheEnds", 0, 0.5, {{110, 0.5}, {400, 0.75}, {-300, 0}, {0, 0}}},
    {"APressOnTheTrackCentresTheThumbThere", 0, 0, {{131, 0.5}, {151, 0.6}}},
    {"APressOnTheTrackPastTheEndGoesToTheEnd", 0, 0, {{205, 0.75}}},
    {"AThumbGrownToItsMinimumMovesAsDrawn", 0.5, 0, {{56, 0}, {106, 0.375}, {156, 0.75}}},
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ScrollBarDrag : public ScrollBarPointer, public ::testing::WithParamInterface<DragCase>
{};

TEST_P(ScrollBarDrag, ThePositionFollowsThePointer)
{
    const DragCase &c = GetParam();
    // Minimum size and position must be in place before the press, since they decide whether it
    // lands on the thumb or on the track.
    bar->setMinimumSize(c.minimumSize);
    bar->setPosition(c.start);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        if (i == 0)
            EXPECT_TRUE(press(c.steps[i].y));
        else
            move(c.steps[i].y);
        EXPECT_DOUBLE_EQ(bar->position(), c.steps[i].position) << "step " << i;
        // Checked after each step, so the press is seen to last even when the pointer is far
        // outside the bar, as at 400 or -300.
        EXPECT_TRUE(bar->isPressed());
        EXPECT_TRUE(bar->isActive());
    }
    send(bar, Kind::MouseRelease, {12, c.steps.back().y});
    EXPECT_FALSE(bar->isPressed());
    // No hover event is sent to this bar, so the press was all that kept it active.
    EXPECT_FALSE(bar->isActive());
    EXPECT_THAT(log.messages(), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollBarDrag, ::testing::ValuesIn(dragCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ScrollBarPointer, ANonInteractiveBarTakesNoPressAndLetsGoOfOne)
{
    bar->setPosition(0.5);
    EXPECT_TRUE(press(110));
    // Switching the bar off in mid-press must drop the grab at once; otherwise the move to 150
    // would still drag the position to 0.7.
    bar->setInteractive(false);
    EXPECT_FALSE(bar->isPressed());
    move(150);
    EXPECT_EQ(bar->position(), 0.5);
    EXPECT_FALSE(press(110));
    EXPECT_FALSE(bar->isPressed());
}

TEST_F(ScrollBarPointer, AnUngrabEndsThePress)
{
    bar->setPosition(0.5);
    press(110);
    // Stands for the grab being taken away without a release. The bar must treat it as the end of
    // the press, or later moves would go on dragging.
    send(bar, Kind::MouseUngrab);
    EXPECT_FALSE(bar->isPressed());
    move(150);
    EXPECT_EQ(bar->position(), 0.5);
}

TEST_F(ScrollBarPointer, ABarWithoutRoomKeepsItsPosition)
{
    // A thumb as long as the track leaves no range to scroll, so a press has nowhere to go and the
    // position stays 0.
    bar->setSize(1);
    press(150);
    EXPECT_EQ(bar->position(), 0);
    bar->setSize(0.25);
    // The press from above is still held, so this move reaches a bar whose usable length is 12 - 2
    // * 6 = 0. The position must stay a plain 0 and not come from a division by that length.
    bar->setHeight(12); // no length left inside the paddings
    move(100);
    EXPECT_EQ(bar->position(), 0);
}

// Without a step size a step is 0.1. With 0.5 the second increase would reach 1.1 and stops at 1 -
// 0.25 = 0.75; the two decreases go to 0.25 and then, instead of -0.25, to 0.
TEST_F(ScrollBarPointer, IncreaseAndDecreaseStepByAStepSizeOrATenthWithinTheEnds)
{
    bar->increase();
    EXPECT_DOUBLE_EQ(bar->position(), 0.1);
    bar->setStepSize(0.5);
    bar->increase();
    EXPECT_DOUBLE_EQ(bar->position(), 0.6);
    bar->increase();
    EXPECT_DOUBLE_EQ(bar->position(), 0.75);
    bar->decrease();
    bar->decrease();
    EXPECT_DOUBLE_EQ(bar->position(), 0);
}

// Loads bars from a document and reads them back through script, for what needs hovering, attached
// properties or a flickable. The tests share the ids bar, other and view, which the teardown
// relies on.
class ScrollDocument : public SkivDocument
{
protected:
    // The input simulator is a shared instance that outlives the document, so the hover is taken
    // off while the items still exist, before the base class tears down. Ids a test did not
    // declare are skipped.
    void TearDown() override
    {
        for (const char *id : {"bar", "other", "view"})
            if (VelObject *item = object(id))
                VelMorlInputSimulator::instance()->unhover(item);
        SkivDocument::TearDown();
    }

    VelObject *load(std::string_view source)
    {
        return instantiate(std::make_unique<VelMorlEngine>(), VelUrl("file:///controls-test/main.morl"), source);
    }
};

// Follows one bar through hover and press with interactive switched off and on. Hovered is
// reported either way, but makes the bar active only while it is interactive.
TEST_F(ScrollDocument, ABarIsActiveWhilePressedOrHoveredAndInteractive)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
import VelkSkiv.Templates
Item {
    ScrollBar { id: bar; width: 12; height: 100; size: 0.5 }
    ScrollIndicator { id: other; x: 20; width: 12; height: 100; size: 0.5 }
})")) << testing::PrintToString(errors());
    VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
    input->hover(object("bar"));
    EXPECT_EQ(eval("[bar.hovered, bar.active]"), "[true,true]");
    eval("bar.interactive = false");
    EXPECT_EQ(eval("[bar.hovered, bar.active]"), "[true,false]");
    // The bar is not interactive here, so the press is not taken up and has to be repeated once it
    // is interactive again.
    input->press(object("bar"));
    EXPECT_EQ(eval("[bar.pressed, bar.active]"), "[false,false]");
    eval("bar.interactive = true");
    input->press(object("bar"));
    EXPECT_EQ(eval("[bar.pressed, bar.active]"), "[true,true]");
    // The pointer still hovers over the bar, so it stays active after the release until the hover
    // ends as well.
    input->release(object("bar"));
    EXPECT_EQ(eval("[bar.pressed, bar.active]"), "[false,true]");
    input->unhover(object("bar"));
    EXPECT_EQ(eval("[bar.hovered, bar.active]"), "[false,false]");
    // Set by script, active stays until what makes the control busy changes.
    eval("bar.active = true");
    // An indicator reports the hover but does not become active from it; script can still set
    // active on it.
    input->hover(object("other"));
    EXPECT_EQ(eval("[bar.active, other.hovered, other.active]"), "[true,true,false]");
    eval("other.active = true");
    EXPECT_EQ(eval("other.active"), "true");
}

// Each bar takes the view's full length on its own axis and sits at the far edge by its implicit
// thickness: x is 200 - 12 = 188, y is 100 - 6 = 94. The sizes are the visible share, 100 / 400
// and 200 / 400.
TEST_F(ScrollDocument, AttachedBarsFollowTheFlickableAlongItsTrailingEdges)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
import VelkSkiv.Templates
Flickable {
    id: view
    width: 200; height: 100
    contentWidth: 400; contentHeight: 400
    ScrollBar.vertical: ScrollBar { id: bar; implicitWidth: 12; implicitHeight: 12 }
    ScrollIndicator.horizontal: ScrollIndicator { id: other; implicitWidth: 6; implicitHeight: 6 }
})")) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[bar.parent === view, bar.vertical, bar.x, bar.y, bar.width, bar.height, bar.size, bar.position]"),
              "[true,true,188,0,12,100,0.25,0]");
    EXPECT_EQ(eval("[other.parent === view, other.horizontal, other.x, other.y, other.width, other.height, "
                   "other.size]"),
              "[true,true,0,94,200,6,0.5]");
    EXPECT_EQ(eval("[view.ScrollBar.vertical === bar, view.ScrollBar.horizontal, "
                   "view.ScrollIndicator.horizontal === other]"),
              "[true,null,true]");
    eval("view.contentY = 150");
    eval("view.contentX = 100");
    // Position is the content offset over the content size: 150 / 400 and 100 / 400.
    EXPECT_EQ(eval("[bar.position, other.position]"), "[0.375,0.25]");
    // The order matters: with the view still 100 high, content of 200 allows an offset of at most
    // 100, so 150 drops to 100. Halving the height afterwards leaves that offset alone, and size
    // and position become 50 / 200 and 100 / 200.
    eval("view.contentHeight = 200");
    eval("view.width = 300");
    eval("view.height = 50");
    // The shorter content took the view back within its bounds.
    EXPECT_EQ(eval("[view.contentY, bar.size, bar.position, bar.x, bar.height]"), "[100,0.25,0.5,288,50]");
    EXPECT_EQ(eval("[other.size, other.y, other.width]"), "[0.75,44,300]");
    // A change in thickness must move the bar as well, to 300 - 20 = 280, to keep it on the edge.
    eval("bar.implicitWidth = 20");
    EXPECT_EQ(eval("bar.x"), "280");
}

// A view four times as tall as it is, with a vertical bar whose thumb is a plain item.
const char *const barOfATallView = R"(import VelkSkiv
import VelkSkiv.Templates
Flickable {
    id: view
    width: 200; height: 100
    contentHeight: 400
    ScrollBar.vertical: ScrollBar { id: bar; implicitWidth: 12; contentItem: Item {} }
})";

// Covers the way back from bar to view. The thumb is grabbed 10 below its top, so a move to 50
// gives 40 / 100 = 0.4 and an offset of 0.4 * 400 = 160. Past the end it stops at 0.75, and a step
// back of 0.1 scrolls the view to 260 as well.
TEST_F(ScrollDocument, ADraggedThumbScrollsTheContent)
{
    ASSERT_TRUE(load(barOfATallView)) << testing::PrintToString(errors());
    auto *bar = velobject_cast<VelSkivScrollBar>(object("bar"));
    EXPECT_TRUE(send(bar, Kind::MousePress, {6, 10}));
    send(bar, Kind::MouseMove, {6, 50});
    EXPECT_EQ(eval("[bar.position, view.contentY]"), "[0.4,160]");
    send(bar, Kind::MouseMove, {6, 500});
    EXPECT_EQ(eval("[bar.position, view.contentY]"), "[0.75,300]");
    send(bar, Kind::MouseRelease, {6, 500});
    eval("bar.decrease()");
    EXPECT_EQ(eval("[bar.position, view.contentY]"), "[0.65,260]");
}

// The bar lies in the view, which takes drags from its children: the thumb's drag stays the bar's.
TEST_F(ScrollDocument, ThePointerDragsTheThumbOfABarInsideTheView)
{
    // Here the events go through the simulator rather than straight to the bar, so the view gets
    // its chance to take over the drag.
    ASSERT_TRUE(load(barOfATallView)) << testing::PrintToString(errors());
    VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
    ASSERT_TRUE(input->pointer(object("bar"), 6, 10));
    ASSERT_TRUE(input->press(object("bar")));
    ASSERT_TRUE(input->pointer(object("bar"), 6, 30));
    ASSERT_TRUE(input->pointer(object("bar"), 6, 60));
    EXPECT_EQ(eval("[bar.pressed, bar.position, view.contentY, view.dragging]"), "[true,0.5,200,false]");
    ASSERT_TRUE(input->release(object("bar")));
    // Letting go of the thumb must not leave the view flicking on from the pointer's speed.
    EXPECT_EQ(eval("[bar.pressed, view.contentY, view.moving]"), "[false,200,false]");
    // A drag on the content is still the view's.
    eval("view.contentY = 0");
    ASSERT_TRUE(input->pointer(object("view"), 100, 80));
    ASSERT_TRUE(input->press(object("view")));
    ASSERT_TRUE(input->pointer(object("view"), 100, 60));
    ASSERT_TRUE(input->pointer(object("view"), 100, 40));
    // Only the direction is checked, so the test does not depend on how far the pointer travels
    // before the view starts its drag.
    EXPECT_EQ(eval("[view.dragging, view.contentY > 0, bar.position > 0]"), "[true,true,true]");
    ASSERT_TRUE(input->release(object("view")));
}

TEST_F(ScrollDocument, AttachedControlsAreActiveWhileTheViewMoves)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
import VelkSkiv.Templates
Flickable {
    id: view
    width: 200; height: 100
    contentWidth: 400; contentHeight: 400
    ScrollBar.vertical: ScrollBar { id: bar }
    ScrollIndicator.horizontal: ScrollIndicator { id: other }
})")) << testing::PrintToString(errors());
    // Setting the offset from script scrolls the view but does not count as moving, so neither
    // control becomes active.
    eval("view.contentY = 100");
    EXPECT_EQ(eval("[view.moving, bar.active, other.active]"), "[false,false,false]");
    eval("view.flick(0, -1000)");
    EXPECT_EQ(eval("[view.moving, bar.active, other.active]"), "[true,true,true]");
    advance(100);
    // The flick started from 100 / 400 = 0.25. It is vertical only, so the indicator is active
    // although its own position stays 0.
    EXPECT_EQ(eval("[bar.position > 0.25, other.position]"), "[true,0]");
    advance(2000);
    EXPECT_EQ(eval("[view.moving, bar.active, other.active, bar.position]"), "[false,false,false,0.75]");
}

// One bar has its own geometry and the other was declared elsewhere. The view still sets
// orientation, size and position on both, but does not overwrite x, width or height, nor move the
// second bar out of its holder or lay it out there.
TEST_F(ScrollDocument, WhatTheDocumentSetOnTheBarStays)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
import VelkSkiv.Templates
Item {
    Item { id: holder; ScrollBar { id: other; height: 10 } }
    Flickable {
        id: view
        width: 200; height: 100
        contentHeight: 400; contentWidth: 800
        ScrollBar.vertical: ScrollBar { id: bar; x: 3; width: 10; height: 40 }
        ScrollBar.horizontal: other
    }
})")) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[bar.x, bar.y, bar.width, bar.height, bar.orientation === Velk.Vertical]"), "[3,0,10,40,true]");
    EXPECT_EQ(eval("[other.parent === holder, other.x, other.y, other.width, other.size, other.horizontal]"),
              "[true,0,0,0,0.25,true]");
}

// Attaching to a plain item only stores the bar and leaves its size alone. On a flickable,
// detaching stops the updates and attaching again brings the bar up to date at once, at 100 / 400
// = 0.25.
TEST_F(ScrollDocument, AReplacedBarNoLongerFollowsAndOtherObjectsOnlyHoldTheirs)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
import VelkSkiv.Templates
Item {
    ScrollBar { id: other; size: 0.5 }
    Flickable {
        id: view
        width: 200; height: 100
        contentHeight: 400
        ScrollBar.vertical: ScrollBar { id: bar }
    }
    Item { id: plain; ScrollBar.vertical: other }
})")) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[plain.ScrollBar.vertical === other, other.size, other.vertical]"), "[true,0.5,true]");
    eval("view.ScrollBar.vertical = null");
    eval("view.contentY = 100");
    EXPECT_EQ(eval("[bar.position, view.ScrollBar.vertical]"), "[0,null]");
    eval("view.ScrollBar.vertical = bar");
    EXPECT_EQ(eval("bar.position"), "0.25");
    // Deleted while attached: the height change that follows makes the view update its bars, which
    // must no longer reach this one, and the attached property reads as null.
    delete object("bar");
    eval("view.height = 80");
    EXPECT_EQ(eval("view.ScrollBar.vertical"), "null");
}

} // namespace
