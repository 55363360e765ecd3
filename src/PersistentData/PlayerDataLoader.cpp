/*
 * Keeps the current player and the last game in one file each, and builds the starting values of a
 * new game. Reading adjusts one field of the returned copy and leaves the file alone: the player's
 * upload count and the game's id become 0. A damaged game file is deleted when read, while a
 * damaged player file stays until it is saved over or cleared.
 */
#include "PersistentData/PlayerDataLoader.h"

#include "DataStructs/Json.h"
#include "PersistentData/Log.h"

namespace vellomar {
namespace {

const QString kPlayerFile = QStringLiteral("playerInfo.dat");
const QString kGameFile = QStringLiteral("prevGameData.dat");

} // namespace

PlayerDataLoader::PlayerDataLoader(const QString& dataFolder)
    : persDataPath(dataFolder + '/' + kPlayerFile)
    , m_files(dataFolder)
{
}

void PlayerDataLoader::savePlayerData(const PlayerData& player)
{
    // qCDebug evaluates its arguments only when debug output is on for the category, so the JSON
    // is normally not built.
    qCDebug(lcPersistentData).noquote() << "Save player data: " + QString::fromStdString(toJson(player));
    m_files.write(kPlayerFile, player);
}

std::optional<PlayerData> PlayerDataLoader::getPlayerData()
{
    std::optional<PlayerData> player = m_files.read<PlayerData>(kPlayerFile).record;
    if (player) {
        qCDebug(lcPersistentData).noquote()
            << "Player name: " + QString::fromStdString(player->name) + "  Path: " + m_files.folder();
        player->pics_uploaded = 0;
    }
    return player;
}

void PlayerDataLoader::clearPlayerData()
{
    m_files.remove(kPlayerFile);
}

PrevGameDataLoader::PrevGameDataLoader(const QString& dataFolder)
    : persDataPath(dataFolder + '/' + kGameFile)
    , m_files(dataFolder)
{
}

void PrevGameDataLoader::saveGameData(const Game& game)
{
    m_files.write(kGameFile, game);
}

std::optional<Game> PrevGameDataLoader::getPrevGameData()
{
    FileRead<Game> read = m_files.read<Game>(kGameFile);
    // Only a file that was read but held no game is deleted. Failed may be a passing fault with
    // the file still whole. `discard` logs a failed deletion, so the caller still gets its empty
    // result.
    if (read.state == FileState::Unreadable) {
        qCInfo(lcPersistentData) << "the last game's file is unreadable and is deleted";
        m_files.discard(kGameFile);
    }
    if (read.record)
        read.record->id = 0;
    return read.record;
}

void PrevGameDataLoader::clearPrevGameData()
{
    m_files.remove(kGameFile);
}

// Reads no file, so it works before any game was saved; the name is the one value the caller
// chooses.
Game PrevGameDataLoader::makeGenericGameData(const std::string& name)
{
    Game g;
    g.id = 0;
    g.name = name;
    g.card_count = 12;
    g.card_range = CardSelection::RANDOM;
    g.hearts = g.clubs = g.diamonds = g.spades = true;
    g.player_count = 1;
    g.include_creator = true;
    g.pics_required = true;
    g.only_creator_uploads = false;
    g.team = false;
    g.team_count = 0;
    g.descriptions = true;
    g.card_style = -18;
    g.card_flip = 9; // random flip style
    g.match_animation = 13; // random match animation
    g.game_speed = 4;
    g.creator = 1;
    g.active = 1;
    g.password_needed = true;
    return g;
}

} // namespace vellomar
