/*
 * Exposes six panel pointers and a mode string as Qt properties for the scene's QML view. The
 * pointers are constant properties that announce no change, so they have to be filled before the
 * view receives the object, as the test fixture does.
 */
#pragma once

// The lobby's social panels side by side in one test scene, for the window to show.

#include "engine/Component.h"
#include "lobby/FriendLists.h"
#include "lobby/FriendRequests.h"
#include "lobby/GameInfoScript.h"
#include "lobby/GameScrollList.h"

#include <QObject>
#include <QPointer>

namespace vellomar::testing {

class SocialPanels : public Component {
    Q_OBJECT
    Q_PROPERTY(QObject* friends MEMBER friends CONSTANT)
    Q_PROPERTY(QObject* adder MEMBER adder CONSTANT)
    Q_PROPERTY(QObject* requests MEMBER requests CONSTANT)
    Q_PROPERTY(QObject* search MEMBER search CONSTANT)
    Q_PROPERTY(QObject* info MEMBER info CONSTANT)
    Q_PROPERTY(QObject* invites MEMBER invites CONSTANT)
    Q_PROPERTY(QString mode MEMBER mode NOTIFY modeChanged)

public:
    using Component::Component;

    QObject* friends = nullptr;
    QObject* adder = nullptr;
    QObject* requests = nullptr;
    QObject* search = nullptr;
    QObject* info = nullptr;
    QObject* invites = nullptr;
    // Writing this member from C++ notifies nobody, so the writer must emit modeChanged
    // afterwards.
    QString mode = QStringLiteral("join");

signals:
    void modeChanged();
};

} // namespace vellomar::testing
