#pragma once

// A Task is a C++20 coroutine owned by a Component. It starts at once, runs until it first
// waits, and resumes on later frames. Destroying the Task destroys the coroutine where it stands;
// the awaiters it holds deregister themselves, and a request that it awaits is aborted.
//
//     Task Table::layCardsDown(bool usePics)
//     {
//         for (const CardData& dealt : m_session.grid->grid)
//             createAndAddCard(dealt, usePics, Entrance::FlyIn);
//         co_await wait(0.2s);
//     }
//
// A failure (an exception) that leaves a task passes to the task that awaits it; one that leaves
// a task at the top is logged there. Coroutines take their arguments by value: a reference
// parameter would dangle after the first wait.

#include "engine/Scheduler.h"

#include <coroutine>
#include <exception>
#include <string>
#include <utility>

namespace vellomar {

class Task;

struct TaskPromise {
    std::exception_ptr error;
    std::coroutine_handle<> continuation; ///< the task that awaits this one
    TaskPromise* parent = nullptr;
    bool topLevel = false; ///< run by a component directly: its failure is logged
    bool running = false; ///< the chain above this task is being resumed right now
    bool cancelled = false; ///< stopped while running; destroyed at the end of the frame

    Task get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<TaskPromise> self) noexcept;
        void await_resume() noexcept { }
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept { }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    /// The task at the top of the chain that this one belongs to.
    TaskPromise& top()
    {
        TaskPromise* p = this;
        while (p->parent)
            p = p->parent;
        return *p;
    }
};

/// Logs a failure that reached the top of a task; the text of the exception when it has one.
void reportTaskFailure(const std::exception_ptr& error);
std::string describeFailure(const std::exception_ptr& error);

class [[nodiscard]] Task {
public:
    using promise_type = TaskPromise;
    using Handle = std::coroutine_handle<TaskPromise>;

    Task() = default;
    explicit Task(Handle handle)
        : m_handle(handle)
    {
    }
    Task(Task&& other) noexcept
        : m_handle(std::exchange(other.m_handle, {}))
    {
    }
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    [[nodiscard]] bool valid() const { return bool(m_handle); }
    [[nodiscard]] bool done() const { return !m_handle || m_handle.done(); }
    [[nodiscard]] bool failed() const { return m_handle && m_handle.done() && m_handle.promise().error; }
    [[nodiscard]] std::exception_ptr error() const { return m_handle ? m_handle.promise().error : nullptr; }
    /// Destroys the coroutine where it stands.
    void reset()
    {
        if (m_handle)
            std::exchange(m_handle, {}).destroy();
    }
    [[nodiscard]] TaskPromise* promise() const { return m_handle ? &m_handle.promise() : nullptr; }

    // Awaiting a task waits for it to end and takes over its failure.
    bool await_ready() const noexcept { return done(); }
    void await_suspend(std::coroutine_handle<TaskPromise> awaiting) noexcept
    {
        m_handle.promise().continuation = awaiting;
        m_handle.promise().parent = &awaiting.promise();
    }
    void await_resume() const
    {
        if (m_handle && m_handle.promise().error)
            std::rethrow_exception(m_handle.promise().error);
    }

private:
    Handle m_handle;
};

inline Task TaskPromise::get_return_object()
{
    return Task(Task::Handle::from_promise(*this));
}

inline std::coroutine_handle<> TaskPromise::FinalAwaiter::await_suspend(
    std::coroutine_handle<TaskPromise> self) noexcept
{
    TaskPromise& promise = self.promise();
    if (promise.continuation)
        return promise.continuation;
    if (promise.topLevel && promise.error)
        reportTaskFailure(promise.error);
    return std::noop_coroutine();
}

/// Suspends until a later frame whose time is at least `at`. Made by Component::wait and friends.
class WakeAt {
public:
    WakeAt(Scheduler& scheduler, Seconds at)
        : m_scheduler(&scheduler)
        , m_at(at)
    {
    }
    WakeAt(const WakeAt&) = delete;
    WakeAt& operator=(const WakeAt&) = delete;
    ~WakeAt()
    {
        if (m_id)
            m_scheduler->cancel(m_id);
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<TaskPromise> awaiting)
    {
        m_id = m_scheduler->schedule(awaiting, &awaiting.promise(), m_at);
    }
    void await_resume() noexcept { m_id = 0; }

private:
    Scheduler* m_scheduler;
    Seconds m_at;
    Scheduler::Id m_id = 0;
};

} // namespace vellomar
