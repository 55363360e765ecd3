#pragma once

// The state that screens share: the current game, the signed-in user, the loaded card backs.
// One Session lives for the whole run of an application; screens hand work to the next screen
// only through it and the local files. Everything starts absent, false or 0.

#include "DataStructs/Records.h"
#include "session/InsertionOrderedMap.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

class QObject;

namespace vellomar {

/// The local player's figures of one match, recorded in the statistics at game over.
struct MatchStats {
    int turns = 0; ///< comparisons in the local player's turns
    int matchesMade = 0; ///< pairs found in the local player's turns
    int points = 0; ///< the found pairs' values and the caption bonuses
    int pictureCount = 0; ///< pairs whose picture opened the caption panel, in anyone's turn
    int matchesMadeWithCaption = 0; ///< caption verdicts on the local player's guesses
    int captionsCorrect = 0;
    bool withFriends = false; ///< a friend sat at the table
    bool didWin = false;
};

/// What a match screen has counted of its game so far. A screen made anew over the same game (a
/// turned device) goes on from here, so that the match is counted once and whole.
struct MatchCounters {
    int game = 0;
    MatchStats stats;
    QHash<QString, QString> correctCaptions; ///< the right caption of each face found so far
};

/// What screens share, under the names the game uses for it.
struct Session {
    // The current game session
    std::optional<Game> game;
    std::optional<CardGrid> grid;
    QImage cardBack; ///< the current game's card back; null when none has loaded
    bool isCreator = false;
    bool isJoiner = false;
    int selectedCardBack = 0;
    std::optional<UserStats> userStats;
    /// The game whose end is in `userStats`: a match screen entered again after the end (a
    /// turned phone) records it once.
    int recordedGame = 0;
    std::optional<MatchCounters> matchCounters;
    bool gameInviteFromSMS = false;
    /// Card-back textures and their sprites by card-back id: the built-in backs -18, -19, ...
    /// first, in their order, then the server's styles.
    InsertionOrderedMap<int, QImage> cardStyles;
    InsertionOrderedMap<int, QImage> cardStyleSprites;
    std::optional<StyleLinkList> styleLinkList;

    // The account session
    std::optional<UserData> user;
    std::optional<PlayerData> pd; ///< the user's player in the current game
    std::optional<UserSettings> settingsUser;
    QPointer<QObject> threeDCardGlobal; ///< the spinning showcase card kept across scenes
    std::optional<std::vector<Contact>> contactList;
    QString appVersion;
    bool fromLoadingScreen = false;
    bool suggestToCreateAccount = true;

    // The picture screen's slots, which outlive it
    int picsCount = 0;
    std::vector<Picture> picList;

    // A pending invitation carried between scenes
    QString friendCode;
    int gameCode = 0;

    /// The last player list of the current game.
    std::optional<PlayerListData> pld;

    /// Whether card, game and button sounds may play: a user is signed in and allows them.
    [[nodiscard]] bool soundEffectsOn() const { return user && settingsUser && settingsUser->soundEffects; }
};

} // namespace vellomar
