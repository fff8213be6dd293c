#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include <velk/global.h>

// The engine's clock. It never reads the wall clock: time moves only when advance() is called, so timers and
// animations run deterministically (the runner's --advance, tests).
//
// advance(ms) moves the time forward in steps: to each due timer in the order of its due time (timers due at
// the same time in the order they were scheduled; a repeating timer is scheduled anew each time it fires),
// and, while there are tickers, to each animation frame, every frameInterval ms and once more at the end of
// the advance. At each step the timers due then fire, then the animation tickers run with the current time.
// Callbacks may start and stop timers and tickers; a timer started during an advance fires in it once it
// falls due. A timer falls due again at the earliest minimumStep ms after it fired (repeating) or after the
// timer callback that started it ran, so that no timer fires twice in one instant.
class VEL_EXPORT VelMorlTestClock
{
public:
    static constexpr double frameInterval = 16;
    static constexpr double minimumStep = 1;

    using TimerCallback = std::function<void()>;
    using TickCallback = std::function<void(double nowMs)>;

    VelMorlTestClock() = default;
    VEL_DISABLE_COPY(VelMorlTestClock)

    // Milliseconds since the clock was made.
    double now() const { return m_now; }

    // Fires callback after intervalMs (at least 0), then every intervalMs when repeating. Returns the timer's
    // id, which stays valid until stopTimer or until a single-shot timer fired.
    int startTimer(double intervalMs, bool repeating, TimerCallback callback);
    void stopTimer(int id);
    bool isTimerActive(int id) const;

    // Called at each animation frame with the time, until removed.
    int addTicker(TickCallback callback);
    void removeTicker(int id);

    void advance(double ms);

private:
    struct Timer
    {
        double interval = 0;
        bool repeating = false;
        TimerCallback callback;
    };
    void fireDue();
    void tick();

    double m_now = 0;
    double m_lastTick = -1;
    int m_nextId = 1;
    std::map<int, Timer> m_timers;
    std::multimap<std::pair<double, std::uint64_t>, int> m_due; // (due time, start order) -> timer id
    std::uint64_t m_order = 0;
    bool m_firing = false; // timer callbacks are running
    std::map<int, TickCallback> m_tickers;
};
