#pragma once

#include "engine/Component.h"

#include <QObject>

namespace vellomar {

/// The panels that open from the main screen, for its view to reach: the invitation panel, the
/// friends lists and requests, the statistics, the user's unfinished game and the contacts.
class LobbyPanels : public Component {
    Q_OBJECT
    Q_PROPERTY(QObject* invitation MEMBER invitation CONSTANT)
    Q_PROPERTY(QObject* friends MEMBER friends CONSTANT)
    Q_PROPERTY(QObject* adder MEMBER adder CONSTANT)
    Q_PROPERTY(QObject* requests MEMBER requests CONSTANT)
    Q_PROPERTY(QObject* stats MEMBER stats CONSTANT)
    Q_PROPERTY(QObject* inProgress MEMBER inProgress CONSTANT)
    Q_PROPERTY(QObject* resume MEMBER resume CONSTANT)
    Q_PROPERTY(QObject* contacts MEMBER contacts CONSTANT)

public:
    using Component::Component;

    QObject* invitation = nullptr;
    QObject* friends = nullptr;
    QObject* adder = nullptr;
    QObject* requests = nullptr;
    QObject* stats = nullptr;
    /// The in-progress panel (`GameInfoScript`) and what offers it (`GameInProgress`).
    QObject* inProgress = nullptr;
    QObject* resume = nullptr;
    /// The contacts panel (`ContactsList`).
    QObject* contacts = nullptr;
};

} // namespace vellomar
