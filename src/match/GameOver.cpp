/*
 * Detects the end of a match, records its result, and takes the player on to the standings, the
 * revealed table, the start scene or a copy of the same game. checkForGameOver acts on a finished
 * grid once, guarded by `gameIsOver`. Leaving and repeating are coroutines that share gameLeft as
 * the answer handler of leaveGame, and it clears the session's game id on success. The flags
 * `m_leaving`, `m_repeating` and `m_cardsRevealed` keep a second press from starting the same step
 * again.
 */
#include "match/GameOver.h"

#include "PersistentData/Statistics.h"
#include "UtilsClasses/SceneNames.h"
#include "UtilsClasses/Tiltable.h"
#include "UtilsClasses/Utils.h"
#include "com/AccountCom.h"
#include "com/GameCom.h"
#include "match/Log.h"
#include "match/PairSettlement.h"
#include "match/Table.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardStage.h"
#include "presentation/cards/FlipScript.h"
#include "presentation/cards/RevealCard.h"
#include "session/Session.h"

#include <QUrl>

#include <algorithm>

namespace vellomar {

GameOver::GameOver(Scene& scene, Services services)
    : Component(scene)
    , m_session(services.session)
    , m_games(services.games)
    , m_players(services.players)
    , m_state(services.state)
    , m_table(services.table)
    , m_settlement(services.settlement)
{
    for (Widget* hidden : std::initializer_list<Widget*> {&m_quitGameButton, &m_restartGameButton, &m_cardsButton,
             &m_cards2Button, &m_confirmLeave, &m_captionPanel})
        hidden->setVisible(false);
    m_confirmLeave.setTag(QStringLiteral("PopupPanel2")); // the theme restyles it by its tag
    // The table's banner and buttons show until a revealed card is up close or the player leaves.
    m_turnWidget.show();
    m_buttons.show();
    m_quitGameButton.onClick([this] { confirmExit(); });
    m_restartGameButton.onClick([this] { repeatSameGame(); });
    // The standings' table button lays the finished table face up, in either orientation: the
    // found pairs have left it, so there would be nothing to look at.
    m_cardsButton.onClick([this] { revealCards(); });
    m_cards2Button.onClick([this] { revealCards(); });
}

void GameOver::checkForGameOver()
{
    // The empty grid must be excluded here: the search below finds no unmatched card in it and
    // would take it for a finished match.
    if (!m_session.grid || m_session.grid->grid.empty() || m_state.gameIsOver || !m_session.game)
        return;
    // A player on the way out has left the match before its end: an answer that comes in the
    // meantime shows no end and records nothing.
    if (m_leaving)
        return;
    if (!m_state.readyToPlay && !m_cardsRevealed)
        return;
    if (std::ranges::any_of(m_session.grid->grid, [](const CardData& cd) { return !cd.match_found; }))
        return;
    // With no callback to ask, portrait is assumed. Portrait brings the standings after a pause;
    // landscape lays out the cards at once.
    const bool portrait = !m_screen.portrait || m_screen.portrait();
    if (portrait)
        run(showStandings());
    else
        revealCards();
    m_state.gameIsOver = true;
    if (m_screen.banner)
        m_screen.banner(tr("Game Over"));
    m_session.game->active = 0;
    if (m_screen.rosterGameOver)
        m_screen.rosterGameOver();
    m_state.readyToPlay = false;
    // Must be settled before recordMatch, which stores it with the game.
    m_state.stats.didWin = didWin();
    // The sounds are for a `watcherID` of 0 only.
    if (m_state.watcherID == 0) {
        if (m_state.stats.didWin && m_screen.winnerSound)
            m_screen.winnerSound();
        else if (!m_state.stats.didWin && m_screen.loserSound)
            m_screen.loserSound();
    }
    recordMatch();
}

void GameOver::recordMatch()
{
    // The id is kept in the session, not in this object, so another GameOver over the same session
    // does not count the game twice.
    if (m_session.recordedGame == m_session.game->id)
        return;
    m_session.recordedGame = m_session.game->id;
    // Stays 0 when the player is not in the list.
    int points = 0;
    if (m_session.pd && m_session.pld)
        for (const PlayerData& player : m_session.pld->players)
            if (player.id == m_session.pd->id)
                points = player.score;
    const DateTime now = m_screen.now ? m_screen.now() : DateTime {};
    if (!m_session.userStats)
        m_session.userStats = newUserStats(now);
    const MatchStats& s = m_state.stats;
    addGame(*m_session.userStats, *m_session.game, s.captionsCorrect, s.turns, points, s.didWin, s.matchesMade,
        s.withFriends, s.pictureCount, s.matchesMadeWithCaption, now);
    if (m_screen.saveStats)
        m_screen.saveStats(*m_session.userStats);
    // Without a positive user id the result stays in the local statistics and nothing is sent.
    if (!m_players || !m_session.user || m_session.user->id <= 0)
        return;
    // Computed after addGame, so the match just finished is part of the sum.
    const int overall = score(*m_session.userStats, DateTime {}, now, 0);
    run(m_players->trackScore(
        m_session.user->id, overall,
        [](const std::string& answer, bool error) {
            // A refusal is only logged; the figures already added to `userStats` stay.
            if (error)
                qCWarning(lcMatch) << "The score was not recorded:" << answer.c_str();
            return true;
        },
        m_connectionWarning));
}

bool GameOver::didWin() const
{
    // Without a player of one's own there is nobody to compare, and the result counts as won.
    if (!m_session.pd)
        return true;
    const bool teams = m_session.game && m_session.game->team;
    // The local points serve only when the player is not in the list; otherwise the listed figure
    // replaces them.
    int own = m_state.stats.points;
    int best = 0;
    if (m_session.pld)
        for (const PlayerData& player : m_session.pld->players) {
            const int figure = teams ? player.team_score : player.score;
            best = std::max(best, figure);
            if (player.id == m_session.pd->id)
                own = figure;
        }
    // A tie for the top is a win: with scores 9, 9 and 7, both players with 9 win and the third
    // does not. As `best` starts at 0, a negative figure cannot win even if it is the highest. In
    // a team game the team scores are compared instead.
    return own >= best;
}

Task GameOver::showStandings()
{
    // Set before the wait, so the panel counts as up during the pause as well.
    m_state.isPanelUp = true;
    co_await wait(kStandingsAfter);
    if (m_screen.showRoster)
        m_screen.showRoster();
    // Repeating is offered only to the creator of the game, and only with that setting on. The
    // same condition picks one of the two table buttons, so they do not show together.
    const bool repeatLayout = m_session.settingsUser && m_session.settingsUser->repeatGame && m_session.isCreator;
    m_restartGameButton.setVisible(repeatLayout);
    m_cards2Button.setVisible(repeatLayout);
    m_cardsButton.setVisible(!repeatLayout);
    // The quit button shows in both layouts: a way out is always at hand.
    m_quitGameButton.setVisible(true);
}

void GameOver::revealCards()
{
    if (m_cardsRevealed || !m_session.grid)
        return;
    m_cardsRevealed = true;
    // The table is emptied and rebuilt from the grid data, which still lists the pairs that were
    // found.
    m_table.clearCards();
    const float depth = m_table.closeUpDepthNow();
    for (const CardData& cd : m_session.grid->grid) {
        Card* card = m_table.createAndAddCard(cd, m_table.usesPictures(), false);
        if (!card)
            continue;
        // Inactive until it is turned, has its reveal and is registered with the table.
        card->setActive(false);
        // The half turn and the `flipped` flag must change together, or the card's state would
        // contradict the side it shows.
        card->transform().setEulerAngles({0, 180, 0});
        card->flipped = true;
        auto& reveal = scene().add<RevealCard>(m_session, *card);
        reveal.ppScript = m_table.screen();
        reveal.init(depth, &m_captionPanel, &m_buttons, &m_captionText,
            m_settlement.correctCaptions().value(PairSettlement::captionKey(cd)));
        m_table.setReveal(card, &reveal);
        card->setActive(true);
    }
    if (m_screen.hideRoster)
        m_screen.hideRoster();
}

void GameOver::confirmExit()
{
    // A finished match is left without a question; a running one asks first.
    if (m_state.gameIsOver) {
        logEvent("Complete Tutorial");
        gotoMain();
        return;
    }
    m_state.isPanelUp = true;
    m_confirmLeave.show();
}

void GameOver::closeConfirmExit()
{
    m_confirmLeave.close();
    m_state.isPanelUp = false;
}

void GameOver::confirmLeaveEarly()
{
    logEvent("Schedule");
}

void GameOver::gotoMain()
{
    m_confirmLeave.close();
    // When friend requests are offered, leaving waits until the offer calls back.
    if (m_screen.offerFriendRequests)
        m_screen.offerFriendRequests([this] { runGoToMain(); });
    else
        runGoToMain();
}

void GameOver::runGoToMain()
{
    if (m_leaving)
        return;
    // Set before the coroutine starts, so a second press returns at once and checkForGameOver
    // ignores answers that arrive on the way out.
    m_leaving = true;
    run(leaveAndGo());
}

void GameOver::playLeave()
{
    m_turnWidget.close();
    m_buttons.close();
    if (m_screen.fireLeave)
        m_screen.fireLeave();
    // leaveAndGo comes here twice for a finished match, and the flag lets the signal out only
    // once.
    if (!m_leavingShown) {
        m_leavingShown = true;
        emit leavingChanged();
    }
}

Task GameOver::leaveAndGo()
{
    // After a finished match the farewell starts at once and covers the request; a match left
    // early shows it only after the request.
    if (m_state.gameIsOver)
        playLeave();
    if (m_session.pd && m_session.game) {
        Task leave = m_games.leaveGame(
            m_session.game->id, m_session.pd->id,
            [this](const std::string& answer, bool error) { return gameLeft(answer, error); }, m_connectionWarning);
        co_await leave;
    }
    playLeave();
    co_await wait(kLeaveAnimation);
    Task go = Utils::goToScene(engine(), QString(SceneNames::StartScreen));
    co_await go;
}

bool GameOver::gameLeft(const std::string& answer, bool error)
{
    // Returns before touching the session, so a refused leave keeps the game's id.
    if (error) {
        qCWarning(lcMatch) << "Leaving the game was refused:" << answer.c_str();
        return false;
    }
    // Tells repeat that this game has been left, so a second attempt goes straight to copying.
    m_leftFinished = true;
    if (m_screen.clearPlayerData)
        m_screen.clearPlayerData();
    if (m_session.game) {
        m_session.game->active = 0;
        m_session.game->id = 0;
    }
    return true;
}

void GameOver::repeatSameGame()
{
    if (!m_session.game || m_repeating)
        return;
    m_repeating = true;
    if (m_screen.hideRoster)
        m_screen.hideRoster();
    // The finished game is kept as it was: leaving it clears the session's id, and a copy that
    // failed is asked for again of the same game.
    if (!m_finished)
        m_finished = *m_session.game;
    run(repeat(*m_finished));
}

Task GameOver::repeat(Game finished)
{
    // Skipped when an earlier attempt left the game but failed to copy it.
    if (m_session.pd && !m_leftFinished) {
        Task leave = m_games.leaveGame(
            finished.id, m_session.pd->id,
            [this](const std::string& answer, bool error) { return gameLeft(answer, error); }, m_connectionWarning);
        co_await leave;
    }
    // With no grid, checkForGameOver and revealCards return early while the copy is being made.
    m_session.grid.reset();
    std::optional<Game> copy;
    Task copying = m_games.restartCopy(
        finished,
        [&copy](const std::string& answer, bool error) {
            if (error) {
                qCWarning(lcMatch) << "The game could not be copied:" << answer.c_str();
                return false;
            }
            // An answer that cannot be parsed counts as a failure, just like a refusal.
            copy = tryFromJson<Game>(answer);
            return copy.has_value();
        },
        m_connectionWarning);
    try {
        // Success is judged by `copy` alone, so an exception and a refusal lead to the same branch
        // below.
        co_await copying;
    } catch (...) { // logged by the request frame
    }
    if (!copy) {
        // The player may ask again from the standings; nothing is asked again here.
        m_repeating = false;
        if (m_screen.showRoster)
            m_screen.showRoster();
        if (m_screen.tell)
            m_screen.tell(tr("The game could not be repeated. Please try again."));
        co_return;
    }
    // A speed of 0 is replaced by 4 before the copy enters the session, so the reloaded scene does
    // not see the 0.
    if (copy->game_speed == 0)
        copy->game_speed = 4;
    m_session.game = *copy;
    // The old seat belonged to the finished game and must not carry over to the copy.
    m_session.pd.reset();
    if (copy->include_creator) {
        // The new waiting room needs the seat: the scene reloads once the join has answered.
        Task join = m_games.joinGame(
            copy->id,
            [this](const std::string& answer, bool error) {
                if (error) {
                    qCWarning(lcMatch) << "Joining the copy was refused:" << answer.c_str();
                    return false;
                }
                if (const auto seat = tryFromJson<PlayerData>(answer))
                    m_session.pd = *seat;
                return true;
            },
            m_connectionWarning);
        // If the join fails, `pd` stays empty and the reload still follows.
        try {
            co_await join;
        } catch (...) { // logged by the request frame
        }
    }
    // `m_repeating` is still set, so further presses during this wait are ignored.
    co_await wait(kReloadAfterCopy);
    Task reload = Utils::goToScene(engine(), Tiltable::sceneWithTilt(QString(SceneNames::Match)));
    co_await reload;
}

} // namespace vellomar
