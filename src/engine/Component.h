#pragma once

#ifndef Q_MOC_RUN // moc cannot read the coroutine and concepts headers of the standard library
#include "engine/Task.h"
#endif
#include "engine/Time.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

namespace vellomar {

class Engine;
class Scene;

/// Behaviour that lives in a scene and is stepped by the frame clock. The engine calls, in this
/// order: onCreate (once, right after the scene adds it), onEnable (when it becomes enabled),
/// onStart (once, before its first onUpdate), onUpdate (each frame while enabled), onPause (when
/// the application is paused or resumed), onDisable and onDestroy (when it goes).
///
/// A component owns its tasks and delayed calls: they end with it. Destroying it takes effect at
/// the end of the frame. Hold another component by QPointer.
class Component : public QObject {
    Q_OBJECT

public:
    explicit Component(Scene& scene);
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    [[nodiscard]] Scene& scene() const { return *m_scene; }
    [[nodiscard]] Engine& engine() const;
    /// Engine time now, and the length of this frame's step.
    [[nodiscard]] Seconds time() const;
    [[nodiscard]] Seconds deltaTime() const;

    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// Removes the component at the end of this frame.
    void destroy();
    [[nodiscard]] bool isDestroyed() const { return m_destroyPending; }

    /// Takes over a started task. A task that has already ended (and failed) is logged at once.
    void run(Task task);
    /// Stops every task of this component where it stands.
    void stopAllTasks();
    [[nodiscard]] std::size_t runningTasks() const;

    // What a task of this component awaits.
    [[nodiscard]] WakeAt nextFrame() const;
    [[nodiscard]] WakeAt wait(Seconds duration) const;

    /// Calls `call` after `delay`, by name, so that it can be cancelled or asked about.
    void invoke(std::string name, Seconds delay, std::function<void()> call);
    /// Calls `call` after `delay` and then every `period`.
    void invokeRepeating(std::string name, Seconds delay, Seconds period, std::function<void()> call);
    void cancelInvoke(const std::string& name);
    [[nodiscard]] bool isInvoking(const std::string& name) const;

protected:
    virtual void onCreate() { }
    virtual void onEnable() { }
    virtual void onStart() { }
    virtual void onUpdate() { }
    virtual void onPause(bool /*paused*/) { }
    virtual void onDisable() { }
    virtual void onDestroy() { }

private:
    friend class Scene;
    friend class Engine;

    struct DelayedCall {
        std::string name;
        Seconds at;
        Seconds period; ///< zero for a single call
        std::function<void()> call;
        std::uint64_t id;
    };
    void runDueCalls(Seconds now);
    void reapTasks();

    Scene* m_scene;
    bool m_enabled = true;
    bool m_started = false;
    bool m_destroyPending = false;
    std::vector<Task> m_tasks;
    std::vector<Task> m_cancelled; ///< stopped while running; destroyed at the end of the frame
    std::vector<DelayedCall> m_calls;
    std::uint64_t m_nextCall = 1;
};

} // namespace vellomar
