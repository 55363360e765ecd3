#pragma once

#include "engine/Component.h"

#include <QString>

#include <memory>
#include <vector>

namespace vellomar {

/// The components of one screen. A scene is made by its factory when it is loaded and destroyed
/// with everything in it when another scene replaces it. The engine's persistent scene holds what
/// is kept across scene changes.
class Scene {
public:
    Scene(Engine& engine, QString name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const QString& name() const { return m_name; }
    [[nodiscard]] Engine& engine() const { return m_engine; }

    /// Makes a component; its constructor takes the scene first, then `args`.
    template <class T, class... Args> T& add(Args&&... args)
    {
        auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *component;
        adopt(std::move(component));
        return added;
    }

    /// The first component of type T, or null.
    template <class T> T* find() const
    {
        for (const auto& component : m_components)
            if (auto* found = qobject_cast<T*>(component.get()); found && !found->isDestroyed())
                return found;
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    /// What the window shows for this scene: a QML file and the screen controller it binds to.
    /// A scene without a view runs without one (as every scene does in a test without a window).
    void setView(QString qmlUrl, Component& controller)
    {
        m_viewUrl = std::move(qmlUrl);
        m_controller = &controller;
    }
    [[nodiscard]] const QString& viewUrl() const { return m_viewUrl; }
    [[nodiscard]] Component* controller() const { return m_controller; }

private:
    friend class Engine;
    void adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Component> release(Component& component);
    void destroyAll();

    Engine& m_engine;
    QString m_name;
    std::vector<std::unique_ptr<Component>> m_components;
    QString m_viewUrl;
    QPointer<Component> m_controller;
};

} // namespace vellomar
