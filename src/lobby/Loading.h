#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

#include <vector>

namespace vellomar {

struct Session;

/// The first scene: it marks the objects that live for the whole run, and half a second later
/// moves on to the main screen. When the game cannot start (its own server would not run) it
/// stays, and says why.
class Loading : public Component {
    Q_OBJECT
    WIDGET(Label, status)
    Q_PROPERTY(bool waiting READ waiting CONSTANT)

public:
    static constexpr Seconds kStartDelay {0.5};

    /// `threeDCard` is the showcase card; `keep` are the further objects kept across scenes (the
    /// push registration, the roster poll). `problem`, when not empty, is why the game cannot
    /// start.
    Loading(Scene& scene, Session& session, Component& threeDCard, std::vector<Component*> keep, QString problem);

    [[nodiscard]] bool waiting() const { return m_problem.isEmpty(); }

protected:
    void onStart() override;

private:
    Task goToMainScreen();

    Session& m_session;
    Component& m_threeDCard;
    std::vector<Component*> m_keep;
    QString m_problem;
};

} // namespace vellomar
