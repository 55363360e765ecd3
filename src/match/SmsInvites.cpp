/*
 * Composes the invitation texts for the current match and picks the way to invite. sendMessage()
 * is the entry: without a card-back link it sends the game's link straight away, otherwise it
 * opens a choice panel. The other four actions each close that panel before they send a text or
 * show a lobby panel.
 */
#include "match/SmsInvites.h"

#include "UtilsClasses/PopupBox.h"
#include "UtilsClasses/TextMessage.h"
#include "session/Session.h"

namespace vellomar {

SmsInvites::SmsInvites(Scene& scene, const Session& session, UrlOpener& opener, QString webSite)
    : Component(scene)
    , m_session(session)
    , m_opener(opener)
    , m_webSite(std::move(webSite))
{
    // gameInviteText() adds its own slash, so a site ending in two slashes still gives a single
    // one before ?game=7.
    while (m_webSite.endsWith(QLatin1Char('/')))
        m_webSite.chop(1);
    m_sendSMSPanel.setTag(QStringLiteral("PopupPanel")); // the theme restyles it by its tag
}

QString SmsInvites::cardBackLink() const
{
    // With include_creator set the watcher's link is no fallback: without pd the result is empty,
    // and sendMessage() then skips the panel.
    if (m_session.game && m_session.game->include_creator)
        return m_session.pd ? QString::fromStdString(m_session.pd->card_back_url) : QString();
    return m_watcherCardBackURL;
}

QString SmsInvites::gameInviteText() const
{
    if (!m_session.game || m_webSite.isEmpty())
        return {};
    return QStringLiteral("Join me in a game of VELLOMAR named:  ") + QString::fromStdString(m_session.game->name)
        + QLatin1Char(' ') + m_webSite + QStringLiteral("/?game=") + QString::number(m_session.game->id);
}

void SmsInvites::setPanels(const Panels& panels)
{
    m_panels = panels;
    // The dialogs belong to the lobby; these QPointer copies turn null when one is destroyed,
    // which inviteContacts() and inviteFriends() check.
    m_contactsPanel = panels.contactsPanel;
    m_friendInvitePanel = panels.friendInvitePanel;
}

void SmsInvites::sendMessage()
{
    // Without a card-back link there is nothing to choose: the game's link goes at once.
    const bool cardBack = !cardBackLink().isEmpty();
    if (!cardBack) {
        sendGameInvite();
        return;
    }
    if (cardBack != m_offersCardBack) {
        m_offersCardBack = cardBack;
        emit offersChanged();
    }
    m_sendSMSPanel.show();
}

void SmsInvites::sendGameInvite()
{
    m_sendSMSPanel.close();
    const QString text = gameInviteText();
    if (text.isEmpty()) {
        // Without the product's address there is no link that could bring anybody in.
        PopupBox::show(scene(), tr("The game's web site is not set, so there is no invitation link to send."));
        return;
    }
    sendTextMessage(m_opener, scene(), text);
}

void SmsInvites::sendCustomCardback()
{
    m_sendSMSPanel.close();
    // The link is read again here, as the session may have changed while the panel was open.
    const QString link = cardBackLink();
    if (!link.isEmpty())
        sendTextMessage(m_opener, scene(), link);
}

void SmsInvites::inviteContacts()
{
    m_sendSMSPanel.close();
    if (m_contactsPanel)
        m_contactsPanel->show();
}

void SmsInvites::inviteFriends()
{
    m_sendSMSPanel.close();
    if (m_friendInvitePanel)
        m_friendInvitePanel->show();
}

} // namespace vellomar
