#pragma once

// Invitation links: a friend code or a game id in a link's query. The link that opens the game
// is recorded by `DeepLinking`, kept across scenes; the main screen's `InviteLinks` acts on it
// once a server user is signed in.

#include "engine/Component.h"
#include "platform/DeepLinks.h"
#include "session/Session.h"

#include <QString>

namespace vellomar {

/// What a link invites to.
enum class LinkKind { None, Friend, Game };

/// Records the invitation of `link` in the session's pending codes. A query that mentions
/// "friend" is a friend invitation (its `friend` value, when there is one); otherwise one that
/// mentions "game" is a game invitation, when its `game` value is a whole number.
LinkKind readLink(const LinkActivation& link, Session& session);

/// The address that invitation texts carry: the product web site, or the game's own link
/// scheme when no web site is set. Invitations append "/?friend=..." or "/?game=...".
QString invitationBase(const QString& webSite);
inline constexpr QLatin1String kLinkScheme {"vellomar"};

/// Records every link that reaches the game, from the first scene on.
class DeepLinking : public Component {
    Q_OBJECT

public:
    DeepLinking(Scene& scene, Session& session, DeepLinkReceiver& receiver);

    void Instance_LinkActivated(const LinkActivation& linkActivation);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    Session& m_session;
    DeepLinkReceiver& m_receiver;
    std::optional<DeepLinkReceiver::Id> m_handler;
};

} // namespace vellomar
