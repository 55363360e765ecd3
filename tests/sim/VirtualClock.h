#pragma once

// The one clock of a simulated match: every device's frames, every network delivery and every
// fault is an event on it, run in time order (ties in the order they were made), so a seed
// replays the same match to the event.

#include <queue>

#include <cstdint>
#include <functional>
#include <vector>

namespace vellomar::sim {

/// Virtual microseconds since the match began.
using Micros = std::int64_t;

constexpr Micros fromSeconds(double seconds)
{
    return static_cast<Micros>(seconds * 1e6);
}
constexpr double toSeconds(Micros micros)
{
    return static_cast<double>(micros) / 1e6;
}

class VirtualClock {
public:
    [[nodiscard]] Micros now() const { return m_now; }

    /// Runs `event` at `time` (at once, after what is due now, when `time` has passed).
    void at(Micros time, std::function<void()> event)
    {
        m_events.push(Event {time < m_now ? m_now : time, m_made++, std::move(event)});
    }
    void after(Micros delay, std::function<void()> event) { at(m_now + delay, std::move(event)); }

    /// Runs the earliest event when it is due no later than `limit`; false when none is.
    bool runNext(Micros limit)
    {
        if (m_events.empty() || m_events.top().time > limit)
            return false;
        // Moved out first: the event may schedule others.
        Event next = std::move(const_cast<Event&>(m_events.top()));
        m_events.pop();
        m_now = next.time;
        next.run();
        return true;
    }

    [[nodiscard]] bool idle() const { return m_events.empty(); }

private:
    struct Event {
        Micros time;
        std::uint64_t order;
        std::function<void()> run;
        bool operator>(const Event& other) const
        {
            return time != other.time ? time > other.time : order > other.order;
        }
    };
    Micros m_now = 0;
    std::uint64_t m_made = 0;
    std::priority_queue<Event, std::vector<Event>, std::greater<>> m_events;
};

} // namespace vellomar::sim
