#pragma once

// The chat panel's recipient list: "All", the other human players by name, and the team headers
// of a team game. It draws from the session's last roster answer and asks the server nothing.

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "match/PlayerList/Recipients.h"

#include <QAbstractListModel>

#include <functional>

namespace vellomar {

struct Session;

/// The recipient list's lines for QML. A list view that reuses its delegates is the row pool.
class RecipientModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { KindRole = Qt::UserRole + 1, NameRole, ColorRole, TeamRole };
    using QAbstractListModel::QAbstractListModel;

    void reset(std::vector<PlayerData> players, std::vector<RecipientLine> lines);
    [[nodiscard]] const std::vector<PlayerData>& players() const { return m_players; }
    [[nodiscard]] const std::vector<RecipientLine>& lines() const { return m_lines; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<PlayerData> m_players;
    std::vector<RecipientLine> m_lines;
};

class PlayerTeamDropdown : public Component {
    Q_OBJECT
    Q_PROPERTY(vellomar::RecipientModel* recipients READ recipients CONSTANT)
    WIDGET(Dialog, panel)
    WIDGET(Label, selPlayerHeader)

public:
    static constexpr Seconds kRebuildEvery = 5s;

    PlayerTeamDropdown(Scene& scene, const Session& session);

    RecipientModel* recipients() { return &m_model; }

    /// Rebuilds the list from the session's roster; nothing without one. Called when the list
    /// opens, every 5 s while it shows, and by the match screen when it starts.
    void getPlayersFromServer();

    /// A tap on a line of the list.
    Q_INVOKABLE void tap(int line);
    void playerClicked(const PlayerData& player);
    void teamClicked(int team);

    /// Opens or closes the list.
    Q_INVOKABLE void toggle();

    /// The player listed under `id`, for the name of a sent line; none when not listed.
    [[nodiscard]] std::optional<PlayerData> listedPlayer(int id) const;
    [[nodiscard]] bool hasSelectedPlayer() const { return m_hasSelectedPlayer; }

    /// Where the choices go: the chat panel. `onDefaultChosen` gets "All" when the list first
    /// has someone to write to and nobody chose yet; the panel keeps a recipient it already has.
    std::function<void(const PlayerData&)> onPlayerChosen;
    std::function<void(int team)> onTeamChosen;
    std::function<void(const PlayerData&)> onDefaultChosen;

protected:
    void onUpdate() override;

private:
    const Session& m_session;
    RecipientModel m_model;
    bool m_hasSelectedPlayer = false;
    Seconds m_updateTime = kRebuildEvery;
};

} // namespace vellomar
