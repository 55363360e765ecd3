/*
 * Turns the query of an incoming link into a pending friend code or game id in the session, and
 * builds the base address for outgoing invitations. The component registers with the receiver at
 * its start and deregisters when destroyed.
 */
#include "lobby/DeepLinking.h"

#include "lobby/Log.h"

namespace vellomar {

LinkKind readLink(const LinkActivation& link, Session& session)
{
    // The friend test comes first, so a query that mentions both is a friend invitation and leaves
    // gameCode alone.
    if (link.rawQuery.contains(QLatin1String("friend"))) {
        session.friendCode = link.query.value(QStringLiteral("friend"));
        return LinkKind::Friend;
    }
    if (link.rawQuery.contains(QLatin1String("game"))) {
        bool whole = false;
        const int id = link.query.value(QStringLiteral("game")).toInt(&whole);
        // "12" is stored as 12; "12a" or a missing value is no invitation, and an earlier gameCode
        // stays.
        if (!whole)
            return LinkKind::None;
        session.gameCode = id;
        return LinkKind::Game;
    }
    return LinkKind::None;
}

QString invitationBase(const QString& webSite)
{
    if (!webSite.isEmpty())
        return webSite;
    return kLinkScheme + QStringLiteral("://invite");
}

DeepLinking::DeepLinking(Scene& scene, Session& session, DeepLinkReceiver& receiver)
    : Component(scene)
    , m_session(session)
    , m_receiver(receiver)
{
}

void DeepLinking::onStart()
{
    m_handler = m_receiver.add([this](const LinkActivation& link) { Instance_LinkActivated(link); });
}

void DeepLinking::onDestroy()
{
    // The handler captures this object, so it must not stay registered after it; the id is empty
    // if onStart never ran.
    if (m_handler)
        m_receiver.remove(*m_handler);
}

void DeepLinking::Instance_LinkActivated(const LinkActivation& linkActivation)
{
    const LinkKind kind = readLink(linkActivation, m_session);
    qCDebug(lcLobby) << "A link arrived; it invites to"
                     << (kind == LinkKind::Friend        ? "a friendship"
                                : kind == LinkKind::Game ? "a game"
                                                         : "nothing");
}

} // namespace vellomar
