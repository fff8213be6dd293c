// The slider template under the pointer: a press moves the value to the pressed point and a drag follows
// the pointer, in both orientations, mirrored, on steps and on a reversed range; a handle that leaves no room
// keeps the value. Then pressing, focus, the orientation, the handle's size and the value kept while a document
// creates the slider. Pointer events with positions go straight to the slider.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/namespace.h>
#include <velk/controls/slider.h>

#include "../../support/property_notification.h"
#include "../skiv/signal_counter.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Kind = VelSkivInputEvent::Kind;

// Hands the event straight to the item, so no window or hit test decides who receives it. The same
// point goes in twice, as the position in the item and in the scene, which agree here because the
// slider stays at the root's origin. The default point serves events whose position doesn't
// matter, such as MouseUngrab.
void send(VelSkivItem *item, Kind kind, VelSkivPoint point = {})
{
    VelSkivInputEvent event(kind, true, point, point);
    item->event(&event);
}

// A slider 212 long and 36 across with paddings of 6 and a handle of 8 by 24 (24 by 8 when vertical), under a
// root item: the handle's centre travels over 192, from 10 to 202 along the slider.
class SliderPointer : public ::testing::Test
{
protected:
    // Only the length varies: 212 less two paddings of 6 leaves 200, and the 8-long handle leaves
    // 192 for its centre to travel. A horizontal layout relies on that being the slider's initial
    // orientation, since nothing sets it back.
    void layOut(bool vertical, double length = 212)
    {
        if (vertical)
            slider->setOrientation(VelSkivNamespace::Vertical);
        slider->setPadding(6);
        slider->setWidth(vertical ? 36 : length);
        slider->setHeight(vertical ? length : 36);
        handle->setImplicitSize(vertical ? 24 : 8, vertical ? 8 : 24);
        slider->setHandle(handle);
    }

    VelLogCapture log;
    VelSkivItem root;
    // Members are initialised in the order they are declared, so the log capture is in place
    // before any item exists, the root before the slider, and the slider before the handle that
    // takes it as parent.
    VelSkivSlider *slider = new VelSkivSlider(&root);
    VelSkivItem *handle = new VelSkivItem(slider);
};

// A point along the slider and the value there: the first point is pressed, the others are moves of the drag.
struct DragStep
{
    double along; // x, or y when vertical; the other coordinate is the middle across
    double value;
};

// One run of the drag test. A stepSize of 0 leaves the value continuous, and from may be greater
// than to.
struct DragCase
{
    const char *name;
    bool vertical;
    bool mirrored;
    double from, to, stepSize;
    std::vector<DragStep> steps;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in failures instead
// of the struct's raw bytes.
void PrintTo(const DragCase &c, std::ostream *out) { *out << c.name; }

// The share of the range is (along - 10) / 192, so 58 gives 0.25 and 106 gives 0.5; it is counted
// from the other end when mirrored or vertical. On steps of 2.5 over 0 to 10, 67.6 means 0.3, or
// 3, which goes to 2.5, while 86.8 means 4, which goes to 5. Vertically 144.4 is 0.7 from the top,
// so 0.3 from the bottom, and gives 2.5 again. With the range reversed, 58 is 10 - 2.5 = 7.5.
const DragCase dragCases[] = {
    {"PressMovesTheValueAndTheDragFollows", false, false, 0, 1, 0, {{106, 0.5}, {58, 0.25}, {202, 1}, {10, 0}}},
    {"PastTheEndsStopsAtTheBounds", false, false, 0, 1, 0, {{-40, 0}, {400, 1}, {5, 0}}},
    {"MirroredCountsFromTheRight", false, true, 0, 1, 0, {{58, 0.75}, {202, 0}, {10, 1}}},
    {"VerticalGrowsUpwards", true, false, 0, 1, 0, {{58, 0.75}, {202, 0}, {10, 1}}},
    {"VerticalMirroredGrowsUpwardsToo", true, true, 0, 1, 0, {{58, 0.75}, {154, 0.25}}},
    {"OnStepsTheNearestStep", false, false, 0, 10, 2.5, {{67.6, 2.5}, {86.8, 5}, {199, 10}}},
    {"StepsVertical", true, false, 0, 10, 2.5, {{144.4, 2.5}, {10, 10}}},
    {"ReversedRange", false, false, 10, 0, 0, {{106, 5}, {58, 7.5}, {202, 0}}},
    {"RangeAroundZero", false, false, -1, 1, 0, {{58, -0.5}, {154, 0.5}}},
};

class SliderDrag : public SliderPointer, public ::testing::WithParamInterface<DragCase>
{};

TEST_P(SliderDrag, TheValueFollowsThePointer)
{
    const DragCase &c = GetParam();
    layOut(c.vertical);
    slider->setLayoutMirroring(c.mirrored, false);
    slider->setFrom(c.from);
    slider->setTo(c.to);
    slider->setStepSize(c.stepSize);
    // 18 is the middle of the 36 across, so only the coordinate along the slider differs between
    // steps.
    const auto point = [&](double along) { return c.vertical ? VelSkivPoint{18, along} : VelSkivPoint{along, 18}; };
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        send(slider, i == 0 ? Kind::MousePress : Kind::MouseMove, point(c.steps[i].along));
        // Compared within a few units in the last place, as points such as 67.6 have no exact
        // binary form.
        EXPECT_DOUBLE_EQ(slider->value(), c.steps[i].value) << "step " << i;
        EXPECT_TRUE(slider->isPressed());
    }
    // Released where the last step left the pointer, so the value must come through the release
    // unchanged.
    send(slider, Kind::MouseRelease, point(c.steps.back().along));
    EXPECT_FALSE(slider->isPressed());
    EXPECT_DOUBLE_EQ(slider->value(), c.steps.back().value);
    EXPECT_THAT(log.messages(), ElementsAre());
}

// The case name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SliderDrag, ::testing::ValuesIn(dragCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SliderPointer, AHandleThatLeavesNoRoomKeepsTheValue)
{
    // After the paddings 20 leaves 8, exactly the handle's length and so a travel of 0; 16 leaves
    // 4, a travel of -4. Neither can turn a point into a share of the range, so the press still
    // registers but 0.3 stays, compared exactly.
    for (const double length : {20.0, 16.0}) { // the handle as long as the available length, and longer
        SCOPED_TRACE(length);
        layOut(false, length);
        slider->setValue(0.3);
        send(slider, Kind::MousePress, {10, 18});
        send(slider, Kind::MouseMove, {300, 18});
        EXPECT_TRUE(slider->isPressed());
        EXPECT_EQ(slider->value(), 0.3);
        send(slider, Kind::MouseRelease, {300, 18});
    }
    EXPECT_THAT(log.messages(), ElementsAre());
}

TEST_F(SliderPointer, WithoutAHandleThePointerPicksThePointItself)
{
    layOut(false);
    slider->setHandle(nullptr);
    // With no handle length to subtract, the whole 200 between the paddings counts: (56 - 6) / 200
    // = 0.25. With the handle the same point would give 46 / 192.
    send(slider, Kind::MousePress, {56, 18});
    EXPECT_DOUBLE_EQ(slider->value(), 0.25);
}

TEST_F(SliderPointer, ThePressEndsWithTheReleaseOrWhenItIsTakenAway)
{
    layOut(false);
    // Connected after the layout, so that only what the pointer causes is recorded.
    const SignalCounter signals(slider, {"pressedChanged", "valueChanged", "positionChanged", "visualPositionChanged"});
    send(slider, Kind::MousePress, {106, 18});
    EXPECT_TRUE(slider->hasActiveFocus());
    EXPECT_EQ(slider->focusReason(), VelSkivNamespace::MouseFocusReason);
    send(slider, Kind::MouseRelease, {106, 18});
    // The order matters: pressed is announced before the value moves from 0 to 0.5, then the value
    // before the two positions derived from it. The release at the same point adds only the second
    // pressedChanged.
    EXPECT_THAT(signals.fired(), ElementsAre("pressedChanged", "valueChanged", "positionChanged",
                                             "visualPositionChanged", "pressedChanged"));

    send(slider, Kind::MousePress, {58, 18});
    // Losing the grab ends the press without any release arriving; the value reached at 58 is
    // kept.
    send(slider, Kind::MouseUngrab);
    EXPECT_FALSE(slider->isPressed());
    // No press held: a move changes nothing.
    send(slider, Kind::MouseMove, {202, 18});
    EXPECT_DOUBLE_EQ(slider->value(), 0.25);
}

TEST_F(SliderPointer, NoFocusPolicyTakesNoFocusFromThePress)
{
    layOut(false);
    slider->setFocusPolicy(VelSkivNamespace::NoFocus);
    send(slider, Kind::MousePress, {106, 18});
    EXPECT_TRUE(slider->isPressed());
    EXPECT_FALSE(slider->hasActiveFocus());
}

// A horizontal slider shows 0.25 at 0.25, or at 0.75 when mirrored. A vertical one shows it at
// 0.75 either way, since its values grow upwards and mirroring doesn't touch that. Turning it
// vertical while mirrored, and then unmirroring it, therefore leaves the visual position alone and
// must not announce a change; only the first and last of the four steps do.
TEST(Slider, VisualPositionFollowsOrientationAndMirroring)
{
    VelSkivSlider slider;
    slider.setValue(0.25);
    const SignalCounter signals(&slider, {"orientationChanged", "visualPositionChanged"});
    EXPECT_EQ(slider.visualPosition(), 0.25);
    slider.setLayoutMirroring(1, false);
    EXPECT_EQ(slider.visualPosition(), 0.75);
    slider.setOrientation(VelSkivNamespace::Vertical);
    EXPECT_EQ(slider.visualPosition(), 0.75);
    EXPECT_TRUE(slider.isVertical());
    EXPECT_FALSE(slider.isHorizontal());
    slider.setLayoutMirroring(0, false);
    EXPECT_EQ(slider.visualPosition(), 0.75);
    slider.setOrientation(VelSkivNamespace::Horizontal);
    EXPECT_EQ(slider.visualPosition(), 0.25);
    EXPECT_THAT(signals.fired(), ElementsAre("visualPositionChanged", "orientationChanged", "orientationChanged",
                                             "visualPositionChanged"));
}

TEST(Slider, AnOrientationOtherThanTheTwoIsRefused)
{
    VelLogCapture log;
    VelSkivSlider slider;
    for (const int orientation : {0, 3, -1})
        slider.setOrientation(orientation);
    EXPECT_EQ(slider.orientation(), VelSkivNamespace::Horizontal);
    ASSERT_EQ(log.messages().size(), 3u);
    // The second of the three messages belongs to the 3, so each refused number is reported in the
    // order it was tried.
    EXPECT_THAT(log.messages()[1], HasSubstr("orientation: 3 is not Velk.Horizontal (1) or Velk.Vertical (2)"));
}

TEST(Slider, BadValuesAreTheRangeModelsToRefuse)
{
    VelLogCapture log;
    VelSkivSlider slider;
    // Set away from the initial 0, so that a refused NaN can be told from a value that was reset.
    slider.setValue(0.5);
    slider.setFrom(std::numeric_limits<double>::quiet_NaN());
    slider.setTo(std::numeric_limits<double>::infinity());
    slider.setValue(std::numeric_limits<double>::quiet_NaN());
    slider.setStepSize(-1);
    EXPECT_EQ(slider.from(), 0);
    EXPECT_EQ(slider.to(), 1);
    EXPECT_EQ(slider.value(), 0.5);
    EXPECT_EQ(slider.stepSize(), 0);
    EXPECT_THAT(log.messages(), ElementsAre(HasSubstr("from: NaN"), HasSubstr("to: Infinity"), HasSubstr("value: NaN"),
                                            HasSubstr("stepSize: -1")));
    // An infinite value is clamped to the upper bound, unlike an infinite bound, which is refused
    // above.
    slider.setValue(std::numeric_limits<double>::infinity());
    EXPECT_EQ(slider.value(), 1);
}

TEST(Slider, WhileCreatedTheValueWaitsForTheBounds)
{
    VelSkivSlider slider;
    // Between classBegin and componentComplete the value isn't clamped: 5 would otherwise be cut
    // to the initial upper bound of 1 before setTo(10) arrives. Once creation ends clamping
    // applies again, so 50 becomes 10.
    slider.classBegin();
    slider.setValue(5);
    slider.setTo(10);
    EXPECT_EQ(slider.value(), 5);
    slider.componentComplete();
    EXPECT_EQ(slider.value(), 5);
    EXPECT_EQ(slider.position(), 0.5);
    slider.setValue(50);
    EXPECT_EQ(slider.value(), 10);
}

TEST(Slider, TheHandlesImplicitSizeIsFollowedUntilItGoes)
{
    VelSkivSlider slider;
    auto *handle = new VelSkivItem;
    handle->setImplicitSize(8, 24);
    slider.setHandle(handle);
    EXPECT_EQ(handle->parentItem(), &slider);
    EXPECT_EQ(slider.implicitHandleWidth(), 8);
    EXPECT_EQ(slider.implicitHandleHeight(), 24);
    const SignalCounter signals(&slider,
                                {"handleChanged", "implicitHandleWidthChanged", "implicitHandleHeightChanged"});
    handle->setImplicitWidth(12);
    EXPECT_EQ(slider.implicitHandleWidth(), 12);
    // The slider outlives its handle here and must drop the pointer by itself, with both implicit
    // sizes falling back to 0.
    delete handle;
    EXPECT_EQ(slider.handle(), nullptr);
    EXPECT_EQ(slider.implicitHandleWidth(), 0);
    EXPECT_EQ(slider.implicitHandleHeight(), 0);
    // The width is announced twice, for 8 to 12 and for 12 to 0, but the height once, as it
    // changes only when the handle goes.
    EXPECT_THAT(signals.fired(), ElementsAre("implicitHandleWidthChanged", "handleChanged",
                                             "implicitHandleWidthChanged", "implicitHandleHeightChanged"));
}

TEST(Slider, EachWritablePropertyNotifies)
{
    VelLogCapture log;
    VelSkivSlider slider;
    // The helper's list must come back empty; the captured messages aren't compared, so a logged
    // warning doesn't decide the result.
    EXPECT_THAT(velTestSilentProperties(slider), ElementsAre());
}

} // namespace
