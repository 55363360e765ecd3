#pragma once

// A result that arrives from outside the frame loop (a network answer, a file dialog, a device
// service), awaited by a task. The producer resolves it at any time; the awaiting task resumes
// on the next frame step. When the awaiting task is destroyed first, the producer is told through
// its abandon hook, so that it can abort the work.
//
//     auto [pending, resolver] = makePending<Reply>(engine.scheduler());
//     startRequest(..., [resolver](Reply r) { resolver.resolve(std::move(r)); });
//     Reply reply = co_await std::move(pending);

#include "engine/Task.h"

#include <functional>
#include <memory>
#include <optional>

namespace vellomar {

template <class T> class Resolver;

namespace detail {
template <class T> struct PendingState {
    Scheduler* scheduler = nullptr;
    std::optional<T> value;
    std::coroutine_handle<> waiter;
    TaskPromise* waiterPromise = nullptr;
    Scheduler::Id wake = 0;
    bool abandoned = false;
    std::function<void()> onAbandon;
    Seconds now {0};
};
} // namespace detail

template <class T> class Pending {
public:
    explicit Pending(std::shared_ptr<detail::PendingState<T>> state)
        : m_state(std::move(state))
    {
    }
    Pending(Pending&&) noexcept = default;
    Pending& operator=(Pending&&) noexcept = default;
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
    ~Pending() { abandon(); }

    bool await_ready() const noexcept { return m_state->value.has_value(); }
    void await_suspend(std::coroutine_handle<TaskPromise> awaiting)
    {
        m_state->waiter = awaiting;
        m_state->waiterPromise = &awaiting.promise();
    }
    T await_resume()
    {
        m_state->wake = 0;
        m_state->waiter = {};
        T result = std::move(*m_state->value);
        m_state.reset(); // done: nothing to abandon
        return result;
    }

    [[nodiscard]] bool ready() const { return m_state && m_state->value.has_value(); }

private:
    void abandon()
    {
        if (!m_state)
            return;
        if (m_state->wake)
            m_state->scheduler->cancel(m_state->wake);
        m_state->waiter = {};
        if (!m_state->value && !m_state->abandoned) {
            m_state->abandoned = true;
            if (auto hook = std::move(m_state->onAbandon))
                hook();
        }
        m_state.reset();
    }

    std::shared_ptr<detail::PendingState<T>> m_state;
};

/// The producer's side: copyable, safe to call after the awaiting task has gone.
template <class T> class Resolver {
public:
    explicit Resolver(std::shared_ptr<detail::PendingState<T>> state)
        : m_state(std::move(state))
    {
    }

    void resolve(T value) const
    {
        auto& state = *m_state;
        if (state.abandoned || state.value)
            return;
        state.value.emplace(std::move(value));
        if (state.waiter)
            state.wake = state.scheduler->schedule(state.waiter, state.waiterPromise, Seconds {0});
    }
    /// Called once when the awaiting task goes before a result came.
    void onAbandon(std::function<void()> hook) const { m_state->onAbandon = std::move(hook); }
    [[nodiscard]] bool abandoned() const { return m_state->abandoned; }

private:
    std::shared_ptr<detail::PendingState<T>> m_state;
};

template <class T> std::pair<Pending<T>, Resolver<T>> makePending(Scheduler& scheduler)
{
    auto state = std::make_shared<detail::PendingState<T>>();
    state->scheduler = &scheduler;
    return {Pending<T>(state), Resolver<T>(state)};
}

} // namespace vellomar
