#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

namespace vellomar {

/// The first screen, shown while the game gets ready, or saying why it cannot start.
class LoadingScreen : public Component {
    Q_OBJECT
    WIDGET(Label, status)
    Q_PROPERTY(bool waiting READ waiting CONSTANT)

public:
    /// `problem`, when not empty, is why the game cannot start.
    LoadingScreen(Scene& scene, const QString& problem)
        : Component(scene)
        , m_waiting(problem.isEmpty())
    {
        m_status.setText(m_waiting ? tr("Getting the cards ready…") : problem);
    }
    [[nodiscard]] bool waiting() const { return m_waiting; }

private:
    bool m_waiting;
};

} // namespace vellomar
