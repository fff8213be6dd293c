// The delay button's hold: its transition runs the progress towards 1 while the button is pressed and back from
// where it stands when the press ends; reaching 1 checks the button and activates it. Driven by the simulated
// input and the items layer's own clock, with a transition of 100 ms built here.

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/morl/input_simulator.h>
#include <velk/morl/test_clock.h>
#include <velk/skiv/property_animation.h>
#include <velk/skiv/transition.h>
#include <velk/controls/delay_button.h>

#include "../skiv/signal_counter.h"

namespace {

using testing::ElementsAre;

// The array behind an initializer list at namespace scope lives as long as the list, so it can be
// handed to a counter in any test. The progress signal is left out because its number depends on
// the steps of the clock.
const std::initializer_list<const char *> holdSignals = {"checkedChanged", "activated", "canceled", "clicked"};

// Sets up a button whose transition has one animation of 100 ms, so that 1 ms of clock is 0.01 of
// progress on a full run.
class DelayButtonHold : public ::testing::Test
{
protected:
    DelayButtonHold()
    {
        animation->setDuration(100);
        transition->addAnimation(animation);
        button->setTransition(transition);
    }
    // The presses leave the pointer over the button, and the simulator is shared, so the hover is
    // ended while `root` is still alive.
    ~DelayButtonHold() override { simulator->unhover(&root); }

    // Time passes only through this call, so the progress after each step is exact and does not
    // depend on the speed of the machine.
    static void advance(double ms) { VelSkivAnimationTicker::ownClock().advance(ms); }

    VelMorlInputSimulator *simulator = VelMorlInputSimulator::instance();
    // The order of the members counts: each initializer below uses the address or pointer of one
    // declared before it.
    VelSkivItem root;
    VelSkivDelayButton *button = new VelSkivDelayButton(&root);
    VelSkivTransition *transition = new VelSkivTransition(button);
    VelSkivNumberAnimation *animation = new VelSkivNumberAnimation(transition);
    VelLogCapture log;
};

// A step: input or a change, then the clock moved by `advance` ms, then the progress expected.
struct HoldStep
{
    std::function<void(VelMorlInputSimulator *, VelSkivDelayButton *)> act;
    double advance;
    double progress;
};

struct HoldCase
{
    const char *name;
    std::vector<HoldStep> steps;
    bool checked;
    std::vector<std::string> fired;
};

void PrintTo(const HoldCase &c, std::ostream *out) { *out << c.name; }

// The three helpers share the signature of `act`. The check inside shows a press or release that
// reached nothing, which would otherwise appear only as a wrong progress.
void press(VelMorlInputSimulator *s, VelSkivDelayButton *b) { EXPECT_TRUE(s->press(b)); }
void release(VelMorlInputSimulator *s, VelSkivDelayButton *b) { EXPECT_TRUE(s->release(b)); }
void nothing(VelMorlInputSimulator *, VelSkivDelayButton *) {}

const HoldCase holdCases[] = {
    {"HeldToTheEndActivatesOnce",
     {{press, 50, 0.5}, {nothing, 50, 1}, {nothing, 100, 1}},
     true,
     {"checkedChanged", "activated"}},
    {"ReleasedMidwayRunsBackFromWhereItStands",
     {{press, 60, 0.6}, {release, 0, 0.6}, {nothing, 50, 0.3}, {nothing, 50, 0}},
     false,
     {"clicked"}},
    {"ReleasedAfterTheEndStaysChecked",
     {{press, 100, 1}, {release, 100, 0}},
     true,
     {"checkedChanged", "activated", "clicked"}},
    {"PressedAgainMidwayRunsOnFromThere",
     {{press, 40, 0.4}, {release, 20, 0.32}, {press, 50, 0.66}},
     false,
     {"clicked"}},
    {"DisabledWhilePressedRunsBack",
     {{press, 50, 0.5}, {[](auto *, auto *b) { b->setEnabled(false); }, 100, 0}},
     false,
     {"canceled"}},
    {"AClickAloneDoesNotCheck", {{[](auto *, auto *b) { b->click(); }, 100, 0}}, false, {"clicked"}},
    {"WithoutATransitionItJumps",
     {{[](auto *s, auto *b) {
           // Cleared before the press, so the press finds no transition and the progress jumps to
           // 1 with no time passing.
           b->setTransition(nullptr);
           press(s, b);
       },
       0, 1},
      {release, 0, 0}},
     true,
     {"checkedChanged", "activated", "clicked"}},
};

// The parameter is added here and not in the base, so that the plain tests below can use the same
// setup without one.
class DelayButtonHoldCases : public DelayButtonHold, public ::testing::WithParamInterface<HoldCase>
{};

TEST_P(DelayButtonHoldCases, RunsTheProgressOnTheClock)
{
    SignalCounter counter(button, holdSignals);
    int step = 0;
    for (const HoldStep &s : GetParam().steps) {
        // The input comes before the clock moves, so an advance of 0 shows the progress right
        // after the input.
        s.act(simulator, button);
        advance(s.advance);
        EXPECT_DOUBLE_EQ(button->progress(), s.progress) << "after step " << step++;
    }
    EXPECT_EQ(button->isChecked(), GetParam().checked);
    EXPECT_EQ(counter.fired(), GetParam().fired);
    EXPECT_THAT(log.messages(), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Controls, DelayButtonHoldCases, ::testing::ValuesIn(holdCases),
                         [](const auto &info) { return std::string(info.param.name); });

// What reacts to `pressed` (a style's duration binding) has reacted when the run starts: a run of 400 ms set
// by the notification is the one that runs.
TEST_F(DelayButtonHold, TheRunStartsAfterPressedNotified)
{
    // The handler captures the fixture and is connected without a receiver, so it is disconnected
    // by hand at the end of the test.
    const VelConnection connection =
        VelObject::connect(button, button->effectiveMetaObject()->indexOfSignal("pressedChanged"), nullptr,
                           [this](void **) { animation->setDuration(button->isPressed() ? 400 : 10); });
    ASSERT_TRUE(simulator->press(button));
    advance(100);
    // 100 of 400 ms gives 0.25. A run started before the notification would have used the old 100
    // ms and be at 1 already.
    EXPECT_DOUBLE_EQ(button->progress(), 0.25);
    ASSERT_TRUE(simulator->release(button));
    advance(5);
    // The release sets 10 ms in the same way, and after 5 of them half of the 0.25 is left.
    EXPECT_DOUBLE_EQ(button->progress(), 0.125);
    VelObject::disconnect(connection);
}

TEST_F(DelayButtonHold, ProgressSetToOneActivatesAndIsClamped)
{
    SignalCounter counter(button, {"progressChanged", "checkedChanged", "activated"});
    // Clamped to 0, which it was already, so no signal comes. The 7 is then clamped to 1 and sends
    // progress, checked and activated in that order.
    button->setProgress(-0.5);
    EXPECT_EQ(button->progress(), 0);
    button->setProgress(7);
    EXPECT_EQ(button->progress(), 1);
    // The progress is at 1 already, so this neither notifies nor activates a second time.
    button->setProgress(1);
    // Unchecking leaves the progress at 1. It has to go below 1 and come back before the button is
    // checked and activated again.
    button->setChecked(false);
    button->setProgress(0.5);
    button->setProgress(1);
    EXPECT_THAT(counter.fired(), ElementsAre("progressChanged", "checkedChanged", "activated", "checkedChanged",
                                             "progressChanged", "progressChanged", "checkedChanged", "activated"));
    EXPECT_THAT(log.messages(), ElementsAre());
}

struct BadInputCase
{
    const char *name;
    std::function<void(VelSkivDelayButton *)> change;
    // The delay and the progress expected after the change; the button starts with 1000 and 0.4.
    int delay;
    double progress;
    const char *warning;
};

void PrintTo(const BadInputCase &c, std::ostream *out) { *out << c.name; }

// The lowest int has no positive counterpart, so it must be handled without negating it. A value
// that is not a number fails every comparison, so clamping alone would not catch it; it is refused
// and the 0.4 stays.
const BadInputCase badInputCases[] = {
    {"NegativeDelayIsTakenAsZero", [](VelSkivDelayButton *b) { b->setDelay(-5); }, 0, 0.4,
     "a delay of -5 ms is negative; 0 is taken"},
    {"LowestDelayIsTakenAsZero", [](VelSkivDelayButton *b) { b->setDelay(std::numeric_limits<int>::min()); }, 0, 0.4,
     "a delay of -2147483648 ms is negative; 0 is taken"},
    {"NotANumberProgressIsIgnored",
     [](VelSkivDelayButton *b) { b->setProgress(std::numeric_limits<double>::quiet_NaN()); }, 1000, 0.4,
     "a progress that is not a number is ignored"},
};

class DelayButtonBadInput : public ::testing::TestWithParam<BadInputCase>
{};

TEST_P(DelayButtonBadInput, IsWarnedAndLeavesAUsableButton)
{
    VelLogCapture log;
    VelSkivDelayButton button;
    button.setDelay(1000);
    // A start between 0 and 1 makes it visible if a refused value resets the progress or pushes it
    // to an end.
    button.setProgress(0.4);
    GetParam().change(&button);
    EXPECT_EQ(button.delay(), GetParam().delay);
    EXPECT_EQ(button.progress(), GetParam().progress);
    EXPECT_THAT(log.messages(), ElementsAre(GetParam().warning));
    // Without a transition a press still takes it to the end.
    button.setPressed(true);
    // Reached at once in spite of the delay, which is 1000 in one of the cases, because no
    // transition is set to run it.
    EXPECT_EQ(button.progress(), 1);
    EXPECT_TRUE(button.isChecked());
}

INSTANTIATE_TEST_SUITE_P(Controls, DelayButtonBadInput, ::testing::ValuesIn(badInputCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
