#pragma once

#include "engine/Time.h"

#include <coroutine>
#include <cstdint>
#include <map>

namespace vellomar {

struct TaskPromise;

/// Wakes suspended tasks on later frames. Entries are resumed in the order they were made, in the
/// first frame step that both begins after they were made and reaches their time.
class Scheduler {
public:
    using Id = std::uint64_t;

    /// Resumes `handle` in the first later frame whose time is at least `at`.
    Id schedule(std::coroutine_handle<> handle, TaskPromise* promise, Seconds at);
    /// Forgets an entry; a no-op for one that has already run or been cancelled.
    void cancel(Id id) { m_entries.erase(id); }

    /// Resumes every entry that is due at `now` and was made before this call.
    void runDue(Seconds now);

    [[nodiscard]] bool empty() const { return m_entries.empty(); }

private:
    struct Entry {
        std::coroutine_handle<> handle;
        TaskPromise* promise;
        Seconds at;
    };
    std::map<Id, Entry> m_entries;
    Id m_next = 1;
};

} // namespace vellomar
