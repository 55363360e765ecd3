#include "engine/Engine.h"

#include "engine/Log.h"

#include <algorithm>

Q_LOGGING_CATEGORY(lcEngine, "vellomar.engine", QtInfoMsg)

namespace vellomar {

Engine::Engine(std::uint64_t seed)
    : m_random(seed)
    , m_persistent(std::make_unique<Scene>(*this, QStringLiteral("Persistent")))
{
}

Engine::~Engine()
{
    if (m_active)
        emit sceneUnloading(m_active.get());
    m_active.reset();
    m_persistent.reset();
}

void Engine::advance(Seconds elapsed)
{
    // A frame that waits inside itself on the outside world (a save asks the desktop keyring,
    // which answers through a nested event loop) lets the frame timer fire again: that time is
    // left to the next frame rather than run as a frame inside this one.
    if (elapsed <= Seconds {0} || m_advancing)
        return;
    m_advancing = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done {m_advancing};
    while (elapsed > kTimeEpsilon) {
        const Seconds dt = std::min(elapsed, kMaxStep);
        step(dt);
        elapsed -= dt;
    }
}

template <class Visit> void Engine::forEachComponent(Visit visit)
{
    // Components added while visiting wait for the next frame; destroyed ones are skipped. The
    // list is of plain pointers, which hold while no component has been deleted since it was
    // made; after a deletion (a scene switched from inside a visit) each is looked up first. The
    // outermost pass reuses one buffer: passes run several times a frame.
    std::vector<Component*> nested;
    std::vector<Component*>& all = m_visiting ? nested : m_visitBuffer;
    const bool outermost = !m_visiting;
    m_visiting = true;
    all.clear();
    for (Scene* scene : {m_persistent.get(), m_active.get()})
        if (scene)
            for (const auto& component : scene->components())
                all.push_back(component.get());
    const std::uint64_t deleted = m_componentsDeleted;
    for (Component* component : all) {
        if (m_componentsDeleted != deleted && !holds(component))
            continue;
        if (!component->m_destroyPending)
            visit(*component);
    }
    if (outermost)
        m_visiting = false;
}

bool Engine::holds(const Component* component) const
{
    for (const Scene* scene : {m_persistent.get(), m_active.get()})
        if (scene
            && std::ranges::any_of(scene->components(), [component](const auto& c) { return c.get() == component; }))
            return true;
    return false;
}

void Engine::step(Seconds dt)
{
    dt = std::clamp(dt, Seconds {0}, kMaxStep);
    m_delta = dt;
    m_time += dt;
    ++m_frames;
    m_input.beginFrame();

    forEachComponent([](Component& c) {
        if (c.m_enabled && !c.m_started) {
            c.m_started = true;
            c.onStart();
        }
    });
    forEachComponent([](Component& c) {
        if (c.m_enabled && c.m_started)
            c.onUpdate();
    });
    m_scheduler.runDue(m_time);
    forEachComponent([this](Component& c) { c.runDueCalls(m_time); });
    m_tweens.step(dt);
    endOfFrame();
    m_input.endStep();
}

void Engine::endOfFrame()
{
    while (!m_toDestroy.empty()) {
        std::vector<QPointer<Component>> doomed = std::exchange(m_toDestroy, {});
        for (const QPointer<Component>& component : doomed) {
            if (!component)
                continue; // gone with its scene already
            std::unique_ptr<Component> owned = component->scene().release(*component);
            if (!owned)
                continue;
            emit componentRemoved(owned.get());
            if (owned->m_enabled)
                owned->onDisable();
            owned->onDestroy();
        }
    }
    forEachComponent([](Component& c) {
        c.m_cancelled.clear();
        c.reapTasks();
    });
    if (!m_pendingScene.isEmpty())
        switchScene(std::exchange(m_pendingScene, {}));
}

void Engine::registerScene(const QString& name, SceneFactory factory)
{
    m_factories[name.toLower()] = {name, std::move(factory)};
}

bool Engine::hasScene(const QString& name) const
{
    return m_factories.contains(name.toLower());
}

SceneLoad Engine::loadScene(const QString& name)
{
    SceneLoad load;
    if (!hasScene(name)) {
        qCWarning(lcEngine) << "Scene" << name << "couldn't be loaded: it is not registered";
        return load;
    }
    m_pendingScene = name; // single mode: the last name asked for in a frame wins
    m_pendingDone.push_back(load.m_done);
    return load;
}

void Engine::loadSceneNow(const QString& name)
{
    switchScene(name);
}

void Engine::switchScene(const QString& name)
{
    const auto found = m_factories.find(name.toLower());
    if (found == m_factories.end()) {
        qCWarning(lcEngine) << "Scene" << name << "couldn't be loaded: it is not registered";
        return;
    }
    if (m_active) {
        emit sceneUnloading(m_active.get());
        m_active.reset();
    }
    m_active = std::make_unique<Scene>(*this, found->second.first);
    found->second.second(*m_active);
    qCDebug(lcEngine) << "Scene loaded:" << m_active->name();
    emit sceneLoaded(m_active.get());
    for (const std::shared_ptr<bool>& done : std::exchange(m_pendingDone, {}))
        *done = true;
}

void Engine::keepAcrossScenes(Component& component)
{
    if (&component.scene() == m_persistent.get())
        return;
    if (std::unique_ptr<Component> owned = component.scene().release(component)) {
        owned->m_scene = m_persistent.get();
        m_persistent->m_components.push_back(std::move(owned));
    }
}

void Engine::clearScenes()
{
    if (m_active) {
        emit sceneUnloading(m_active.get());
        m_active.reset();
    }
    if (m_persistent)
        m_persistent->destroyAll();
    m_toDestroy.clear();
}

void Engine::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    forEachComponent([paused](Component& c) { c.onPause(paused); });
}

} // namespace vellomar
