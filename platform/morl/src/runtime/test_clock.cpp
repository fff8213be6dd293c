#include <velk/morl/test_clock.h>

#include <velk/morl/engine.h>

#include <algorithm>
#include <cmath>
#include <vector>

int VelMorlTestClock::startTimer(double intervalMs, bool repeating, TimerCallback callback)
{
    const int id = m_nextId++;
    const double interval = std::max(0.0, intervalMs);
    m_timers[id] = {interval, repeating, std::move(callback)};
    // A timer that a firing timer starts again at once waits for the next step of the clock, else a zero
    // interval restarted from its own callback would keep the clock in one instant for ever.
    m_due.emplace(std::make_pair(m_now + (m_firing ? std::max(interval, minimumStep) : interval), m_order++), id);
    return id;
}

void VelMorlTestClock::stopTimer(int id)
{
    if (!m_timers.erase(id))
        return;
    for (auto it = m_due.begin(); it != m_due.end(); ++it) {
        if (it->second == id) {
            m_due.erase(it);
            return;
        }
    }
}

bool VelMorlTestClock::isTimerActive(int id) const { return m_timers.count(id) != 0; }

int VelMorlTestClock::addTicker(TickCallback callback)
{
    const int id = m_nextId++;
    m_tickers[id] = std::move(callback);
    return id;
}

void VelMorlTestClock::removeTicker(int id) { m_tickers.erase(id); }

void VelMorlTestClock::fireDue()
{
    m_firing = true;
    while (!m_due.empty() && m_due.begin()->first.first <= m_now) {
        const int id = m_due.begin()->second;
        m_due.erase(m_due.begin());
        auto timer = m_timers.find(id);
        if (timer == m_timers.end())
            continue;
        // The callback may stop or restart the timer, so it runs on a copy.
        TimerCallback callback = timer->second.callback;
        if (timer->second.repeating)
            m_due.emplace(std::make_pair(m_now + std::max(timer->second.interval, minimumStep), m_order++), id);
        else
            m_timers.erase(timer);
        callback();
    }
    m_firing = false;
}

void VelMorlTestClock::tick()
{
    std::vector<int> ids;
    for (const auto &entry : m_tickers)
        ids.push_back(entry.first);
    for (int id : ids) {
        const auto it = m_tickers.find(id);
        if (it == m_tickers.end())
            continue;
        TickCallback callback = it->second;
        callback(m_now);
    }
}

void VelMorlTestClock::advance(double ms)
{
    if (!(ms > 0))
        return;
    const VelMorlEngine::OperationScope operation;
    const double end = m_now + ms;
    for (;;) {
        // Frames are steps only while an animation needs them; otherwise the clock jumps to the next timer.
        const double nextFrame = m_tickers.empty() ? end : (std::floor(m_now / frameInterval) + 1) * frameInterval;
        double next = std::min(end, nextFrame);
        if (!m_due.empty())
            next = std::min(next, std::max(m_now, m_due.begin()->first.first));
        m_now = next;
        fireDue();
        if ((m_now == nextFrame || m_now == end) && m_now != m_lastTick) {
            m_lastTick = m_now;
            tick();
        }
        if (m_now >= end)
            return;
    }
}
