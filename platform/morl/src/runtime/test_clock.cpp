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
    m_due.emplace(std::make_pair(m_now + interval, m_order++), id);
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

bool VelMorlTestClock::isTimerActive(int id) const
{
    return m_timers.count(id) != 0;
}

int VelMorlTestClock::addTicker(TickCallback callback)
{
    const int id = m_nextId++;
    m_tickers[id] = std::move(callback);
    return id;
}

void VelMorlTestClock::removeTicker(int id)
{
    m_tickers.erase(id);
}

void VelMorlTestClock::fireDue()
{
    while (!m_due.empty() && m_due.begin()->first.first <= m_now) {
        const int id = m_due.begin()->second;
        m_due.erase(m_due.begin());
        auto timer = m_timers.find(id);
        if (timer == m_timers.end())
            continue;
        // The callback may stop or restart the timer, so it runs on a copy.
        TimerCallback callback = timer->second.callback;
        if (timer->second.repeating)
            m_due.emplace(std::make_pair(m_now + std::max(timer->second.interval, 1.0), m_order++), id);
        else
            m_timers.erase(timer);
        callback();
    }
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
        const double nextFrame = (std::floor(m_now / frameInterval) + 1) * frameInterval;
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
