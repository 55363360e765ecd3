/*
 * Keeps one recipient and one chat log for the panel. Taps in the dropdown and calls from outside
 * set the recipient through selectPlayer() and selectTeam(), and sendMessage() reads it when the
 * button is pressed. Both send paths filter the text, hand it to ChatCom and end in sentMessage(),
 * which writes the log line only once an answer without an error is in. Received lines go straight
 * into the same log. m_player, m_teamSelected and m_selectedTeam belong together: while
 * m_teamSelected is true the team is the recipient, whatever m_player holds.
 */
#include "match/PlayerList/Messages.h"

#include "DataStructs/TextLimits.h"
#include "UtilsClasses/BadWordFilter.h"
#include "UtilsClasses/PopupBox.h"
#include "com/ChatCom.h"
#include "match/Log.h"
#include "session/Session.h"

namespace vellomar {

void ChatLog::append(Line line)
{
    // The new line's row is the size before the insert: with three lines in the log it is row 3.
    // The vector may change only between the begin and end calls, or attached views lose count of
    // the rows.
    const int row = static_cast<int>(m_lines.size());
    beginInsertRows({}, row, row);
    m_lines.push_back(std::move(line));
    endInsertRows();
}

int ChatLog::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant ChatLog::data(const QModelIndex& index, int role) const
{
    // A valid index has a row of at least 0, so only the upper bound is left to check before the
    // cast.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Line& line = m_lines[static_cast<std::size_t>(index.row())];
    switch (role) {
    case OutgoingRole:
        return line.outgoing;
    case NameRole:
        return line.name;
    case TextRole:
        return line.text;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatLog::roleNames() const
{
    return {{OutgoingRole, "outgoing"}, {NameRole, "name"}, {TextRole, "text"}};
}

Messages::Messages(Scene& scene, const Session& session, ChatCom& chat)
    : Component(scene)
    , m_session(session)
    , m_chat(chat)
    , m_ptd(&scene.add<PlayerTeamDropdown>(session))
{
    m_header.setText(tr("Messages"));
    m_panel.setTag(QStringLiteral("PopupPanel")); // the theme restyles it by its tag
    m_textToSend.setPlaceholder(tr("Write a message"));
    m_textToSend.setCharacterLimit(static_cast<int>(kTextLimits.chatLine));
    m_sendButton.onClick([this] { sendMessage(); });
    m_ptd->onPlayerChosen = [this](const PlayerData& player) { selectPlayer(player); };
    m_ptd->onTeamChosen = [this](int team) { selectTeam(team); };
    // The default "All" does not replace a recipient chosen from the roster.
    m_ptd->onDefaultChosen = [this](const PlayerData& all) {
        if (!m_player && !m_teamSelected)
            selectPlayer(all);
    };
}

void Messages::open()
{
    // selectTeam() leaves the earlier player in m_player, so ending the team choice clears that
    // too. With Ann chosen, then team 2, reopening the panel falls through to "All" below rather
    // than back to Ann.
    if (m_teamSelected) {
        m_teamSelected = false;
        m_selectedTeam = 0;
        m_player.reset();
    }
    m_header.setText(m_player && m_player->id != kAllPlayers
            ? tr("Message for %1").arg(QString::fromStdString(m_player->name))
            : tr("Messages"));
    if (!m_player)
        selectPlayer(allPlayersOption());
    m_panel.show();
    scrollSoon();
}

void Messages::selectPlayer(const PlayerData& player)
{
    m_player = player;
    m_teamSelected = false;
    m_selectedTeam = 0;
    m_ptd->selPlayerHeader()->setText(QString::fromStdString(player.name));
}

void Messages::selectTeam(int team)
{
    m_selectedTeam = team;
    m_teamSelected = true;
    m_ptd->selPlayerHeader()->setText(QStringLiteral("Team ") + QString::number(team));
}

void Messages::clearRecipient()
{
    m_player.reset();
    m_teamSelected = false;
    m_selectedTeam = 0;
    m_ptd->selPlayerHeader()->setText({});
}

void Messages::sendMessage()
{
    // The unfiltered text travels with the request: sentMessage() logs it and compares it with the
    // input.
    const QString typed = m_textToSend.text();
    // A watcher has no player to write as.
    if (typed.trimmed().isEmpty() || !m_session.pd || !m_session.game)
        return;
    const std::string filtered = replaceBadWords(typed.toStdString());
    if (m_teamSelected) {
        // Hidden until the answer, so that the button cannot send the same line twice;
        // sentMessage() shows it again.
        m_sendButton.setVisible(false);
        run(m_chat.postTeamChat(
            *m_session.game,
            TeamChatMessageOut {.player_id = m_session.pd->id, .team_id = m_selectedTeam, .message = filtered},
            [this, typed](const std::string& answer, int team, bool isTeam, bool error) {
                if (error)
                    qCInfo(lcMatch) << "Chat line not sent:" << answer.c_str();
                return sentMessage(typed, team, isTeam, error, true);
            },
            m_connectionWarning));
        return;
    }
    // Without a recipient the method ends before the button is hidden, since no answer would come
    // to bring it back.
    if (!m_player || m_player->id == 0)
        return;
    m_sendButton.setVisible(false);
    run(m_chat.postChat(
        *m_session.game, ChatMessageOut {.player_id = m_session.pd->id, .recipient = m_player->id, .message = filtered},
        [this, typed](const std::string& answer, int recipient, bool isTeam, bool error) {
            if (error)
                qCInfo(lcMatch) << "Chat line not sent:" << answer.c_str();
            return sentMessage(typed, recipient, isTeam, error, true);
        },
        m_connectionWarning));
}

void Messages::sendMessageToPlayer(const PlayerData& player)
{
    const QString typed = m_textToSend.text();
    if (typed.trimmed().isEmpty() || !m_session.pd || !m_session.game)
        return;
    // This send changes neither the chosen recipient nor the button, hence the false passed to
    // sentMessage().
    run(m_chat.postChat(
        *m_session.game,
        ChatMessageOut {
            .player_id = m_session.pd->id, .recipient = player.id, .message = replaceBadWords(typed.toStdString())},
        [this, typed](const std::string& answer, int recipient, bool isTeam, bool error) {
            if (error)
                qCInfo(lcMatch) << "Chat line not sent:" << answer.c_str();
            return sentMessage(typed, recipient, isTeam, error, false);
        },
        m_connectionWarning));
}

bool Messages::sentMessage(const QString& typed, int recipientOrTeam, bool team, bool error, bool fromButton)
{
    // Comes before the error branch, so that a failed send also gives the button back.
    if (fromButton)
        m_sendButton.setVisible(true);
    if (error) {
        // The line stays in the input to send again once the player chooses to; the notice
        // stands in front of the panel that the match screen raised.
        PopupBox::show(scene(), tr("Your message could not be sent.")).dialog()->raise(m_panel.stackOrder() + 1);
        return false;
    }
    // The recipient may have changed while the request ran, so a player's name is looked up by the
    // id in the answer: first the chosen player, then the dropdown's list. An id found in neither
    // leaves the name empty.
    QString name;
    if (team)
        name = QStringLiteral("Team ") + QString::number(recipientOrTeam);
    else if (m_player && m_player->id == recipientOrTeam)
        name = QString::fromStdString(m_player->name);
    else if (const auto listed = m_ptd->listedPlayer(recipientOrTeam))
        name = QString::fromStdString(listed->name);
    m_log.append({.outgoing = true, .name = name, .text = typed});
    // What was typed meanwhile stays.
    if (m_textToSend.text() == typed)
        m_textToSend.setText({});
    scrollSoon();
    return true;
}

void Messages::incomingMessages(const std::vector<ChatMessageIn>& messages)
{
    // One scroll follows the whole batch, not one for each line.
    for (const ChatMessageIn& message : messages)
        incomingMessage(message);
    scrollSoon();
}

void Messages::incomingMessage(const ChatMessageIn& message)
{
    m_log.append({.outgoing = false,
        .name = QString::fromStdString(message.player.name),
        .text = QString::fromStdString(message.message)});
}

void Messages::scrollSoon()
{
    invoke("scrollToEnd", kScrollAfter, [this] { emit scrollToEnd(); });
}

} // namespace vellomar
