#include "engine/Scheduler.h"

#include "engine/Task.h"

#include <vector>

namespace vellomar {

Scheduler::Id Scheduler::schedule(std::coroutine_handle<> handle, TaskPromise* promise, Seconds at)
{
    const Id id = m_next++;
    m_entries.emplace(id, Entry {handle, promise, at});
    return id;
}

void Scheduler::runDue(Seconds now)
{
    const Id horizon = m_next; // entries made while this runs wait for a later frame
    std::vector<Id> due;
    for (const auto& [id, entry] : m_entries) {
        if (id >= horizon)
            break;
        if (entry.at <= now + kTimeEpsilon)
            due.push_back(id);
    }
    for (const Id id : due) {
        const auto found = m_entries.find(id);
        if (found == m_entries.end())
            continue; // destroyed by an earlier task of this frame
        const Entry entry = found->second;
        m_entries.erase(found);
        TaskPromise* top = entry.promise ? &entry.promise->top() : nullptr;
        if (top && top->cancelled)
            continue;
        if (top)
            top->running = true;
        entry.handle.resume();
        // The top promise lives on: a running chain is never destroyed, only marked cancelled.
        if (top)
            top->running = false;
    }
}

} // namespace vellomar
