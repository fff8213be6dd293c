// The range slider template: which node a press takes and how far its drag goes (never past the other node),
// the nodes' hover from the pointer's position, first.value kept at or below second.value whichever way a
// value comes, the bounds shared by both nodes, and the range slider's lack of a `pressed` of its own. Pointer
// events with positions go straight to the range slider; the handles are placed as a document places them.

#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/morl/input_simulator.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/namespace.h>
#include <velk/controls/range_slider.h>

#include "../../support/property_notification.h"
#include "../skiv/signal_counter.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Kind = VelSkivInputEvent::Kind;
using Node = VelSkivRangeSliderNode;

// A range slider 212 long and 36 across with paddings of 6 and handles of 8 by 24 (24 by 8 when vertical),
// under a root item: each handle's centre travels over 192, from 10 to 202 along the slider.
class RangeSliderPointer : public ::testing::Test
{
protected:
    // The simulator is a single shared instance, so hover left on these items would carry over
    // into later tests. The body runs before the members are destroyed, while root is still alive.
    ~RangeSliderPointer() override { VelMorlInputSimulator::instance()->unhover(&root); }

    // Call it once, before sending any event: it sets the geometry that the pointer positions in
    // these tests are worked out from, and gives both nodes their handles.
    void layOut(bool vertical)
    {
        if (vertical)
            slider->setOrientation(VelSkivNamespace::Vertical);
        slider->setPadding(6);
        slider->setWidth(vertical ? 36 : 212);
        slider->setHeight(vertical ? 212 : 36);
        for (Node *node : {slider->first(), slider->second()}) {
            auto *handle = new VelSkivItem(slider);
            handle->setImplicitSize(vertical ? 24 : 8, vertical ? 8 : 24);
            node->setHandle(handle);
            // As the document's bindings do, at once.
            VelObject::connect(node, node->effectiveMetaObject()->indexOfSignal("visualPositionChanged"), nullptr,
                               [this](void **) { place(); });
        }
        // The connections react only to changes, so the handles need this first placement at the
        // positions the nodes already have.
        place();
    }

    // Where the document puts the handles: along the slider at their visual positions, centred across.
    void place()
    {
        const bool vertical = slider->isVertical();
        for (Node *node : {slider->first(), slider->second()}) {
            VelSkivItem *handle = node->handle();
            // 192 is the length 212 less the two paddings of 6 and the handle's 8. At a visual
            // position of 0.25 the handle starts at 54, and its centre lies at 58.
            const double along = 6 + node->visualPosition() * 192;
            handle->setX(vertical ? 6 : along);
            handle->setY(vertical ? along : 6);
        }
    }

    void send(Kind kind, double along)
    {
        // 18 is half of the 36 across, the middle of both handles, so only the position along the
        // slider decides what is hit.
        const VelSkivPoint point = slider->isVertical() ? VelSkivPoint{18, along} : VelSkivPoint{along, 18};
        VelSkivInputEvent event(kind, true, point, point);
        slider->event(&event);
    }

    // Declared ahead of the slider, so warnings from its construction are captured as well.
    VelLogCapture log;
    VelSkivItem root;
    VelSkivRangeSlider *slider = new VelSkivRangeSlider(&root);
};

enum class Layout { Horizontal, Mirrored, Vertical };

// The range and the nodes' values at the start.
struct RangeStart
{
    double from, to, first, second;
};

// From the start, the point pressed and whether it takes the first node, then the nodes' values after each
// move of the drag.
struct RangeDragCase
{
    const char *name;
    Layout layout;
    RangeStart start;
    double pressAt;
    bool takesFirst;
    // The moves belong to one drag with the button held, so each starts from the state the one
    // before left.
    std::vector<std::pair<double, std::pair<double, double>>> moves; // along, {first.value, second.value}
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const RangeDragCase &c, std::ostream *out) { *out << c.name; }

// Handle centres at 58 and 154 when horizontal and not mirrored; in the next constant both are at
// 106.
constexpr RangeStart apart = {0, 1, 0.25, 0.75};
constexpr RangeStart together = {0, 1, 0.5, 0.5};

// A move to a point gives the position (along - 10) / 192, counted from the far end when mirrored
// or vertical, and the value then stops at the other node. The first case presses at 60, two off
// the centre, yet 106 gives exactly 0.5, so the drag does not keep the offset of the grab. A press
// between the handles takes the nearer one: 100 is 42 from the first and 54 from the second. In
// the reversed range it is the values that stay ordered, so the first node lies at 154, to the
// right of the second.
const RangeDragCase rangeDragCases[] = {
    {"OnTheFirstHandleItStopsAtTheSecond",
     Layout::Horizontal,
     apart,
     60,
     true,
     {{106, {0.5, 0.75}}, {202, {0.75, 0.75}}, {10, {0, 0.75}}}},
    {"OnTheSecondHandleItStopsAtTheFirst",
     Layout::Horizontal,
     apart,
     152,
     false,
     {{130, {0.25, 0.625}}, {10, {0.25, 0.25}}, {202, {0.25, 1}}}},
    {"NearerTheFirst", Layout::Horizontal, apart, 100, true, {{100, {0.46875, 0.75}}}},
    {"NearerTheSecond", Layout::Horizontal, apart, 130, false, {{130, {0.25, 0.625}}}},
    {"OnBothAtTheirValueTheSecondThatCanMoveUp",
     Layout::Horizontal,
     together,
     106,
     false,
     {{154, {0.5, 0.75}}, {10, {0.5, 0.5}}}},
    {"OnBothAtTheUpperEndTheFirst", Layout::Horizontal, {0, 1, 1, 1}, 202, true, {{106, {0.5, 1}}}},
    {"OnTopOfEachOtherBelowThePointerTheSecond", Layout::Horizontal, together, 130, false, {{130, {0.5, 0.625}}}},
    {"OnTopOfEachOtherAboveThePointerTheFirst", Layout::Horizontal, together, 82, true, {{82, {0.375, 0.5}}}},
    {"MirroredTheFirstHandleIsAtTheRight", Layout::Mirrored, apart, 154, true, {{58, {0.75, 0.75}}, {202, {0, 0.75}}}},
    {"VerticalTheFirstHandleIsLower", Layout::Vertical, apart, 154, true, {{10, {0.75, 0.75}}}},
    {"ReversedRangeKeepsTheValuesInOrder",
     Layout::Horizontal,
     {10, 0, 2.5, 7.5},
     154,
     true,
     {{10, {7.5, 7.5}}, {202, {0, 7.5}}}},
};

// The parameter comes in through WithParamInterface so that RangeSliderPointer itself stays usable
// with plain TEST_F.
class RangeSliderDrag : public RangeSliderPointer, public ::testing::WithParamInterface<RangeDragCase>
{};

TEST_P(RangeSliderDrag, TakesTheNodeAndDragsItUpToTheOther)
{
    const RangeDragCase &c = GetParam();
    layOut(c.layout == Layout::Vertical);
    // Mirroring changes the visual positions, and the connections made in layOut then move the
    // handles before the press.
    slider->setLayoutMirroring(c.layout == Layout::Mirrored, false);
    slider->setFrom(c.start.from);
    slider->setTo(c.start.to);
    // Second goes before first, because first stops at second: 2.5 in the reversed case would be
    // cut short if second still held something lower.
    slider->second()->setValue(c.start.second);
    slider->first()->setValue(c.start.first);
    Node *taken = c.takesFirst ? slider->first() : slider->second();
    // The node left alone, not the one on the left. Its value is checked after each move too,
    // since a drag must not push it.
    Node *left = c.takesFirst ? slider->second() : slider->first();
    send(Kind::MousePress, c.pressAt);
    EXPECT_TRUE(taken->isPressed());
    EXPECT_FALSE(left->isPressed());
    for (const auto &[along, values] : c.moves) {
        send(Kind::MouseMove, along);
        EXPECT_DOUBLE_EQ(slider->first()->value(), values.first) << "at " << along;
        EXPECT_DOUBLE_EQ(slider->second()->value(), values.second) << "at " << along;
    }
    send(Kind::MouseRelease, c.moves.back().first);
    EXPECT_FALSE(taken->isPressed());
    EXPECT_THAT(log.messages(), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Cases, RangeSliderDrag, ::testing::ValuesIn(rangeDragCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RangeSliderPointer, APressTakenAwayEndsTheNodesPress)
{
    layOut(false);
    send(Kind::MousePress, 202);
    EXPECT_TRUE(slider->second()->isPressed());
    EXPECT_TRUE(slider->hasActiveFocus());
    // The position sent with an ungrab plays no part in what is checked. The move to 106
    // afterwards would give 0.5 if the drag were still going on.
    send(Kind::MouseUngrab, 0);
    EXPECT_FALSE(slider->second()->isPressed());
    send(Kind::MouseMove, 106);
    EXPECT_EQ(slider->second()->value(), 1);
}

TEST_F(RangeSliderPointer, ANodeIsHoveredWhileThePointerIsOverItsHandle)
{
    layOut(false);
    slider->first()->setValue(0.25);
    slider->second()->setValue(0.75);
    // Hover on the slider itself comes from the simulator; the moves sent directly below then
    // decide which node has it.
    ASSERT_TRUE(VelMorlInputSimulator::instance()->hover(slider));
    const auto hovered = [&] {
        return std::vector<bool>{slider->isHovered(), slider->first()->isHovered(), slider->second()->isHovered()};
    };
    send(Kind::HoverMove, 57);
    EXPECT_THAT(hovered(), ElementsAre(true, true, false));
    // The second handle covers 150 to 158, so this point is right on its edge and still counts as
    // over it. At 100 the pointer is between the handles, and only the slider is hovered.
    send(Kind::HoverMove, 150);
    EXPECT_THAT(hovered(), ElementsAre(true, false, true));
    send(Kind::HoverMove, 100);
    EXPECT_THAT(hovered(), ElementsAre(true, false, false));

    // A drag carries the handle along under the pointer.
    send(Kind::MousePress, 58);
    send(Kind::MouseMove, 106);
    // The first node is now at 0.5 and its handle covers 102 to 110. This holds only because
    // place() runs as soon as the visual position changes.
    EXPECT_THAT(hovered(), ElementsAre(true, true, false));
    send(Kind::MouseRelease, 106);

    // A disabled range slider takes no input: neither node is hovered, and moves over it change nothing.
    slider->setEnabled(false);
    EXPECT_THAT(hovered(), ElementsAre(false, false, false));
    send(Kind::HoverMove, 154);
    EXPECT_THAT(hovered(), ElementsAre(false, false, false));
    // Set from script, a node's hover holds until the pointer or the range slider's state decides it again.
    slider->first()->setHovered(true);
    EXPECT_THAT(hovered(), ElementsAre(false, true, false));
    slider->setEnabled(true);
    // Enabling works the hover out again and drops the one set by hand. The result fits 154, the
    // move sent while the slider was disabled, and not 106, where the drag ended over the first
    // handle.
    EXPECT_THAT(hovered(), ElementsAre(true, false, true));

    VelMorlInputSimulator::instance()->unhover(slider);
    EXPECT_THAT(hovered(), ElementsAre(false, false, false));
}

struct OrderCase
{
    const char *name;
    // Chooses the node that gets the value; the other one is expected to keep its own.
    bool setFirst;
    double value;
    double first, second; // after
};

void PrintTo(const OrderCase &c, std::ostream *out) { *out << c.name; }

class RangeSliderOrder : public ::testing::TestWithParam<OrderCase>
{};

TEST_P(RangeSliderOrder, FirstNeverLiesAboveSecond)
{
    const OrderCase &c = GetParam();
    VelSkivRangeSlider slider;
    // The upper bound has to be raised first, as the range starts at 0..1 and would cut 6 to 1.
    // Second then precedes first, or 3 would stop at second's starting value of 1.
    slider.setTo(10);
    slider.second()->setValue(6);
    slider.first()->setValue(3);
    (c.setFirst ? slider.first() : slider.second())->setValue(c.value);
    EXPECT_EQ(slider.first()->value(), c.first);
    EXPECT_EQ(slider.second()->value(), c.second);
}

constexpr double infinity = std::numeric_limits<double>::infinity();

// Each case starts from 3 and 6 in 0..10. A node that would cross stops at the other without
// moving it, and infinities are clamped like any value too large or too small.
INSTANTIATE_TEST_SUITE_P(Cases, RangeSliderOrder,
                         ::testing::Values(OrderCase{"FirstBelow", true, 4, 4, 6},
                                           OrderCase{"FirstAboveStopsAtSecond", true, 8, 6, 6},
                                           OrderCase{"FirstInfiniteStopsAtSecond", true, infinity, 6, 6},
                                           OrderCase{"FirstMinusInfiniteGoesToFrom", true, -infinity, 0, 6},
                                           OrderCase{"SecondAbove", false, 9, 3, 9},
                                           OrderCase{"SecondBelowStopsAtFirst", false, 1, 3, 3},
                                           OrderCase{"SecondPastToStopsAtTo", false, 12, 3, 10}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RangeSlider, WhileCreatedTheValuesWaitThenFirstComesDownToSecond)
{
    VelSkivRangeSlider slider;
    slider.classBegin();
    slider.first()->setValue(9);
    slider.second()->setValue(4);
    slider.setTo(20);
    // Neither the starting upper bound of 1 nor second's 4 has cut the value yet; both limits wait
    // for componentComplete.
    EXPECT_EQ(slider.first()->value(), 9);
    // Counting starts here, so the signals seen are those of completion alone: first goes from 9
    // to 4, which in 0..20 is a position of 0.2 instead of 0.45.
    const SignalCounter signals(slider.first(), {"valueChanged", "positionChanged"});
    slider.componentComplete();
    EXPECT_EQ(slider.first()->value(), 4);
    EXPECT_EQ(slider.second()->value(), 4);
    EXPECT_THAT(signals.fired(), ElementsAre("valueChanged", "positionChanged"));
}

TEST(RangeSlider, TheBoundsAndTheStepAreBothNodesAndABadOneIsWarnedAboutOnce)
{
    VelLogCapture log;
    VelSkivRangeSlider slider;
    const SignalCounter signals(&slider, {"fromChanged", "toChanged", "stepSizeChanged"});
    const SignalCounter first(slider.first(), {"valueChanged", "positionChanged"});
    const SignalCounter second(slider.second(), {"valueChanged", "positionChanged"});
    slider.setTo(0.5);
    slider.setStepSize(0.25);
    slider.setFrom(-0.5);
    // Lowering the upper bound to 0.5 takes second from 1 to 0.5, still at the end, so only its
    // value changes. Lowering the other to -0.5 leaves first at 0 but puts it halfway along, so
    // only its position changes.
    EXPECT_EQ(slider.second()->value(), 0.5);
    EXPECT_EQ(slider.first()->position(), 0.5);
    EXPECT_THAT(signals.fired(), ElementsAre("toChanged", "stepSizeChanged", "fromChanged"));
    EXPECT_THAT(first.fired(), ElementsAre("positionChanged"));
    EXPECT_THAT(second.fired(), ElementsAre("valueChanged"));

    slider.setFrom(std::numeric_limits<double>::quiet_NaN());
    slider.setStepSize(-1);
    slider.first()->setValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(slider.from(), -0.5);
    EXPECT_EQ(slider.stepSize(), 0.25);
    EXPECT_EQ(slider.first()->value(), 0);
    // Three bad calls give exactly three messages. The bounds and the step serve both nodes, so a
    // warning from each node would show up here as a duplicate.
    EXPECT_THAT(log.messages(),
                ElementsAre(HasSubstr("from: NaN"), HasSubstr("stepSize: -1"), HasSubstr("value: NaN")));
}

TEST(RangeSlider, HasNoPressedOfItsOwn)
{
    // The lookup gives -1 for a name it does not find. For the node any index will do, so the
    // check does not depend on the order of its properties.
    EXPECT_EQ(VelSkivRangeSlider::staticMetaObject.indexOfProperty("pressed"), -1);
    EXPECT_GE(VelSkivRangeSliderNode::staticMetaObject.indexOfProperty("pressed"), 0);
}

TEST(RangeSlider, VisualPositionsFollowOrientationAndMirroring)
{
    VelSkivRangeSlider slider;
    slider.first()->setValue(0.25);
    const SignalCounter signals(slider.first(), {"visualPositionChanged"});
    slider.setLayoutMirroring(1, false);
    EXPECT_EQ(slider.first()->visualPosition(), 0.75);
    slider.setOrientation(VelSkivNamespace::Vertical);
    // Mirrored and vertical do not cancel out: the position is still counted from the far end, so
    // this change fires nothing. Of the four changes, only turning mirroring on and going back to
    // horizontal move it.
    EXPECT_EQ(slider.first()->visualPosition(), 0.75);
    slider.setLayoutMirroring(0, false);
    slider.setOrientation(VelSkivNamespace::Horizontal);
    EXPECT_EQ(slider.first()->visualPosition(), 0.25);
    EXPECT_EQ(slider.second()->visualPosition(), 1);
    EXPECT_THAT(signals.fired(), ElementsAre("visualPositionChanged", "visualPositionChanged"));
}

TEST(RangeSlider, EachNodeFollowsItsHandlesImplicitSize)
{
    VelSkivRangeSlider slider;
    auto *handle = new VelSkivItem;
    handle->setImplicitSize(8, 24);
    slider.second()->setHandle(handle);
    // The handle was made without a parent; setting it on the node puts it under the slider, not
    // under the node.
    EXPECT_EQ(handle->parentItem(), &slider);
    EXPECT_EQ(slider.second()->implicitHandleWidth(), 8);
    EXPECT_EQ(slider.first()->implicitHandleWidth(), 0);
    handle->setImplicitHeight(30);
    EXPECT_EQ(slider.second()->implicitHandleHeight(), 30);
    // Deleting a handle in use must clear the node's pointer and bring its implicit size back to
    // 0, or the node would go on pointing at freed memory.
    delete handle;
    EXPECT_EQ(slider.second()->handle(), nullptr);
    EXPECT_EQ(slider.second()->implicitHandleHeight(), 0);
}

TEST(RangeSlider, EachWritablePropertyNotifies)
{
    VelLogCapture log;
    VelSkivRangeSlider slider;
    // The helper's result must be empty for the slider and for each node, as the nodes are objects
    // with properties of their own. The captured log is not checked here.
    EXPECT_THAT(velTestSilentProperties(slider), ElementsAre());
    EXPECT_THAT(velTestSilentProperties(*slider.first()), ElementsAre());
    EXPECT_THAT(velTestSilentProperties(*slider.second()), ElementsAre());
}

} // namespace
