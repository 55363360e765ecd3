#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QPointer>
#include <QString>
#include <QUrl>

namespace vellomar {

class UrlOpener;
struct Session;

/// Invitations from the match: a text message with a link to this game or the player's card-back
/// link, which opens in the device's composer (or goes to the clipboard with a notice where none
/// takes it), and the lobby's panels that invite friends or the address book's people.
class SmsInvites : public Component {
    Q_OBJECT
    WIDGET(Dialog, sendSMSPanel)
    Q_PROPERTY(QObject* contacts READ contacts CONSTANT)
    Q_PROPERTY(QObject* friendInvites READ friendInvites CONSTANT)
    Q_PROPERTY(QUrl panelsView READ panelsView CONSTANT)
    Q_PROPERTY(bool offersCardBack READ offersCardBack NOTIFY offersChanged)

public:
    /// The lobby's invitation panels, as the scene hands them in: each controller with the dialog
    /// it shows, and the view that draws both.
    struct Panels {
        QObject* contacts = nullptr;
        Dialog* contactsPanel = nullptr;
        QObject* friendInvites = nullptr;
        Dialog* friendInvitePanel = nullptr;
        QUrl view;
    };

    /// `webSite` is the product's address that invitation links lead to.
    SmsInvites(Scene& scene, const Session& session, UrlOpener& opener, QString webSite);

    /// The watcher's card-back link, once the server has answered the watch request.
    void setWatcherCardBackURL(QString url) { m_watcherCardBackURL = std::move(url); }

    /// The invite button: with a card-back link, the choice of the ways to invite; without one,
    /// the game's link at once.
    Q_INVOKABLE void sendMessage();
    Q_INVOKABLE void sendGameInvite();
    Q_INVOKABLE void sendCustomCardback();
    Q_INVOKABLE void inviteContacts();
    Q_INVOKABLE void inviteFriends();

    /// Set before the view is made.
    void setPanels(const Panels& panels);
    [[nodiscard]] QObject* contacts() const { return m_panels.contacts; }
    [[nodiscard]] QObject* friendInvites() const { return m_panels.friendInvites; }
    [[nodiscard]] QUrl panelsView() const { return m_panels.view; }
    /// The choice that the invite button opened offers the card-back link.
    [[nodiscard]] bool offersCardBack() const { return m_offersCardBack; }

    /// The text that invites to the current game; empty without one or without the site.
    [[nodiscard]] QString gameInviteText() const;
    /// The player's own card-back link in this game, or the watcher's.
    [[nodiscard]] QString cardBackLink() const;

signals:
    void offersChanged();

private:
    const Session& m_session;
    UrlOpener& m_opener;
    QString m_webSite;
    QString m_watcherCardBackURL;
    Panels m_panels;
    bool m_offersCardBack = false;
    QPointer<Dialog> m_contactsPanel;
    QPointer<Dialog> m_friendInvitePanel;
};

} // namespace vellomar
