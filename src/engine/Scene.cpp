/*
 * Owns a scene's components from adoption to removal. Ownership leaves through release, when the
 * engine removes one component or moves it to the persistent scene, or ends in destroyAll.
 */
#include "engine/Scene.h"

#include "engine/Engine.h"

#include <algorithm>

namespace vellomar {

Scene::Scene(Engine& engine, QString name)
    : m_engine(engine)
    , m_name(std::move(name))
{
}

Scene::~Scene()
{
    // Destroying the vector alone would skip the removal signal and the closing hooks.
    destroyAll();
}

void Scene::adopt(std::unique_ptr<Component> component)
{
    Component& added = *component;
    added.m_scene = this;
    m_components.push_back(std::move(component));
    added.onCreate();
    // onCreate may have disabled or destroyed the component.
    if (added.m_enabled && !added.m_destroyPending)
        added.onEnable();
    emit m_engine.componentAdded(&added);
}

std::unique_ptr<Component> Scene::release(Component& component)
{
    auto it
        = std::find_if(m_components.begin(), m_components.end(), [&](const auto& c) { return c.get() == &component; });
    if (it == m_components.end())
        return nullptr;
    std::unique_ptr<Component> released = std::move(*it);
    m_components.erase(it);
    return released;
}

void Scene::destroyAll()
{
    // Newest first, so that a component goes before those it was made from.
    while (!m_components.empty()) {
        // Taken off the list before its hooks run; whatever they add is destroyed by a later pass
        // of this loop.
        std::unique_ptr<Component> component = std::move(m_components.back());
        m_components.pop_back();
        emit m_engine.componentRemoved(component.get());
        if (component->m_enabled)
            component->onDisable();
        component->onDestroy();
    }
}

} // namespace vellomar
