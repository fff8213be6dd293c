// The flickable under simulated input: drags past the threshold, the bounds behaviours while dragging and
// flicking (checked at every position the content takes), flicks coming to rest, the wheel, taking a drag over
// from a child while leaving it its clicks, the order of the movement signals, and what goes wrong on the way.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/skiv/flickable.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/input_simulator.h>

#include "document_fixture.h"
#include "signal_counter.h"

namespace {

using testing::ElementsAre;
using Flickable = VelSkivFlickable;

// Every value contentY takes, as it takes it.
class PositionTrace
{
public:
    // The handler runs inside the change signal and reads contentY back, so positions passed
    // through between two clock steps are recorded too, not just the one a test finds afterwards.
    // The position at construction is not recorded.
    explicit PositionTrace(VelSkivFlickable *view)
        : m_values(std::make_shared<std::vector<double>>()),
          m_connection(VelObject::connect(view, view->effectiveMetaObject()->indexOfSignal("contentYChanged"), nullptr,
                                          [view, values = m_values](void **) { values->push_back(view->contentY()); }))
    {}
    ~PositionTrace() { VelObject::disconnect(m_connection); }
    PositionTrace(const PositionTrace &) = delete;
    PositionTrace &operator=(const PositionTrace &) = delete;

    // NAN stands for "never moved". Comparisons with it are false, so a check such as highest() >
    // 900 also holds for a view that stayed put.
    double lowest() const { return m_values->empty() ? NAN : *std::min_element(m_values->begin(), m_values->end()); }
    double highest() const { return m_values->empty() ? NAN : *std::max_element(m_values->begin(), m_values->end()); }

private:
    // Shared with the connected handler, which keeps its own reference. Declared before
    // m_connection because the initialiser of the connection copies it.
    std::shared_ptr<std::vector<double>> m_values;
    VelConnection m_connection;
};

// Records the pointer events it gets and takes presses: a button inside the flickable's content.
class PressTaker : public VelSkivItem
{
public:
    // As wide as the view and as tall as its content, so a press at x 50 lands on it wherever the
    // content is scrolled.
    explicit PressTaker(VelSkivItem *parent) : VelSkivItem(parent)
    {
        setWidth(100);
        setHeight(1000);
    }
    std::vector<std::string> log;

protected:
    void mousePressEvent(VelSkivInputEvent *) override { log.push_back("press"); }
    void mouseMoveEvent(VelSkivInputEvent *) override { log.push_back("move"); }
    void mouseReleaseEvent(VelSkivInputEvent *event) override
    {
        // Only a release inside counts as a click; a press taken over by the flickable shows up as
        // "ungrab" instead.
        log.push_back(event->isInside() ? "click" : "release outside");
    }
    void mouseUngrabEvent(VelSkivInputEvent *) override { log.push_back("ungrab"); }
};

// A flickable 100 by 100 over content 100 by 1000 (maximum contentY 900), at the left of a larger root.
class FlickableInput : public SkivDocument
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(load(R"(import VelkSkiv
Item {
    width: 300; height: 300
    Flickable { id: view; width: 100; height: 100; contentHeight: 1000 }
})")) << testing::PrintToString(errors());
        view = velobject_cast<VelSkivFlickable>(object("view"));
    }
    void TearDown() override
    {
        // The simulator is one instance shared by all tests, so its hover state is cleared while
        // the root it refers to still exists.
        input.unhover(root.get());
        SkivDocument::TearDown();
    }

    // Presses at (50, y), then moves the pointer by dy in steps, 16 ms apart.
    void pressAndDrag(double y, double dy, int steps)
    {
        // Leaves the button down, so the caller decides how long to hold before releasing. Each
        // position is worked out from the start, not added up, so the last move ends exactly at y
        // + dy. The clock advances before each move, which gives the flickable a time span to take
        // a velocity from: -60 in 4 steps is 15 pixels per 16 ms.
        input.pointer(view, 50, y);
        input.press(view);
        for (int step = 1; step <= steps; ++step) {
            advance(16);
            input.pointer(view, 50, y + dy * step / steps);
        }
    }
    void drag(double y, double dy, int steps)
    {
        pressAndDrag(y, dy, steps);
        input.release(view);
    }

    VelSkivInputSimulator &input = VelSkivInputSimulator::instance();
    VelSkivFlickable *view = nullptr;
};

TEST_F(FlickableInput, TheContentFollowsTheDragPastTheThresholdWithoutJumping)
{
    // 8 pixels stay under the threshold of 10, so neither the position nor the dragging state may
    // change yet.
    pressAndDrag(80, -8, 2);
    EXPECT_EQ(view->contentY(), 0);
    EXPECT_FALSE(view->isDragging());
    input.pointer(view, 50, 40);
    EXPECT_EQ(view->contentY(), 30); // 40 travelled less the threshold of 10
    EXPECT_TRUE(view->isDragging());
    advance(500); // held still: no flick at the release
    input.release(view);
    EXPECT_FALSE(view->isMoving());
    EXPECT_EQ(view->contentY(), 30);
}

TEST_F(FlickableInput, ADragMovesTheContentAlongEachAxisThatCanFlickOnly)
{
    // Both axes can now move, and the threshold is taken off each separately: 50 pixels across
    // give contentX 40, and 20 pixels up give contentY 10.
    view->setContentWidth(1000);
    view->setFlickableDirection(Flickable::HorizontalAndVerticalFlick);
    input.pointer(view, 90, 80);
    input.press(view);
    input.pointer(view, 40, 60);
    EXPECT_EQ(view->contentX(), 40);
    EXPECT_EQ(view->contentY(), 10);
    EXPECT_TRUE(view->isMovingHorizontally() && view->isMovingVertically());
    advance(500);
    input.release(view);

    // The drag carries on from contentX 40: 30 pixels across less 10 make 60. The 70 pixels
    // upwards are ignored, so contentY keeps the 10 of the first drag.
    view->setFlickableDirection(Flickable::HorizontalFlick);
    input.pointer(view, 90, 90);
    input.press(view);
    input.pointer(view, 60, 20);
    EXPECT_EQ(view->contentX(), 60);
    EXPECT_EQ(view->contentY(), 10);
    EXPECT_FALSE(view->isMovingVertically());
    advance(500);
    input.release(view);
}

// A horizontal flickable inside a vertical one: each takes the drags along its own axis.
TEST_F(SkivDocument, NestedFlickablesEachTakeTheDragAlongTheirAxis)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
Flickable {
    id: outer
    width: 100; height: 100; contentHeight: 1000
    Flickable { id: inner; width: 100; height: 100; contentWidth: 1000 }
})")) << testing::PrintToString(errors());
    VelSkivInputSimulator &input = VelSkivInputSimulator::instance();
    VelObject *inner = object("inner");
    const auto drag = [&](double x, double y) {
        input.pointer(inner, 80, 80);
        input.press(inner);
        input.pointer(inner, x, y);
        advance(500);
        input.release(inner);
    };
    // 60 pixels across less the threshold give the inner one 50, while the 5 pixels upwards are
    // too few for the outer one. The second drag swaps the axes and must leave the inner one where
    // it was.
    drag(20, 75);
    EXPECT_EQ(eval("[outer.contentY, inner.contentX]"), "[0,50]");
    drag(75, 20);
    EXPECT_EQ(eval("[outer.contentY, inner.contentX]"), "[50,50]");
    input.unhover(root.get());
}

struct DragCase
{
    const char *name;
    Flickable::BoundsBehaviorFlag behavior;
    // Each case starts exactly on the bound it pushes against, so this is also where the content
    // has to return to.
    double startY; // contentY before the drag
    double dy;     // the pointer's travel, in one direction
    bool goesPast; // while dragging
};

class FlickableDragBounds : public FlickableInput, public ::testing::WithParamInterface<DragCase>
{};

const DragCase dragCases[] = {
    {"StopAtStart", Flickable::StopAtBounds, 0, 80, false},
    {"StopAtEnd", Flickable::StopAtBounds, 900, -80, false},
    {"DragOverStart", Flickable::DragOverBounds, 0, 80, true},
    {"DragOverEnd", Flickable::DragOverBounds, 900, -80, true},
    {"OvershootOnlyStart", Flickable::OvershootBounds, 0, 80, false},
    {"BothEnd", Flickable::DragAndOvershootBounds, 900, -80, true},
};

TEST_P(FlickableDragBounds, ADragPastABoundStopsOrGoesPastByLessAndReturns)
{
    const DragCase &c = GetParam();
    view->setBoundsBehavior(c.behavior);
    view->setContentY(c.startY);
    PositionTrace trace(view);
    // Centres the travel on the view: for dy 80 the pointer goes from 10 to 90, for -80 from 90 to
    // 10, so it never leaves the view.
    pressAndDrag(50 - c.dy / 2, c.dy, 8);
    // Distance beyond the bound, positive outside for either direction: a pointer moving down
    // pulls the content below 0, one moving up pushes it above 900.
    const double past = c.dy > 0 ? -view->contentY() : view->contentY() - 900;
    if (c.goesPast) {
        EXPECT_GT(past, 0);
        EXPECT_LT(past, std::abs(c.dy) - 10); // damped: less than the pointer travelled
    } else {
        EXPECT_EQ(past, 0);
        // The final position alone could hide a brief excursion, so the whole trace is checked.
        EXPECT_FALSE(trace.lowest() < 0 || trace.highest() > 900);
    }
    // Holding still lets the drag's velocity lapse, so what follows the release is only the return
    // to the bound.
    advance(500);
    input.release(view);
    advance(1000);
    EXPECT_EQ(view->contentY(), c.startY);
    EXPECT_FALSE(view->isMoving());
}

// The name field becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Flickable, FlickableDragBounds, ::testing::ValuesIn(dragCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct FlickCase
{
    const char *name;
    Flickable::BoundsBehaviorFlag behavior;
    // Dragging over and overshooting are separate permissions: DragOverBounds alone must still
    // stop a flick at the bound.
    bool overshoots;
};

class FlickableFlickBounds : public FlickableInput, public ::testing::WithParamInterface<FlickCase>
{};

const FlickCase flickCases[] = {
    {"StopAtBounds", Flickable::StopAtBounds, false},
    {"DragOverBounds", Flickable::DragOverBounds, false},
    {"OvershootBounds", Flickable::OvershootBounds, true},
    {"DragAndOvershootBounds", Flickable::DragAndOvershootBounds, true},
};

// A fast upward drag near the end flicks the content against its end bound.
TEST_P(FlickableFlickBounds, AFlickAgainstTheEndStopsThereOrOvershootsAndReturns)
{
    const FlickCase &c = GetParam();
    view->setBoundsBehavior(c.behavior);
    // The drag adds 60 - 10 = 50, so the release comes at 870, inside the bounds; anything beyond
    // 900 is then the work of the flick.
    view->setContentY(820);
    PositionTrace trace(view);
    drag(90, -60, 4); // about 940 pixels per second
    EXPECT_TRUE(view->isFlicking());
    advance(3000);
    // Compares two booleans, so a flick that should overshoot and does not fails as well as one
    // that should not and does.
    EXPECT_EQ(c.overshoots, trace.highest() > 900) << trace.highest();
    EXPECT_EQ(view->contentY(), 900);
    EXPECT_FALSE(view->isMoving() || view->isFlicking());
}

INSTANTIATE_TEST_SUITE_P(Flickable, FlickableFlickBounds, ::testing::ValuesIn(flickCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FlickableInput, AFlickDeceleratesOnTheClockAndIsCappedAtTheMaximumVelocity)
{
    // A known deceleration makes the distance computable: about 439 pixels from a release at 50,
    // which ends well before 900, so no bound cuts the flick short.
    view->setFlickDeceleration(1000);
    drag(90, -60, 4); // 15 pixels every 16 ms: 937.5 pixels per second
    const double released = view->contentY();
    advance(3000);
    // v^2 / 2a on from where the release left the content.
    EXPECT_NEAR(view->contentY() - released, 937.5 * 937.5 / 2000, 0.5);

    view->setContentY(0);
    // The release is faster than this cap, so the flick starts at 500 instead of 937.5. The 50
    // subtracted below is what the drag itself moved.
    view->setMaximumFlickVelocity(500);
    drag(90, -60, 4);
    advance(3000);
    EXPECT_NEAR(view->contentY() - 50, 125, 1); // 500^2 / 2000
    // A maximum of zero turns flicking off, although the drag still moves the content.
    view->setMaximumFlickVelocity(0);
    view->setContentY(0);
    drag(90, -60, 4);
    EXPECT_FALSE(view->isFlicking());
}

TEST_F(FlickableInput, MovesAtTheSameInstantGiveNoFlick)
{
    input.pointer(view, 50, 90);
    input.press(view);
    // The clock stands still between press and release, so there is no time span to divide the
    // travel by. The content still follows: 60 pixels less 10.
    input.pointer(view, 50, 60);
    input.pointer(view, 50, 30);
    input.release(view);
    EXPECT_FALSE(view->isFlicking());
    EXPECT_EQ(view->contentY(), 50);
}

TEST_F(FlickableInput, AFitAutoFlickIfNeededViewNeitherDragsNorTakesTheWheel)
{
    view->setFlickableDirection(Flickable::AutoFlickIfNeeded);
    // Content of 80 fits in the height of 100, so there is nothing to scroll. At 101 the same drag
    // works again, with a maximum contentY of 1.
    view->setContentHeight(80);
    PositionTrace trace(view);
    drag(90, -60, 4);
    input.wheel(view, 0, -120);
    advance(1000);
    EXPECT_TRUE(std::isnan(trace.highest())); // contentY never changed
    view->setContentHeight(101);
    drag(90, -60, 4);
    advance(1000);
    EXPECT_EQ(view->contentY(), 1);
}

// Rests on multiples of 50, as a list that snaps to its entries.
class SnappingFlickable : public VelSkivFlickable
{
protected:
    // Halves round away from zero: 130 gives 150, and so does 125.
    double restingPosition(VelSkivNamespace::Orientation, double position) const override
    {
        return std::round(position / 50) * 50;
    }
};

TEST_F(FlickableInput, FlicksAndDragsComeToRestAtTheRestingPosition)
{
    auto *snapping = new SnappingFlickable;
    snapping->setParent(root.get());
    snapping->setParentItem(static_cast<VelSkivItem *>(root.get()));
    snapping->setWidth(100);
    snapping->setHeight(100);
    snapping->setContentHeight(1000);
    snapping->setBoundsBehavior(Flickable::StopAtBounds);
    view->setVisible(false);
    // The drag helpers work on view, so from here they drive the snapping flickable; the
    // document's own one, at the same place, is hidden.
    view = snapping;
    drag(90, -60, 4);
    EXPECT_TRUE(view->isFlicking());
    advance(3000);
    EXPECT_EQ(std::fmod(view->contentY(), 50), 0) << view->contentY();
    EXPECT_GT(view->contentY(), 100);
    const double rest = view->contentY();
    // 20 pixels off a multiple of 50 is less than half way to the next, so rounding leads back to
    // the old rest. The motion after the release is that return, not a flick.
    pressAndDrag(50, -30, 2); // 20 pixels past the threshold, then held
    advance(200);
    input.release(view);
    EXPECT_TRUE(view->isMoving());
    advance(500);
    EXPECT_EQ(view->contentY(), rest);
}

TEST_F(FlickableInput, TheWheelScrollsSmoothlyWithinBoundsAndLeavesTheParentTheRest)
{
    SignalCounter counter(view, {"movementStarted", "movementEnded"});
    input.wheel(view, 0, -120);
    EXPECT_TRUE(view->isMoving());
    // One notch of 120 scrolls 60 pixels, spread over time, so after 40 ms the content is still on
    // its way.
    advance(40);
    EXPECT_GT(view->contentY(), 0);
    EXPECT_LT(view->contentY(), 60);
    input.wheel(view, 0, -120); // adds up with the turn under way
    advance(500);
    EXPECT_EQ(view->contentY(), 120);
    // Two turns make one movement: the second joins the first before it ends.
    EXPECT_THAT(counter.fired(), ElementsAre("movementStarted", "movementEnded"));
    // Ten notches would be 600 pixels, far more than the 120 available, so the scroll stops at the
    // start.
    input.wheel(view, 0, 10 * 120);
    advance(500);
    EXPECT_EQ(view->contentY(), 0);
}

// A vertical flickable inside another: the inner one at its start leaves an upward turn to the outer one.
TEST_F(SkivDocument, AWheelTurnThatMovesNothingGoesOnToTheFlickableAround)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
Flickable {
    id: outer
    width: 100; height: 100; contentHeight: 300; contentY: 100
    Flickable { id: inner; width: 100; height: 100; contentHeight: 500 }
})")) << testing::PrintToString(errors());
    // The inner one is already at 0 and cannot go up, so the outer one scrolls by 60, from 100 to
    // 40.
    VelSkivInputSimulator::instance().wheel(object("inner"), 0, 120);
    advance(500);
    EXPECT_EQ(eval("[outer.contentY, inner.contentY]"), "[40,0]");
    VelSkivInputSimulator::instance().unhover(root.get());
}

TEST_F(FlickableInput, ADragOverAChildTakesThePressFromItWhileAClickReachesIt)
{
    auto *child = new PressTaker(view->contentItem());
    drag(80, -5, 1);
    EXPECT_THAT(child->log, ElementsAre("press", "move", "click"));
    EXPECT_EQ(view->contentY(), 0);
    child->log.clear();
    // The first step of 15 pixels already passes the threshold, so the child loses the press
    // before it sees a move, and the release goes to the flickable.
    pressAndDrag(80, -60, 4);
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(input.pressedItem(), view);
    input.release(view);
    EXPECT_THAT(child->log, ElementsAre("press", "ungrab"));
    EXPECT_GT(view->contentY(), 40);
}

TEST_F(FlickableInput, APressThatStopsAFlickDoesNotReachTheChild)
{
    auto *child = new PressTaker(view->contentItem());
    drag(90, -60, 4);
    // The drag that started the flick left its own press and ungrab in the log; only what the
    // second press causes should count.
    child->log.clear();
    advance(50);
    ASSERT_TRUE(view->isFlicking());
    input.press(view);
    EXPECT_FALSE(view->isMoving());
    const double stopped = view->contentY();
    advance(500);
    EXPECT_EQ(view->contentY(), stopped);
    input.release(view);
    EXPECT_THAT(child->log, testing::IsEmpty());
}

TEST_F(FlickableInput, MovementSignalsNestDraggingAndFlickingInMoving)
{
    SignalCounter counter(view,
                          {"movingChanged", "movingVerticallyChanged", "movingHorizontallyChanged", "draggingChanged",
                           "flickingChanged", "movementStarted", "movementEnded", "flickStarted", "flickEnded"});
    drag(90, -60, 4);
    advance(3000);
    // The first draggingChanged is the start of the drag, the second its end at the release.
    // Moving stays on across the change from drag to flick, so movementStarted and movementEnded
    // come once each. The horizontal signal is watched as well, and its absence here means that it
    // did not fire.
    EXPECT_THAT(counter.fired(),
                ElementsAre("movingVerticallyChanged", "movingChanged", "movementStarted", "draggingChanged",
                            "draggingChanged", "flickingChanged", "flickStarted", "flickingChanged", "flickEnded",
                            "movingVerticallyChanged", "movingChanged", "movementEnded"));
    EXPECT_FALSE(view->isMovingHorizontally());
}

TEST_F(FlickableInput, FlickCancelFlickAndReturnToBounds)
{
    SignalCounter counter(view, {"flickStarted", "flickEnded", "movementEnded"});
    // A negative velocity moves the content towards its end, as an upward drag does.
    view->flick(0, -1000);
    EXPECT_TRUE(view->isFlicking());
    advance(100);
    EXPECT_GT(view->contentY(), 50);
    view->cancelFlick();
    const double cancelled = view->contentY();
    advance(1000);
    EXPECT_EQ(view->contentY(), cancelled);
    EXPECT_THAT(counter.fired(), ElementsAre("flickStarted", "flickEnded", "movementEnded"));

    // A position set from code is taken as it is, even outside the bounds; returnToBounds then
    // brings it back over time.
    view->setContentY(-40);
    view->returnToBounds();
    EXPECT_TRUE(view->isMoving());
    advance(1000);
    EXPECT_EQ(view->contentY(), 0);
    // A velocity that is not a number starts nothing and logs one message.
    view->flick(0, NAN);
    EXPECT_FALSE(view->isFlicking());
    EXPECT_EQ(log.messages().size(), 1u);
}

TEST_F(FlickableInput, TurningInteractiveOffEndsTheDragAndTheContentSettles)
{
    pressAndDrag(20, 60, 4); // down past the start
    ASSERT_TRUE(view->isDragging());
    ASSERT_LT(view->contentY(), 0);
    view->setInteractive(false);
    EXPECT_FALSE(view->isDragging());
    // The button is still down when the drag ends, so this move and the release must not bring the
    // drag back or disturb the return to 0.
    input.pointer(view, 50, 95);
    input.release(view);
    advance(1000);
    EXPECT_EQ(view->contentY(), 0);
    EXPECT_FALSE(view->isMoving());
}

TEST_F(FlickableInput, AFlickableDestroyedWhileFlickingLeavesTheClockRunning)
{
    drag(90, -60, 4);
    ASSERT_TRUE(view->isFlicking());
    // Advancing the clock afterwards must not reach the deleted item. TearDown uses only the root,
    // so the stale view pointer is not touched again.
    delete view;
    advance(1000);
    EXPECT_EQ(input.pressedItem(), nullptr);
}

TEST_F(FlickableInput, ContentThatShrinksWhileFlickingKeepsTheMotionWithinTheNewBounds)
{
    for (Flickable::BoundsBehaviorFlag behavior : {Flickable::StopAtBounds, Flickable::DragAndOvershootBounds}) {
        view->setBoundsBehavior(behavior);
        // Resets what the previous round left behind: a height of 250 and a position of 150.
        view->setContentHeight(1000);
        view->setContentY(0);
        drag(90, -80, 4);
        advance(50);
        ASSERT_TRUE(view->isFlicking());
        // The maximum contentY drops from 900 to 150 in mid-flick, while the content is still
        // short of it. The trace starts only afterwards, so it judges the motion against the new
        // bound.
        view->setContentHeight(250);
        PositionTrace trace(view);
        advance(3000);
        if (behavior == Flickable::StopAtBounds) {
            // Checked only for StopAtBounds, since the other behaviour may pass 150 on the way;
            // both have to end there.
            EXPECT_LE(trace.highest(), 150);
        }
        EXPECT_EQ(view->contentY(), 150);
        EXPECT_FALSE(view->isMoving());
    }
}

} // namespace
