/*
 * Carries the player from the picture screen into the match through a chain of server calls.
 * start() picks one of three coroutines, for a creator who plays, a creator who watches, or
 * another player. The server's answers arrive in the completion calls, which update the session;
 * for creating and joining they also set m_callOk, which the coroutine reads after its co_await.
 * m_running blocks a second start, and the handled failures clear it so that Next works again.
 */
#include "creation/PictureUpload.h"

#include "PersistentData/PlayerDataLoader.h"
#include "PersistentData/StoreError.h"
#include "com/GameCom.h"
#include "com/PictureCom.h"
#include "creation/Log.h"
#include "engine/Widgets.h"
#include "session/Session.h"

namespace vellomar {

PictureUpload::PictureUpload(Scene& scene, Services services, Panels panels, Screen screen)
    : Component(scene)
    , m_session(services.session)
    , m_games(services.games)
    , m_pictures(services.pictures)
    , m_playerData(services.playerData)
    , m_prevGame(services.prevGame)
    , m_panels(panels)
    , m_screen(std::move(screen))
{
}

int PictureUpload::gameId() const
{
    // 0 stands both for no game and for a game that has no server id yet; gameCreatedOnServer()
    // relies on this.
    return m_session.game ? m_session.game->id : 0;
}

bool PictureUpload::gameCreatedOnServer() const
{
    return gameId() > 0;
}

bool PictureUpload::joinedGame() const
{
    // A seat left over from another game does not count. The check for a created game comes first,
    // or a seat with game 0 would match a game that does not exist yet.
    return m_session.pd && gameCreatedOnServer() && m_session.pd->game == gameId();
}

void PictureUpload::stampCreator()
{
    // Whoever creates the game is its creator: the waiting room gives the start button by it.
    if (m_session.game && m_session.user) {
        m_session.game->creator = m_session.user->id;
        m_session.game->creator_name = m_session.user->login_name;
    }
}

void PictureUpload::start()
{
    if (m_running || !m_session.game)
        return;
    m_running = true;
    logEvent("Start Trial");
    std::vector<Picture> pictures = m_screen.readPicList(gameId());
    m_session.picList.clear();
    // The wait panel appears only when there are pictures to send.
    if (!pictures.empty())
        m_panels.pleaseWait.show();
    // The playing creator's path is not given the pictures: they were read under the id known now,
    // which is 0 for a new game, and it reads them again once the game exists.
    if (m_session.isCreator && m_session.game->include_creator)
        run(GoToGameScreenIncludeCreator());
    else if (m_session.isCreator)
        run(createWatchedGame(std::move(pictures)));
    else
        run(uploadPictures(std::move(pictures)));
}

void PictureUpload::failNext(const QString& message)
{
    // A game already created stays in the session, so after a failed join the next press goes
    // straight to joining.
    m_panels.pleaseWait.close();
    m_panels.errorText.setText(message);
    m_panels.error.show();
    m_running = false;
}

Task PictureUpload::GoToGameScreenIncludeCreator()
{
    // Each step is skipped when already done. A game with id 812 and no seat in it needs no
    // creation and no delay, only the join.
    if (!gameCreatedOnServer()) {
        stampCreator();
        // Cleared before each call, since it still holds the previous answer; without that, a call
        // that ends with no completion call could pass for a success.
        m_callOk = false;
        Task create = m_games.createGame(
            *m_session.game, [this](const std::string& a, bool e) { return gameCreated(a, e); },
            &m_panels.connectionWarning);
        try {
            co_await create;
        } catch (...) {
            // An exception counts as a refusal and gives the same message.
            m_callOk = false;
        }
        if (!m_callOk) {
            failNext(tr("The game could not be created. Please try again."));
            co_return;
        }
        co_await wait(kJoinDelay);
    }
    if (!joinedGame()) {
        m_callOk = false;
        Task join = m_games.joinGame(
            gameId(), [this](const std::string& a, bool e) { return gameJoined(a, e); }, &m_panels.connectionWarning);
        try {
            co_await join;
        } catch (...) {
            m_callOk = false;
        }
        if (!m_callOk) {
            failNext(tr("The game could not be joined. Please try again."));
            co_return;
        }
    }
    // Needs the seat that gameJoined() stored. The outcome is not examined, so the upload follows
    // either way once the task ends.
    Task back = m_pictures.loadCardBack(
        m_session.pd, [this] { return doneLoadingCardBack(); }, &m_panels.connectionWarning);
    co_await back;
    // The pictures again, now that they carry the new game's id.
    Task upload = uploadPictures(m_screen.readPicList(gameId()));
    co_await upload;
}

bool PictureUpload::gameCreated(const std::string& answer, bool error)
{
    if (error) {
        qCWarning(lcCreation) << "The game was not created:" << answer.c_str();
        m_callOk = false;
        return false;
    }
    const std::optional<Game> made = tryFromJson<Game>(answer);
    if (!made) {
        m_callOk = false;
        return false;
    }
    // The server's record replaces the local one, and from here gameId() returns the real id. The
    // team flag is derived again from the count: 0 teams gives false, 3 gives true.
    m_session.game = *made;
    m_session.game->team = m_session.game->team_count > 0;
    m_callOk = true;
    return true;
}

bool PictureUpload::gameJoined(const std::string& answer, bool error)
{
    if (error) {
        qCCritical(lcCreation) << "The game was not joined:" << answer.c_str();
        m_callOk = false;
        return false;
    }
    const std::optional<PlayerData> player = tryFromJson<PlayerData>(answer);
    if (!player) {
        m_callOk = false;
        return false;
    }
    // The seat first: the card back may call back at once, and the upload names this player.
    m_session.pd = *player;
    // A failed save is only logged: the server has granted the seat and the session already holds
    // it.
    try {
        m_playerData.savePlayerData(*player);
    } catch (const StoreError& failure) {
        qCWarning(lcCreation) << "The seat was not kept:" << failure.what();
    }
    m_session.isCreator = true;
    m_session.selectedCardBack = m_session.game ? m_session.game->card_style : 0;
    m_callOk = true;
    return true;
}

bool PictureUpload::doneLoadingCardBack()
{
    qCDebug(lcCreation) << "card back loaded";
    return true;
}

Task PictureUpload::createWatchedGame(std::vector<Picture> pictures)
{
    if (gameCreatedOnServer()) {
        // A creator back at a game he watches adds to it; he has no seat there.
        if (m_session.pd && m_session.pd->game != gameId())
            m_session.pd.reset();
        Task upload = uploadPictures(std::move(pictures));
        co_await upload;
        co_return;
    }
    // The stamp has to come before the next line, which copies the game into the request.
    stampCreator();
    GameAndPictures both {.game = *m_session.game, .pictures = std::move(pictures)};
    Task create = m_games.createGameWithPictures(
        std::move(both), [this](const std::string& a, bool e) { return CreateGameAndSaveImagesComplete(a, e); },
        &m_panels.connectionWarning);
    try {
        co_await create;
    } catch (...) {
        // The completion call has said what went wrong.
    }
}

Task PictureUpload::uploadPictures(std::vector<Picture> pictures)
{
    // The last step of each path except the watcher's new game, whose pictures travel with the
    // creation request. SaveImagesComplete() then decides where the player goes.
    Task upload = m_pictures.addPictures2(
        std::move(pictures), [this](const std::string& a, bool e) { return SaveImagesComplete(a, e); },
        &m_panels.connectionWarning);
    co_await upload;
}

bool PictureUpload::SaveImagesComplete(const std::string& answer, bool error)
{
    m_panels.pleaseWait.close();
    // On success m_running stays set, so start() does nothing while the match is being entered.
    if (!error) {
        m_screen.enterMatch();
        return false;
    }
    m_running = false;
    // This answer is a question rather than a failure: the confirm panel asks whether to go on
    // without pictures. m_running is already cleared, so Next can be pressed again instead.
    if (answer == "confirmZero") {
        m_panels.confirm.show();
        return false;
    }
    qCWarning(lcCreation) << "The pictures were not uploaded:" << answer.c_str();
    // A creator stays here and can retry; another player is sent to the main screen.
    if (m_session.isCreator)
        failNext(tr("The pictures could not be uploaded. Please try again."));
    else
        m_screen.gotoMain();
    return false;
}

bool PictureUpload::CreateGameAndSaveImagesComplete(const std::string& answer, bool error)
{
    m_panels.pleaseWait.close();
    if (error) {
        m_running = false;
        if (answer == "confirmZero") {
            m_panels.confirm.show();
            return false;
        }
        qCWarning(lcCreation) << "The game was not created:" << answer.c_str();
        failNext(tr("The game could not be created. Please try again."));
        return false;
    }
    const std::optional<Game> made = tryFromJson<Game>(answer);
    // An answer that cannot be read is treated like a refusal, and the session's game stays as it
    // was.
    if (!made) {
        failNext(tr("The game could not be created. Please try again."));
        return false;
    }
    m_session.game = *made;
    m_session.game->team = m_session.game->team_count > 0;
    m_session.isCreator = true;
    m_session.selectedCardBack = m_session.game->card_style;
    // The game exists on the server by now, so failing to keep its settings does not stop the way
    // into the match.
    try {
        m_prevGame.saveGameData(*m_session.game);
    } catch (const StoreError& failure) {
        qCWarning(lcCreation) << "The game's settings were not kept:" << failure.what();
    }
    m_screen.enterMatch();
    return false;
}

} // namespace vellomar
