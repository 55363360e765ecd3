#pragma once

#include "DataStructs/Records.h"
#include "PersistentData/RecordFolder.h"

#include <optional>

namespace vellomar {

/// The user's player in the game in progress, saved after a join for the game-in-progress
/// panel and cleared when the user leaves the game.
class PlayerDataLoader {
public:
    explicit PlayerDataLoader(const QString& dataFolder);

    void savePlayerData(const PlayerData& player);
    /// The stored player with its upload count reset: the pictures go up again on a rejoin.
    std::optional<PlayerData> getPlayerData();
    void clearPlayerData();

    RecordFolder& files() { return m_files; }

    const QString persDataPath;

private:
    RecordFolder m_files;
};

/// The last game's settings, and the template of every new game.
class PrevGameDataLoader {
public:
    explicit PrevGameDataLoader(const QString& dataFolder);

    void saveGameData(const Game& game);
    /// The stored game as not yet created on the server (id 0).
    std::optional<Game> getPrevGameData();
    void clearPrevGameData();

    /// Every value of a new game.
    [[nodiscard]] static Game makeGenericGameData(const std::string& name);

    RecordFolder& files() { return m_files; }

    const QString persDataPath;

private:
    RecordFolder m_files;
};

} // namespace vellomar
