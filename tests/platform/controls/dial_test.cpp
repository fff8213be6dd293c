// The dial template: turning it by the pointer's direction from its centre (positions sent straight to the
// dial, in its own coordinates), where its value shows as `angle`, and the values it refuses. The dial is
// 200 x 200, so its centre is at 100,100; from 0 to 280 makes the value the angle plus 140.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/skiv/input_event.h>
#include <velk/controls/dial.h>

#include "../skiv/document_fixture.h"
#include "../skiv/signal_counter.h"

namespace {

using Kind = VelSkivInputEvent::Kind;

// An event at x, y of the dial.
struct PointerStep
{
    Kind kind;
    double x = 0, y = 0;
};

struct TurnCase
{
    const char *name;
    const char *settings; // lines of the dial besides its size and its range 0 to 280
    std::vector<PointerStep> steps;
    double value;
    bool pressed;
};

void PrintTo(const TurnCase &c, std::ostream *out) { *out << c.name; }

constexpr Kind press = VelSkivInputEvent::MousePress, move = VelSkivInputEvent::MouseMove,
               release = VelSkivInputEvent::MouseRelease, ungrab = VelSkivInputEvent::MouseUngrab;

const TurnCase turnCases[] = {
    {"APressStraightAboveTheCentreSetsTheMiddle", "", {{press, 100, 0}}, 140, true},
    {"APressAtTheRightIsAQuarterTurnClockwise", "", {{press, 200, 100}}, 230, true},
    {"APressAtTheLeftIsAQuarterTurnBack", "", {{press, 0, 100}}, 50, true},
    {"TheDistanceFromTheCentreDoesNotMatter", "", {{press, 110, 90}}, 185, true},
    {"ADragFollowsThePointer", "", {{press, 100, 0}, {move, 200, 100}, {move, 200, 0}}, 185, true},
    {"TheReleaseEndsThePressAndKeepsTheValue", "", {{press, 200, 100}, {release, 0, 100}}, 230, false},
    {"AMoveAfterTheReleaseTurnsNothing", "", {{press, 200, 100}, {release, 200, 100}, {move, 0, 100}}, 230, false},
    {"AnUngrabEndsThePress", "", {{press, 0, 100}, {ungrab}}, 50, false},
    {"StraightDownIsInTheGapAndGoesToTheNearerEnd", "", {{press, 100, 200}}, 280, true},
    {"JustLeftOfStraightDownGoesToTheStart", "", {{press, 99, 200}}, 0, true},
    {"InTheGapRightOfTheBottomIsTheEnd", "", {{press, 150, 200}}, 280, true},
    {"APressAtTheVeryCentreKeepsTheValue", "value: 70", {{press, 100, 100}}, 70, true},
    {"ADragThroughTheCentreKeepsTheLastValue", "", {{press, 0, 100}, {move, 100, 100}}, 50, true},
    {"TheStepSizeHolds", "stepSize: 40", {{press, 200, 0}}, 200, true},
    {"TheStepSizeCountsFromFrom", "from: 20; to: 300; stepSize: 40", {{press, 100, 0}}, 180, true},
    {"ReversedBoundsTurnTheOtherWay", "from: 280; to: 0", {{press, 200, 100}}, 50, true},
    {"AnEmptyRangeStaysAtItsOnlyValue", "from: 5; to: 5", {{press, 200, 100}}, 5, true},
};

class DialTurning : public SkivDocument, public ::testing::WithParamInterface<TurnCase>
{};

TEST_P(DialTurning, SetsTheValueFromThePointersDirection)
{
    const TurnCase &c = GetParam();
    const std::string source = std::string("import VelkSkiv.Templates\nDial { width: 200; height: 200; from: 0; "
                                           "to: 280\n") +
                               c.settings + "\n}\n";
    ASSERT_TRUE(load(source)) << testing::PrintToString(errors());
    auto *dial = velobject_cast<VelSkivDial>(root.get());
    ASSERT_NE(dial, nullptr);
    for (const PointerStep &step : c.steps) {
        VelSkivInputEvent event(step.kind, true, {step.x, step.y}, {step.x, step.y});
        dial->event(&event);
    }
    EXPECT_NEAR(dial->value(), c.value, 1e-9);
    EXPECT_EQ(dial->isPressed(), c.pressed);
    EXPECT_FALSE(std::isnan(dial->angle()));
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Controls, DialTurning, ::testing::ValuesIn(turnCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The angle spans -140 to 140 from `from` to `to`, whichever way round they are.
struct AngleCase
{
    const char *name;
    const char *settings;
    const char *expected; // [position, angle]
};

void PrintTo(const AngleCase &c, std::ostream *out) { *out << c.name; }

const AngleCase angleCases[] = {
    {"DefaultsAtTheStart", "", "[0,-140]"},
    {"AtTo", "value: 1", "[1,140]"},
    {"HalfwayIsStraightUp", "from: -10; to: 10; value: 0", "[0.5,0]"},
    {"ValueBeforeTheBoundsIsKept", "value: 30; from: 20; to: 60", "[0.25,-70]"},
    {"ReversedBounds", "from: 100; to: 0; value: 25", "[0.75,70]"},
    {"ValueBeyondToIsBroughtIn", "to: 10; value: 12", "[1,140]"},
    {"EmptyRange", "from: 3; to: 3; value: 3", "[0,-140]"},
};

class DialAngle : public SkivDocument, public ::testing::WithParamInterface<AngleCase>
{};

TEST_P(DialAngle, ShowsThePositionOnTheDialsSpan)
{
    const std::string source = std::string("import VelkSkiv.Templates\nDial { ") + GetParam().settings + " }\n";
    ASSERT_TRUE(load(source)) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[position, angle]"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Controls, DialAngle, ::testing::ValuesIn(angleCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SkivDocument, DialNotifiesTheAngleWithThePositionAndOnlyThen)
{
    ASSERT_TRUE(load("import VelkSkiv.Templates\nDial { to: 10 }\n")) << testing::PrintToString(errors());
    SignalCounter counter(
        root.get(), {"fromChanged", "toChanged", "valueChanged", "stepSizeChanged", "positionChanged", "angleChanged"});
    eval("value = 5");
    eval("stepSize = 2");
    eval("to = 20");
    EXPECT_THAT(counter.fired(),
                testing::ElementsAre("valueChanged", "positionChanged", "angleChanged", "stepSizeChanged", "toChanged",
                                     "positionChanged", "angleChanged"));
}

// Refused values leave the dial as it was, with a warning located at the dial.
TEST_F(SkivDocument, DialRefusesBoundsAndStepsThatAreNoUsableNumbers)
{
    ASSERT_TRUE(load("import VelkSkiv.Templates\nDial {\n    to: 10; value: 4; stepSize: 2\n}\n"))
        << testing::PrintToString(errors());
    for (const char *script : {"from = NaN", "to = Infinity", "value = NaN", "stepSize = -1", "stepSize = NaN"})
        eval(script);
    EXPECT_EQ(eval("[from, to, value, stepSize, angle]"), "[0,10,4,2,-28]");
    EXPECT_THAT(log.messages(),
                testing::ElementsAre("/skiv-test/main.morl:2:1: from: NaN is not a finite number; it stays 0",
                                     "/skiv-test/main.morl:2:1: to: Infinity is not a finite number; it "
                                     "stays 10",
                                     "/skiv-test/main.morl:2:1: value: NaN is not a number; it stays 4",
                                     "/skiv-test/main.morl:2:1: stepSize: -1 is not a finite number of 0 "
                                     "or more; it stays 2",
                                     "/skiv-test/main.morl:2:1: stepSize: NaN is not a finite number of 0 "
                                     "or more; it stays 2"));
}

TEST_F(SkivDocument, DialHandleIsAPartThatLeavesWithItsItem)
{
    ASSERT_TRUE(load("import VelkSkiv\nimport VelkSkiv.Templates as T\nItem {\n    T.Dial { id: dial; handle: "
                     "Rectangle { id: knob; implicitWidth: 14 } }\n}\n"))
        << testing::PrintToString(errors());
    EXPECT_EQ(eval("[dial.handle === knob, knob.parent === dial]"), "[true,true]");
    SignalCounter counter(object("dial"), {"handleChanged"});
    delete object("knob");
    EXPECT_EQ(eval("dial.handle"), "null");
    EXPECT_THAT(counter.fired(), testing::ElementsAre("handleChanged"));
}

} // namespace
