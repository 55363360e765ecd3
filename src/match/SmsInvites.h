#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QString>

namespace vellomar {

class UrlOpener;
struct Session;

/// Text-message invitations from the match: a link to this game, or the player's card-back link.
/// They open in the device's composer, or go to the clipboard with a notice where none takes them.
class SmsInvites : public Component {
    Q_OBJECT
    WIDGET(Dialog, sendSMSPanel)

public:
    /// `webSite` is the product's address that invitation links lead to.
    SmsInvites(Scene& scene, const Session& session, UrlOpener& opener, QString webSite);

    /// The watcher's card-back link, once the server has answered the watch request.
    void setWatcherCardBackURL(QString url) { m_watcherCardBackURL = std::move(url); }

    /// The invite button: with a card-back link to offer, the choice of the two; else the game.
    Q_INVOKABLE void sendMessage();
    Q_INVOKABLE void sendGameInvite();
    Q_INVOKABLE void sendCustomCardback();

    /// The text that invites to the current game; empty without one or without the site.
    [[nodiscard]] QString gameInviteText() const;
    /// The player's own card-back link in this game, or the watcher's.
    [[nodiscard]] QString cardBackLink() const;

private:
    const Session& m_session;
    UrlOpener& m_opener;
    QString m_webSite;
    QString m_watcherCardBackURL;
};

} // namespace vellomar
