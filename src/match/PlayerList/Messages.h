#pragma once

// The match's chat panel: the line being typed, the send button, the recipient list and the log
// of sent and received lines. Lines pass the bad-word filter before they leave the device; lines
// from others arrive with the roster poll and are shown as they were written, never as markup.

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "match/PlayerList/PlayerTeamDropdown.h"

#include <QAbstractListModel>
#include <QPointer>

namespace vellomar {

class ChatCom;
struct Session;

/// The chat log for QML, oldest line first.
class ChatLog : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { OutgoingRole = Qt::UserRole + 1, NameRole, TextRole };
    struct Line {
        bool outgoing = false; ///< "To: name" when sent, "From: name" when received
        QString name;
        QString text;
    };
    using QAbstractListModel::QAbstractListModel;

    void append(Line line);
    [[nodiscard]] const std::vector<Line>& lines() const { return m_lines; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<Line> m_lines;
};

class Messages : public Component {
    Q_OBJECT
    Q_PROPERTY(vellomar::ChatLog* log READ log CONSTANT)
    Q_PROPERTY(vellomar::PlayerTeamDropdown* ptd READ ptd CONSTANT)
    WIDGET(Dialog, panel)
    WIDGET(Label, header)
    WIDGET(InputField, textToSend)
    WIDGET(Button, sendButton)

public:
    /// How long the log waits for its new rows before it scrolls to the newest.
    static constexpr Seconds kScrollAfter = 0.5s;

    Messages(Scene& scene, const Session& session, ChatCom& chat);

    ChatLog* log() { return &m_log; }
    PlayerTeamDropdown* ptd() { return m_ptd; }
    void setConnectionWarning(Dialog* warning) { m_connectionWarning = warning; }

    /// Opens the panel, titled after the recipient chosen at that moment; a team choice ends.
    void open();

    /// The send button: the typed line to the chosen player, "All" or team.
    Q_INVOKABLE void sendMessage();
    /// The typed line to `player` at once; the match screen calls it for a roster tap while the
    /// panel shows.
    void sendMessageToPlayer(const PlayerData& player);

    void selectPlayer(const PlayerData& player);
    void selectTeam(int team);
    /// No recipient: a tap on a computer player's row.
    void clearRecipient();
    [[nodiscard]] const std::optional<PlayerData>& player() const { return m_player; }
    [[nodiscard]] bool teamSelected() const { return m_teamSelected; }
    [[nodiscard]] int selectedTeam() const { return m_selectedTeam; }

    /// Lines from others, in the order of the answer.
    void incomingMessages(const std::vector<ChatMessageIn>& messages);
    void incomingMessage(const ChatMessageIn& message);

signals:
    /// The log should show its newest line.
    void scrollToEnd();

private:
    /// `typed` is the line as the user wrote it, for the panel's own echo; the filtered line is
    /// what leaves the device. Only a send of the send button hides and brings back the button.
    bool sentMessage(const QString& typed, int recipientOrTeam, bool team, bool error, bool fromButton);
    void scrollSoon();

    const Session& m_session;
    ChatCom& m_chat;
    ChatLog m_log;
    PlayerTeamDropdown* m_ptd;
    QPointer<Dialog> m_connectionWarning;
    std::optional<PlayerData> m_player;
    bool m_teamSelected = false;
    int m_selectedTeam = 0;
};

} // namespace vellomar
