#pragma once

// How the roster panel arranges the players of a game: team scores, team headers and player
// rows, their colours and texts. Plain functions, so the panel and the chat recipient list
// share them and tests read them without a screen.

#include "DataStructs/Records.h"

#include <QColor>
#include <QDateTime>
#include <QString>

#include <vector>

namespace vellomar {

/// Team colours of the roster; team 0, a team above 5 and every game without teams share the last.
QColor teamColor(int team, bool teamGame);
/// A selected candidate row.
inline const QColor kSelectedRowColor {190, 190, 190};

/// Team ascending, then score descending.
bool compareByTeamByScore(const PlayerData& p1, const PlayerData& p2);
/// Team score descending, then team ascending, then score descending.
bool compareByTeamScoreByTeamByScore(const PlayerData& p1, const PlayerData& p2);

/// Sums the scores of each team (0 to `team_count`) into every member's `team_score` and puts
/// the list in the roster's order. A game without teams is left as it is. A team number out of
/// range counts for no team. Returns the sums by team number.
std::vector<int> applyTeamScores(std::vector<PlayerData>& players, const Game& game);

/// Who won, for the final standings: the players with the best score or, in a team game, the
/// teams with the best summed score (`players` as `applyTeamScores` left them). A tie names
/// every one that shares the best score, as each of them counts as a winner. Empty without
/// players.
QString winnersText(const std::vector<PlayerData>& players, const Game& game);

/// One line of the roster panel: a team header or a player row.
struct RosterLine {
    enum class Kind { TeamHeader, Player, Declined };
    Kind kind = Kind::Player;
    int team = 0;
    QColor color;
    QString name; ///< "Team 2", "Unassigned", or the player's name (shown as plain text)
    QString scoreText; ///< empty before the start for rows
    QString readyMark; ///< "!" before the start for a player who has not uploaded
    int playerIndex = -1; ///< into the arranged list, for rows
    bool teamFull = false; ///< headers: the team holds its share of the seats
    bool noFlash = false; ///< headers: "Unassigned" never pulses
    bool pulsing = false; ///< headers: a team the user may still join, inviting a tap
    bool connectionLost = false; ///< rows: the player has not called the server for a while
};

struct RosterView {
    std::vector<RosterLine> lines;
    QString countText; ///< "3/4"
};

/// The lines of a roster for `players` (already in the order `applyTeamScores` gives); with
/// `showTeams` off (the friend-request candidates) there are no headers.
RosterView arrangeRoster(const std::vector<PlayerData>& players, const Game& game, const std::vector<int>& teamScores,
    bool showTeams, bool waitingForStart);

/// How long a player may stay silent before the row shows the connection icon.
inline constexpr qint64 kSilentConnectionMs = 10'000;

/// Whether `player`'s last call to the server lies more than `kSilentConnectionMs` before `now`;
/// false when the server gave no time.
bool connectionLost(const PlayerData& player, const QDateTime& now);

/// The pulse of the team headers that invite a tap: the team's label and score fade out, the tap
/// hint fades in and out, and the label comes back. Every pulsing header shows the same phase,
/// which therefore lives on across redraws.
struct TeamPulse {
    static constexpr float kRise = 2; ///< alpha per second while brightening
    static constexpr float kFall = 1; ///< alpha per second while dimming

    bool animTapText = false; ///< the tap hint's phase; else the label's
    bool tapDim = true; ///< brightening; else dimming
    float tapText = 0;
    float teamText = 1;
    float scoreText = 1;

    void step(float seconds);
};

/// Whether every listed player has uploaded their pictures: the creator may start.
bool isOkToStartGame(const std::vector<PlayerData>& players);

} // namespace vellomar
