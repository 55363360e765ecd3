#pragma once

// Whom a chat line can go to: everybody ("All"), one of the other human players, or a team. Plain
// functions, so the chat panel's recipient list and the tests share them.

#include "DataStructs/Records.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace vellomar {

/// The pseudo-player that stands for everybody: a line to recipient -1 reaches every player.
PlayerData allPlayersOption();
inline constexpr int kAllPlayers = -1;

/// The recipient list's team colours; they differ from the roster's. White for any other team
/// and every row of a game without teams.
QColor recipientColor(int team, bool teamGame);

/// One line of the recipient list: a team header or a player row.
struct RecipientLine {
    enum class Kind { TeamHeader, Player };
    Kind kind = Kind::Player;
    int team = 0;
    QColor color;
    QString name; ///< "Team 2", "All" or the player's name, shown as plain text
    int playerIndex = -1; ///< into the arranged list, for rows
};

/// The roster as the recipient list holds it: the players by name, with "All" first when more
/// than one player is listed.
std::vector<PlayerData> recipientList(const std::vector<PlayerData>& roster);

/// Team ascending, then name; "All" (team -1) comes first.
bool compareByTeamByName(const PlayerData& p1, const PlayerData& p2);

/// The lines of the recipient list for `players` (from `recipientList`), which this puts in
/// team-and-name order. Computer players and the user's own player get no row and bring no
/// header; without a player of one's own (a creator who only watches) there are no lines.
std::vector<RecipientLine> arrangeRecipients(
    std::vector<PlayerData>& players, const Game& game, std::optional<int> myPlayerId);

} // namespace vellomar
