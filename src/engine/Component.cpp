/*
 * Runs a component's life inside its scene: enabling, deferred removal, tasks and named delayed
 * calls. The clock, the scheduler and the removal queue belong to the engine, reached through the
 * scene. In each step the engine resumes due tasks first, then calls runDueCalls, and only at the
 * end of the frame releases what destroy queued.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <algorithm>

namespace vellomar {

Component::Component(Scene& scene)
    : m_scene(&scene)
{
}

Component::~Component()
{
    // Tasks hold awaiters that deregister from the scheduler as they go.
    m_tasks.clear();
    m_cancelled.clear();
    // Tells a visit in progress in the engine that its plain pointers may be stale.
    engine().m_componentsDeleted += 1;
}

Engine& Component::engine() const
{
    return m_scene->engine();
}
Seconds Component::time() const
{
    return engine().time();
}
Seconds Component::deltaTime() const
{
    return engine().deltaTime();
}

void Component::setEnabled(bool enabled)
{
    // Once removal is pending the state is frozen, so the engine's closing onDisable matches the
    // last state set.
    if (enabled == m_enabled || m_destroyPending)
        return;
    m_enabled = enabled;
    if (enabled)
        onEnable();
    else
        onDisable();
}

void Component::destroy()
{
    if (m_destroyPending)
        return;
    m_destroyPending = true;
    engine().m_toDestroy.push_back(this);
}

void Component::run(Task task)
{
    TaskPromise* promise = task.promise();
    if (!promise)
        return;
    // The task ended before it was handed over, so nothing is left to keep; only its error needs
    // reporting.
    if (task.done()) {
        if (promise->error)
            reportTaskFailure(promise->error);
        return;
    }
    promise->topLevel = true;
    reapTasks();
    m_tasks.push_back(std::move(task));
}

void Component::stopAllTasks()
{
    for (Task& task : m_tasks) {
        TaskPromise* promise = task.promise();
        if (promise && promise->running) {
            // It is running this very moment, further up the call stack: it must not be
            // destroyed under itself. It is never resumed again and goes at the end of the frame.
            promise->cancelled = true;
            m_cancelled.push_back(std::move(task));
        } else {
            task.reset();
        }
    }
    m_tasks.clear();
}

std::size_t Component::runningTasks() const
{
    return static_cast<std::size_t>(
        std::count_if(m_tasks.begin(), m_tasks.end(), [](const Task& t) { return !t.done(); }));
}

void Component::reapTasks()
{
    std::erase_if(m_tasks, [](const Task& task) { return task.done(); });
}

WakeAt Component::nextFrame() const
{
    // Due at once, but a task resumed by the scheduler waits for the next step, as runDue leaves
    // entries made during its own pass.
    return {engine().scheduler(), time()};
}
WakeAt Component::wait(Seconds duration) const
{
    return {engine().scheduler(), time() + duration};
}

void Component::invoke(std::string name, Seconds delay, std::function<void()> call)
{
    m_calls.push_back({std::move(name), time() + delay, Seconds {0}, std::move(call), m_nextCall++});
}

void Component::invokeRepeating(std::string name, Seconds delay, Seconds period, std::function<void()> call)
{
    // The floor keeps the period above zero, which would mark a single call.
    m_calls.push_back({std::move(name), time() + delay, std::max(period, kMaxStep / 2), std::move(call), m_nextCall++});
}

void Component::cancelInvoke(const std::string& name)
{
    std::erase_if(m_calls, [&](const DelayedCall& c) { return c.name == name; });
}

bool Component::isInvoking(const std::string& name) const
{
    return std::any_of(m_calls.begin(), m_calls.end(), [&](const DelayedCall& c) { return c.name == name; });
}

// Runs for disabled components too, at most once per call and pass. Ids are collected first
// because a call may add or cancel others and so move the entries.
void Component::runDueCalls(Seconds now)
{
    if (m_calls.empty())
        return;
    const std::uint64_t horizon = m_nextCall;
    std::vector<std::uint64_t> due;
    for (const DelayedCall& c : m_calls)
        if (c.id < horizon && c.at <= now + kTimeEpsilon)
            due.push_back(c.id);
    for (const std::uint64_t id : due) {
        auto it = std::find_if(m_calls.begin(), m_calls.end(), [id](const DelayedCall& c) { return c.id == id; });
        if (it == m_calls.end() || m_destroyPending)
            continue;
        // Copied, since the entry may be erased or moved before the call returns.
        std::function<void()> call = it->call;
        // Counted from the due time, so lateness does not add up: due at 1.0 with period 0.5 and
        // run at 1.02, it is next due at 1.5.
        if (it->period > Seconds {0})
            it->at += it->period;
        else
            m_calls.erase(it);
        call();
    }
}

} // namespace vellomar
