// The test clock runs timers and animation frames in a fixed order, and only when advanced.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <velk/morl/test_clock.h>

#include "runtime_fixture.h"

namespace {

class MorlTestClock : public ::testing::Test
{
protected:
    // Records "NAME@TIME" when a timer fires.
    VelMorlTestClock::TimerCallback recorder(std::string name)
    {
        // `name` is captured by value because the parameter is gone when the timer fires. The time
        // is cut to int, which is enough for the small times used with this helper.
        return [this, name] { events.push_back(name + "@" + std::to_string(int(clock.now()))); };
    }

    VelMorlTestClock clock;
    std::vector<std::string> events;
};

// At 20 ms three timers are due. "repeat" comes last, since its second run was scheduled when it
// fired at 10, after the two ties had been started. At 30 "late" precedes it for the same reason.
TEST_F(MorlTestClock, TimersFireByDueTimeThenInTheOrderTheyWereScheduled)
{
    clock.startTimer(30, false, recorder("late"));
    clock.startTimer(10, true, recorder("repeat"));
    clock.startTimer(20, false, recorder("tie-first"));
    clock.startTimer(20, false, recorder("tie-second"));
    const int stopped = clock.startTimer(15, false, recorder("stopped"));
    clock.stopTimer(stopped);
    EXPECT_TRUE(events.empty()) << "nothing runs until the clock is advanced";
    clock.advance(30);
    EXPECT_EQ(events, (std::vector<std::string>{"repeat@10", "tie-first@20", "tie-second@20", "repeat@20", "late@30",
                                                "repeat@30"}));
    EXPECT_FALSE(clock.isTimerActive(stopped));
}

TEST_F(MorlTestClock, TimerStartedByACallbackFiresInTheSameAdvance)
{
    clock.startTimer(5, false, [this] {
        events.push_back("outer@" + std::to_string(int(clock.now())));
        clock.startTimer(10, false, recorder("inner"));
    });
    // The inner timer counts from the time of the callback, 5, and not from the end of the
    // advance, so it is due at 15, one millisecond beyond this call.
    clock.advance(14);
    EXPECT_EQ(events, (std::vector<std::string>{"outer@5"}));
    clock.advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"outer@5", "inner@15"}));
}

TEST_F(MorlTestClock, TickersRunEachFrameAndAtTheEndOfAnAdvanceOnce)
{
    std::vector<double> ticks;
    const int ticker = clock.addTicker([&](double now) { ticks.push_back(now); });
    clock.advance(40);
    clock.advance(8);
    // Frames come every 16 ms: 16 and 32, then 40 as the end of the first advance. 48 is both a
    // frame and the end of the second, and ticks once.
    EXPECT_EQ(ticks, (std::vector<double>{16, 32, 40, 48}));
    clock.removeTicker(ticker);
    clock.advance(100);
    EXPECT_EQ(ticks.size(), 4u);
}

TEST_F(MorlTestClock, AZeroIntervalStartedByATimerWaitsForTheNextStep)
{
    // Captured by reference so that the callback can schedule itself again.
    std::function<void()> again = [&] {
        events.push_back("zero@" + std::to_string(int(clock.now())));
        clock.startTimer(0, false, again);
    };
    clock.startTimer(0, false, again);
    clock.startTimer(0, true, recorder("repeat"));
    clock.advance(2);
    // Both timers are due at once, so time 0 counts as a step and advancing by 2 gives three
    // rounds: 0, 1 and 2.
    EXPECT_EQ(events, (std::vector<std::string>{"zero@0", "repeat@0", "zero@1", "repeat@1", "zero@2", "repeat@2"}));
}

TEST_F(MorlTestClock, WithoutTickersTheClockJumpsFromTimerToTimer)
{
    // Stepping by frames would take 6e10 steps here.
    clock.startTimer(1e12 - 1, false, [this] {
        events.push_back("late");
        // Formatted as a 64-bit integer, because 1e12 does not fit in an int.
        clock.addTicker([this](double now) { events.push_back("tick@" + std::to_string(std::int64_t(now))); });
    });
    clock.advance(1e12);
    EXPECT_EQ(events, (std::vector<std::string>{"late", "tick@1000000000000"}))
        << "a ticker added during the advance gets its frames";
    clock.advance(20);
    EXPECT_EQ(events.back(), "tick@1000000000020");
    EXPECT_EQ(events.size(), 4u) << "one frame at 16 ms intervals, one at the end";
}

TEST_F(MorlRuntime, TimerOfTheEngineRunsOnItsClock)
{
    // The second timer's `running` is bound to `root.fired > 0`, so it starts when the first one
    // fires.
    ASSERT_TRUE(load(R"(import VelkMorl
Object {
    id: root
    property int fired: 0
    Timer { id: once; interval: 50; running: true; onTriggered: root.fired += 1 }
    Timer { id: again; interval: 30; repeat: true; running: root.fired > 0; onTriggered: root.fired += 10 }
})")) << ::testing::PrintToString(errors());
    engine->clock().advance(49);
    EXPECT_EQ(eval("[fired, once.running]"), "[0,true]");
    engine->clock().advance(1);
    EXPECT_EQ(eval("[fired, once.running, again.running]"), "[1,false,true]");
    // The second timer started at 50, so by 110 it has fired at 80 and 110: 1 + 10 + 10 = 21.
    engine->clock().advance(60);
    EXPECT_EQ(eval("fired"), "21");
    eval("again.stop()");
    engine->clock().advance(100);
    EXPECT_EQ(eval("fired"), "21");
}

TEST_F(MorlRuntime, TimerRestartedFromItsHandlerWithZeroIntervalFiresOncePerStep)
{
    ASSERT_TRUE(load(R"(import VelkMorl
Object {
    id: root
    property int fired: 0
    Timer { id: timer; interval: 0; running: true; onTriggered: { root.fired += 1; timer.restart() } }
})")) << ::testing::PrintToString(errors());
    // One run at time 0 and one at time 1; the restart inside the handler waits for the next step.
    engine->clock().advance(1);
    EXPECT_EQ(eval("fired"), "2");
}

} // namespace
