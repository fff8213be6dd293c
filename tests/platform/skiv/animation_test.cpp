// States, transitions, behaviours and animations in documents, stepped by the engine's test clock.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/skiv/transition.h>

#include "document_fixture.h"

namespace {

// Moves the clock by `advance` ms, then runs `script` and, when `expected` is set, checks what it printed.
struct Step
{
    // In milliseconds, added to what earlier steps moved. With 0 the script runs at the same
    // moment as the step before, so a change can be checked before any time passes.
    double advance;
    // Evaluated on the root object: `on = true` writes its property, and ids such as `t` can be
    // used directly.
    const char *script;
    // Compared with the printed form, so text is in quotes and colours have eight digits. It stays
    // null for a step that just changes something.
    const char *expected = nullptr;
};

// A document and the steps run on it, in order and on one loaded copy, so each value depends on
// all earlier steps. For example, opacity going from 0.2 to 1 in 100 ms is 0.2 + 0.8 * 0.5 after
// 50 ms, which prints as 0.6000000000000001.
struct AnimationCase
{
    // Becomes part of the test's name, so it must be unique within its table and made of letters,
    // digits and underscores.
    const char *name;
    const char *document;
    // Expected values follow from the elapsed share of the duration. OutCubic is 1 - (1 - p)^3, so
    // from 0 to 8 it gives 7 at half time and 7.875 at three quarters. Colours move per channel
    // with rounding: halfway, alpha FF to 80 is C0, green 00 to FF is 80 and blue 00 to 40 is 20.
    std::vector<Step> steps;
};

// GoogleTest finds this by argument lookup, so it has to be in the namespace of AnimationCase.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const AnimationCase &c, std::ostream *out) { *out << c.name; }

class Animations : public SkivDocument, public ::testing::WithParamInterface<AnimationCase>
{};

// The documents have a root `root` with a bool `on` whose state "on" the transitions go to and from, and an
// item `t` they animate.
const AnimationCase animationCases[] = {
    {"NumberAnimationFromTheCurrentValue",
     R"(import VelkSkiv
Item {
    id: root
    property bool on: false
    Item { id: t; opacity: 0.2 }
    states: State { name: "on"; when: root.on }
    transitions: Transition { to: "on"; NumberAnimation { target: t; property: "opacity"; to: 1; duration: 100 } }
})",
     {{0, "on = true"},
      {0, "[state, t.opacity]", "[\"on\",0.2]"},
      {50, "t.opacity", "0.6000000000000001"},
      {50, "t.opacity", "1"},
      {1000, "t.opacity", "1"}}},

    {"NumberAnimationAlongItsEasingCurve",
     R"(import VelkSkiv
Item {
    id: root
    property bool on: false
    Item { id: t }
    states: State { name: "on"; when: root.on }
    transitions: Transition {
        NumberAnimation { target: t; property: "x"; from: 0; to: 8; duration: 100; easing.type: Easing.OutCubic }
    }
})",
     {{0, "on = true"}, {50, "t.x", "7"}, {25, "t.x", "7.875"}, {25, "t.x", "8"}}},

    {"ColorAnimationChannelByChannel",
     R"(import VelkSkiv
Item {
    id: root
    property bool on: false
    Rectangle { id: t; color: "#FF000000" }
    states: State { name: "on"; when: root.on }
    transitions: Transition { ColorAnimation { target: t; property: "color"; to: "#8000FF40"; duration: 200 } }
})",
     {{0, "on = true"}, {100, "t.color", "#C0008020"}, {100, "t.color", "#8000FF40"}}},

    // The scroll bar's fade-out: the property action sets the value at once, the pause holds it, and the
    // number animation starts from the value it finds when its turn comes.
    {"SequenceOfActionPauseAndAnimation",
     R"(import VelkSkiv
Item {
    id: root
    property bool on: true
    Item { id: t; opacity: 0.3 }
    states: State { name: "on"; when: root.on }
    transitions: Transition {
        from: "on"
        SequentialAnimation {
            PropertyAction { target: t; property: "opacity"; value: 1.0 }
            PauseAnimation { duration: 300 }
            NumberAnimation { target: t; property: "opacity"; to: 0.0; duration: 100 }
        }
    }
})",
     {{0, "on = false"},
      {0, "[state, t.opacity]", "[\"\",1]"},
      {299, "t.opacity", "1"},
      {51, "t.opacity", "0.5"},
      {50, "t.opacity", "0"}}},

    {"ParallelAnimationsEndOnTheirOwn",
     R"(import VelkSkiv
Item {
    id: root
    property bool on: false
    Item { id: t }
    states: State { name: "on"; when: root.on }
    transitions: Transition {
        ParallelAnimation {
            NumberAnimation { target: t; property: "x"; to: 100; duration: 100 }
            NumberAnimation { target: t; property: "y"; to: 100; duration: 400 }
        }
    }
})",
     {{0, "on = true"}, {100, "[t.x, t.y]", "[100,25]"}, {300, "[t.x, t.y]", "[100,100]"}}},

    // 100 units at 200 per second take 500 ms; a shorter duration wins.
    {"SmoothedAnimationTakesItsTimeFromTheVelocity",
     R"(import VelkSkiv
Item {
    id: root
    property bool on: false
    Item { id: t }
    Item { id: u }
    states: State { name: "on"; when: root.on }
    transitions: Transition {
        SmoothedAnimation { target: t; property: "x"; to: 100; velocity: 200 }
        SmoothedAnimation { target: u; property: "x"; to: 100; velocity: 200; duration: 100 }
    }
})",
     {{0, "on = true"}, {50, "[t.x, u.x]", "[10,50]"}, {200, "[t.x, u.x]", "[50,100]"}, {250, "t.x", "100"}}},

    // Back into the state during the pause: the fade-in starts from the value the action set.
    {"ChangingStateAgainStopsTheRunningTransition",
     R"(import VelkSkiv
Item {
    id: root
    property bool on: false
    Item { id: t; opacity: 0 }
    states: State { name: "on"; when: root.on }
    transitions: [
        Transition { to: "on"; NumberAnimation { target: t; property: "opacity"; to: 1; duration: 100 } },
        Transition {
            from: "on"
            SequentialAnimation {
                PropertyAction { target: t; property: "opacity"; value: 1.0 }
                PauseAnimation { duration: 300 }
                NumberAnimation { target: t; property: "opacity"; to: 0; duration: 100 }
            }
        }
    ]
})",
     {{0, "on = true"},
      {40, "t.opacity", "0.4"},
      {0, "on = false"},
      {0, "t.opacity", "1"},
      {100, "on = true"},
      {50, "t.opacity", "1"},
      {400, "t.opacity", "1"}}},

    // Without a property action the fade-out keeps the partial value through the pause.
    {"LeavingDuringTheFadeInKeepsThePartialValue",
     R"(import VelkSkiv
Item {
    id: root
    property bool on: false
    Item { id: t; opacity: 0 }
    states: State { name: "on"; when: root.on }
    transitions: [
        Transition { to: "on"; NumberAnimation { target: t; property: "opacity"; to: 1; duration: 100 } },
        Transition {
            from: "on"
            SequentialAnimation {
                PauseAnimation { duration: 500 }
                NumberAnimation { target: t; property: "opacity"; to: 0; duration: 100 }
            }
        }
    ]
})",
     {{0, "on = true"},
      {60, "on = false"},
      {499, "t.opacity", "0.6"},
      {51, "t.opacity", "0.3"},
      {50, "t.opacity", "0"}}},

    // The first matching transition runs; a reversible one also runs for the way back, its sequence reversed.
    {"ReversibleTransitionRunsBackwards",
     R"(import VelkSkiv
Item {
    id: root
    property bool on: false
    Item { id: t }
    states: State { name: "on"; when: root.on }
    transitions: [
        Transition {
            from: ""; to: "on"; reversible: true
            SequentialAnimation {
                NumberAnimation { target: t; property: "x"; from: 0; to: 10; duration: 100 }
                NumberAnimation { target: t; property: "y"; from: 0; to: 10; duration: 100 }
            }
        },
        Transition { NumberAnimation { target: t; property: "x"; to: -1; duration: 100 } }
    ]
})",
     {{0, "on = true"},
      {150, "[t.x, t.y]", "[10,5]"},
      {50, "on = false"},
      {50, "[t.x, t.y]", "[10,5]"},
      {100, "[t.x, t.y]", "[5,10]"}}},

    // The duration follows the value the animation moves; the run keeps the length it began with, so x goes
    // evenly and arrives after 200 ms, not sooner.
    {"DurationBoundToTheMovingValueKeepsTheRunsLength",
     R"(import VelkSkiv
Item {
    id: root
    property bool on: false
    Item { id: t }
    states: State { name: "on"; when: root.on }
    transitions: Transition { NumberAnimation { target: t; property: "x"; to: 100; duration: 200 - 2 * t.x } }
})",
     {{0, "on = true"},
      {100, "[t.x, root.transitions[0].animations[0].duration]", "[50,100]"},
      {99, "t.x", "99.5"},
      {1, "t.x", "100"}}},

    {"StateWithoutTransitionChangesAtOnce",
     R"(import VelkSkiv
Item {
    id: root
    property bool on: false
    Item { id: t }
    states: [ State { name: "first"; when: t.x > 5 }, State { name: "on"; when: root.on } ]
    transitions: Transition { from: "first"; to: "on"; NumberAnimation { target: t; property: "y"; to: 5 } }
})",
     {{0, "on = true"},
      {0, "state", "\"on\""},
      {0, "t.x = 6"},
      {0, "state", "\"first\""},
      {0, "on = false"},
      {0, "state", "\"first\""},
      {0, "t.x = 0"},
      {0, "state", "\"\""},
      {1000, "t.y", "0"}}},
};

// Runs one case of either table. In the case with the stopped transition, opacity must still be 1
// at the end: had the fade-out gone on after its pause, it would have reached 0 by then. In the
// reversible case the way back plays y first and x second, but each still from 0 to 10, hence
// [10,5] after 50 ms and [5,10] after 150 ms.
TEST_P(Animations, FollowTheClock)
{
    // The steps need a loaded root, so a document that does not load ends the test here with its
    // errors printed.
    ASSERT_TRUE(load(GetParam().document)) << testing::PrintToString(errors());
    // States are decided as the steps go. In the case with two states the first one whose
    // condition holds wins, so "first" takes over from "on" at x = 6. Neither that change nor the
    // one back to no state matches the transition from "first" to "on", so y stays 0.
    for (const Step &step : GetParam().steps) {
        // The clock moves before the script runs: with {60, "on = false"} the fade-in gets its 60
        // ms first and is then left at 0.6.
        advance(step.advance);
        const std::string printed = eval(step.script);
        if (step.expected) {
            // The message gives the total time on the clock, not the step's own advance.
            EXPECT_EQ(printed, step.expected) << step.script << " after " << engine->clock().now() << " ms";
        }
    }
    // Nothing may have been logged: a warning fails the case even when all values are right.
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Documents, Animations, ::testing::ValuesIn(animationCases),
                         [](const auto &info) { return std::string(info.param.name); });

// In the first case x is 10 right after loading, without an animation. The goal 110 brings it to
// 60 after 50 ms; the goal 0 then starts a full 100 ms from 60, so 30 comes after 50 ms and 0
// after 100. In the colour case a quarter of the way from FF to 00 is 191.25, which gives BF.
const AnimationCase behaviorCases[] = {
    // The value a binding gives while the document is built arrives at once; later ones are animated from
    // wherever the property is, also when a new value comes in mid-way.
    {"AnimatesChangesFromWhereThePropertyIs",
     R"(import VelkSkiv
Item {
    id: root
    property real goal: 10
    Item { id: t; x: root.goal; Behavior on x { NumberAnimation { duration: 100 } } }
})",
     {{0, "t.x", "10"}, {0, "goal = 110"}, {50, "t.x", "60"}, {0, "goal = 0"}, {50, "t.x", "30"}, {50, "t.x", "0"}}},

    {"DisabledBehaviorWritesAtOnce",
     R"(import VelkSkiv
Item {
    id: root
    property real goal: 0
    Item { id: t; x: root.goal; Behavior on x { id: b; enabled: false; NumberAnimation { duration: 100 } } }
})",
     {{0, "goal = 50"}, {0, "t.x", "50"}, {0, "b.enabled = true"}, {0, "goal = 0"}, {50, "t.x", "25"}}},

    {"ColorBehavior",
     R"(import VelkSkiv
Item {
    id: root
    property bool dark: false
    Rectangle { id: t; color: root.dark ? "#FF000000" : "#FFFFFFFF"; Behavior on color { ColorAnimation { duration: 100 } } }
})",
     {{0, "dark = true"}, {25, "t.color", "#FFBFBFBF"}, {75, "t.color", "#FF000000"}}},
};

// A second instantiation of the same suite, so these cases run through FollowTheClock as well; it
// needs a prefix of its own.
INSTANTIATE_TEST_SUITE_P(Behaviors, Animations, ::testing::ValuesIn(behaviorCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SkivDocument, AnAnimationOnAPropertyRunsByItselfAndLoops)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
Item {
    id: root
    property int finishes: 0
    Item {
        id: t
        NumberAnimation on x { id: a; from: 0; to: 10; duration: 100; loops: 2; onFinished: root.finishes++ }
    }
})")) << testing::PrintToString(errors());
    // The animation runs from loading on, without a call to start(), and has already put x at its
    // `from` value.
    EXPECT_EQ(eval("[a.running, t.x]"), "[true,0]");
    // 150 ms is one whole loop and half of the second, so x is at 5 again.
    advance(150);
    EXPECT_EQ(eval("t.x"), "5");
    advance(50);
    // The finish is counted once, after both loops, not once for each loop.
    EXPECT_EQ(eval("[a.running, t.x, finishes]"), "[false,10,1]");
    // Starting again begins at `from`, not at the 10 where x was left: 30 ms later x is 3.
    EXPECT_EQ(eval("a.start()"), "undefined");
    advance(30);
    EXPECT_EQ(eval("t.x"), "3");
    // Completing in the first of two loops jumps to the end value and counts as a finish at once,
    // without the clock moving.
    EXPECT_EQ(eval("a.complete()"), "undefined");
    EXPECT_EQ(eval("[a.running, t.x, finishes]"), "[false,10,2]");
}

// How a control finishes the transition it runs before it runs another: at the animations' end values, or, for
// an endless one, where it is.
TEST_F(SkivDocument, ATransitionCompletedJumpsToItsEnd)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
Item {
    id: t
    transitions: [
        Transition { NumberAnimation { target: t; property: "x"; to: 100; duration: 200 }
                     NumberAnimation { target: t; property: "y"; from: 0; to: 10; duration: 50 } },
        Transition { NumberAnimation { target: t; property: "z"; from: 0; to: 10; duration: 100; loops: Animation.Infinite } }
    ]
})")) << testing::PrintToString(errors());
    // Fetches the transition through a script expression and casts it; the result is null if the
    // object is of another class.
    const auto transition = [this](int index) {
        return velobject_cast<VelSkivTransition>(
            engine->evaluate(root.get(), "transitions[" + std::to_string(index) + "]").value.object());
    };
    ASSERT_TRUE(transition(0) && transition(1));
    // Run directly, not through a change of state, which is why the document has no states.
    transition(0)->run({});
    advance(100);
    // x is halfway through its 200 ms, while y finished after 50 ms and keeps its 10.
    EXPECT_EQ(eval("[t.x, t.y]"), "[50,10]");
    transition(0)->complete();
    EXPECT_FALSE(transition(0)->isRunning());
    EXPECT_EQ(eval("[t.x, t.y]"), "[100,10]");
    // Time that passes after completing must not move x again.
    advance(100);
    EXPECT_EQ(eval("t.x"), "100");

    transition(1)->run({});
    // An endless animation has no end to jump to. After 150 ms it is halfway through its second
    // loop, and complete() stops it there, at 5.
    advance(150);
    transition(1)->complete();
    EXPECT_FALSE(transition(1)->isRunning());
    EXPECT_EQ(eval("t.z"), "5");
}

TEST_F(SkivDocument, AnimationsInAGroupCannotStartAlone)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
Item {
    id: root
    SequentialAnimation { id: group; NumberAnimation { id: inner; target: root; property: "x"; to: 5 } }
})")) << testing::PrintToString(errors());
    // The group itself starts without a message.
    EXPECT_EQ(eval("group.start()"), "undefined");
    // The refused call returns undefined just like the accepted one, so only the log tells them
    // apart.
    EXPECT_EQ(eval("inner.start()"), "undefined");
    EXPECT_THAT(log.messages(),
                testing::ElementsAre("/skiv-test/main.morl:4:38: an animation in a group, transition or "
                                     "behavior cannot be started by itself"));
}

// One of the two listed properties does not exist. The other must still be animated, and the
// warning comes once, not with every tick.
TEST_F(SkivDocument, AnUnknownPropertyIsWarnedAndSkipped)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
Item {
    id: root
    NumberAnimation { running: true; target: root; properties: "x, nothing"; to: 5; duration: 10 }
})")) << testing::PrintToString(errors());
    // The whole duration, so x has arrived at its end value.
    advance(10);
    EXPECT_EQ(eval("x"), "5");
    EXPECT_THAT(log.messages(), testing::ElementsAre("/skiv-test/main.morl:4:5: the animation's target Item has no "
                                                     "property \"nothing\"; it is skipped"));
}

} // namespace
