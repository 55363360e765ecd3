#pragma once

#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/Tween.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace vellomar {

/// Fills a freshly made scene with its components.
using SceneFactory = std::function<void(Scene&)>;

/// The progress of a scene load; done once the new scene stands.
class SceneLoad {
public:
    SceneLoad()
        : m_done(std::make_shared<bool>(false))
    {
    }
    [[nodiscard]] bool isDone() const { return *m_done; }

private:
    friend class Engine;
    std::shared_ptr<bool> m_done;
};

/// One application's frame loop: its clock, scheduler, scenes, tweens, input and random numbers.
/// Nothing in it is global, so several applications can run in one process, each in its own
/// virtual time.
class Engine : public QObject {
    Q_OBJECT

public:
    explicit Engine(std::uint64_t seed);
    ~Engine() override;

    /// Advances the clock by `elapsed`, in steps of at most kMaxStep. A call made while a frame
    /// runs does nothing.
    void advance(Seconds elapsed);
    /// One frame step of `dt` (at most kMaxStep).
    void step(Seconds dt);

    [[nodiscard]] Seconds time() const { return m_time; }
    [[nodiscard]] Seconds deltaTime() const { return m_delta; }
    [[nodiscard]] std::uint64_t frameCount() const { return m_frames; }

    Scheduler& scheduler() { return m_scheduler; }
    Tweener& tweens() { return m_tweens; }
    Input& input() { return m_input; }
    Random& random() { return m_random; }

    // Scenes. Names are looked up without regard to case.
    void registerScene(const QString& name, SceneFactory factory);
    [[nodiscard]] bool hasScene(const QString& name) const;
    /// Replaces every loaded scene with `name` at the end of this frame.
    SceneLoad loadScene(const QString& name);
    /// Loads a scene at once; for start-up, before the first frame.
    void loadSceneNow(const QString& name);
    [[nodiscard]] Scene* activeScene() const { return m_active.get(); }
    [[nodiscard]] Scene& persistentScene() { return *m_persistent; }
    /// Moves a component into the persistent scene, which no scene change destroys.
    void keepAcrossScenes(Component& component);

    /// Destroys every scene, the persistent one too, with its components and their tasks; for
    /// the application's end, before the services that tasks use go.
    void clearScenes();

    /// The application went to the background or came back.
    void setPaused(bool paused);
    [[nodiscard]] bool isPaused() const { return m_paused; }

signals:
    /// A scene has been made and its components created; the window shows its view.
    void sceneLoaded(vellomar::Scene* scene);
    /// A scene is about to be destroyed.
    void sceneUnloading(vellomar::Scene* scene);
    /// A component was added to a scene, or is about to go; the window shows popups this way.
    void componentAdded(vellomar::Component* component);
    void componentRemoved(vellomar::Component* component);

private:
    friend class Component;
    template <class Visit> void forEachComponent(Visit visit);
    /// Whether `component` is one of the live scenes' own.
    [[nodiscard]] bool holds(const Component* component) const;
    void endOfFrame();
    void switchScene(const QString& name);

    Seconds m_time {0};
    Seconds m_delta {0};
    std::uint64_t m_frames = 0;
    bool m_paused = false;
    bool m_advancing = false;
    Scheduler m_scheduler;
    Tweener m_tweens;
    Input m_input;
    Random m_random;

    std::map<QString, std::pair<QString, SceneFactory>> m_factories; ///< by lower-case name
    /// Components deleted so far; Component's destructor counts itself. Declared before the
    /// scenes, so that it outlives their components.
    std::uint64_t m_componentsDeleted = 0;
    std::vector<Component*> m_visitBuffer; ///< the outermost visit's list of components
    bool m_visiting = false;
    std::unique_ptr<Scene> m_persistent;
    std::unique_ptr<Scene> m_active;
    QString m_pendingScene;
    /// Every load asked for since the last switch: the one switch that follows ends them all.
    std::vector<std::shared_ptr<bool>> m_pendingDone;
    /// Held weakly: a component may go with its scene before the end of the frame comes.
    std::vector<QPointer<Component>> m_toDestroy;
};

} // namespace vellomar
