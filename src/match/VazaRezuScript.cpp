#include "match/VazaRezuScript.h"

#include "PersistentData/Clock.h"
#include "UtilsClasses/PopupBox.h"
#include "UtilsClasses/SceneNames.h"
#include "UtilsClasses/Utils.h"
#include "com/FriendCom.h"
#include "com/GameCom.h"
#include "com/PictureCom.h"
#include "com/RequestFrame.h"
#include "engine/Engine.h"
#include "match/Log.h"
#include "match/PlayerList/FriendCandidates.h"
#include "match/PlayerList/KickPlayer.h"
#include "match/PlayerList/Messages.h"
#include "match/PlayerList/RejoinGame.h"
#include "match/SmsInvites.h"
#include "platform/ScreenSleep.h"
#include "presentation/audio/GameSounds.h"
#include "presentation/audio/UISounds.h"
#include "presentation/cards/Card.h"
#include "session/Session.h"

#include <algorithm>

namespace vellomar {

namespace {
constexpr Seconds kRosterPanelAfter = 0.5s;
constexpr Seconds kPanelSettles = 1s;
constexpr Seconds kRosterRedraw = 5s;

/// Who created the game is read from the game itself, unless the user came in as a joiner; the
/// screen's collaborators are made knowing it.
Session& decideCreator(Session& session)
{
    if (!session.isJoiner && session.game && session.user)
        session.isCreator = session.game->creator == session.user->id;
    return session;
}
} // namespace

VazaRezuScript::VazaRezuScript(Scene& scene, Services services)
    : Component(scene)
    , m_session(decideCreator(services.session))
    , m_games(services.games)
    , m_pictures(services.pictures)
    , m_loader(services.loader)
    , m_stage(&services.art)
    , m_roster(services.session)
    , m_table(&scene.add<Table>(services.session, m_stage, services.art, this, services.saveAdImage))
    , m_waitingRoom(&scene.add<WaitingRoom>(services.session, services.games, services.loader))
    , m_cardFall(&scene.add<CardGameSimulation>(services.session, m_stage, services.art))
    , m_turnLoop(&scene.add<TurnLoop>(services.session, services.games, m_state, *m_table))
    , m_matchCaption(&scene.add<MatchCaption>(services.session, services.games))
    , m_popupBox(&scene.add<MatchPopupBox>())
    , m_settlement(
          &scene.add<PairSettlement>(services.session, m_state, *m_table, *m_turnLoop, *m_matchCaption, *m_popupBox))
    , m_sounds(services.sounds)
    , m_buttonSounds(services.buttonSounds)
    , m_screenSleep(services.screenSleep)
    , m_savePlayerData(services.savePlayerData)
{
    m_gameOver = &scene.add<GameOver>(
        GameOver::Services {services.session, services.games, services.players, m_state, *m_table, *m_settlement});
    wireTurns(services);
    goOnCounting();
    if (services.friends)
        readFriends(*services.friends);
    m_portrait = scene.name().contains(QStringLiteral("Portrait"), Qt::CaseInsensitive);
    m_loader.setMatchScreen(this, this, &m_connectionWarning);
    m_loader.lastMessageID = 0;
    m_newMessagesNum.setVisible(false);
    // The theme restyles these by their tags.
    m_playerListPanel.setTag(QStringLiteral("PopupPanel"));
    m_errorModal.setTag(QStringLiteral("PopupPanel2"));
    m_connectionWarning.setTag(QStringLiteral("ModalPanel"));
    m_playerTurnBox.setTag(QStringLiteral("PlayerTurn"));

    m_waitingRoom->setConnectionWarning(&m_connectionWarning);
    m_waitingRoom->setScreen({
        .showError = [this](const QString& message) { showError(message); },
        .showWarning = [this](const QString& message) { showWarning(message); },
        .hideRosterPanel = [this] { hidePlayerList(); },
        .closeModal = [this] { m_errorModal.close(); },
        .rosterChanged = [this] { m_roster.refresh(); },
        .gameStarting =
            [this] {
                if (m_screenSleep)
                    m_screenSleep->setNeverSleep(true);
            },
        .gameReady =
            [this](bool myTurn) {
                m_roster.waitingForStart = false;
                m_roster.refresh();
                // The player who begins may tap as soon as the table is dealt.
                m_state.preventCardClick = !myTurn;
                m_state.isMyTurn = myTurn;
                newCardGame();
            },
    });
    m_roster.teamClicked = [this](int team) { joinTeam(team); };
    m_roster.alert = [this] {
        if (m_sounds)
            m_sounds->playSoundAlert();
    };
    if (services.now)
        m_roster.clock = [now = services.now] { return toQDateTime(now()); };
    m_roster.playerClicked = [this](const PlayerData& player) {
        qCInfo(lcMatch) << "Player clicked:" << toJson(player).c_str();
        playerClicked(player);
    };

    askFirstRoster();
}

void VazaRezuScript::askFirstRoster()
{
    // The first roster, with the screen's own callback. The request runs on the loader, which
    // outlives this screen: an answer that comes after the screen has gone is the loader's alone.
    const int gameId = m_gameId;
    m_loader.getPlayersFromServer([this, self = QPointer(this), &loader = m_loader, gameId](
                                      const std::string& answer, bool error, std::int64_t status) {
        const auto roster = error ? std::nullopt : tryFromJson<PlayerListData>(answer);
        if (!self) {
            if (roster)
                loader.takeAnswer(gameId, *roster);
            return true;
        }
        if (!roster) {
            // Only a refusal is the server's word on the seat. A fault of the server or of a
            // gateway, and an answer that does not read, are waited out and asked again.
            if (isRefusal(error, status)) {
                qCInfo(lcMatch) << "Get players error occurred";
                m_loader.leaveAfterError();
            } else {
                qCInfo(lcMatch) << "The first roster did not come; asking again:" << answer.c_str();
                invoke("firstRosterAgain", kFailDelay, [this] { askFirstRoster(); });
            }
            return true;
        }
        if (m_loader.takeAnswer(gameId, *roster)) {
            m_roster.refresh();
            m_firstRoster = roster->players;
            offerRejoinUnlessSeated();
        }
        return true;
    });
}

void VazaRezuScript::setPeople(People people)
{
    m_people = people;
    if (m_people.chat)
        m_people.chat->setConnectionWarning(&m_connectionWarning);
    if (m_people.rejoin)
        m_people.rejoin->setConnectionWarning(&m_connectionWarning);
    if (m_people.kickPlayer)
        m_people.kickPlayer->onRefused = [this](const QString& message) { tellPlayer(message); };
    if (m_people.friendCandidates)
        m_people.friendCandidates->setConnectionWarning(&m_connectionWarning);
    if (m_people.sms)
        m_waitingRoom->inviteToGameButton()->onClick([this] { m_people.sms->sendMessage(); });
    offerRejoinUnlessSeated();
}

void VazaRezuScript::offerRejoinUnlessSeated()
{
    // The first roster may answer before the panels are handed in.
    if (m_rejoinChecked || !m_people.rejoin || !m_firstRoster)
        return;
    m_rejoinChecked = true;
    if (!RejoinGame::isSeatedOrWatching(m_session, *m_firstRoster))
        m_people.rejoin->setUp();
}

VazaRezuScript::~VazaRezuScript() = default;

QObject* VazaRezuScript::buttonSounds() const
{
    return m_buttonSounds.data();
}

void VazaRezuScript::onStart()
{
    if (m_session.game)
        m_gameName.setText(QString::fromStdString(m_session.game->name));
    m_playerTurn.setText(tr("Waiting to Start"));
    if (m_session.game && m_session.isCreator && m_session.game->card_style != 0)
        m_session.selectedCardBack = m_session.game->card_style;
    else
        m_session.selectedCardBack = 0;
    m_table->setupCamera(m_portrait);
    m_state.cards.flipAnimation = m_session.game ? m_session.game->card_flip : 0;
    watchAsCreator();
    run(showRosterPanelSoon());
    // Without a seat of one's own no roster is asked for: the prompt comes at once.
    if (!rosterAsker(m_session)) {
        m_firstRoster.emplace();
        offerRejoinUnlessSeated();
    }
    if (m_people.chat)
        m_people.chat->ptd()->getPlayersFromServer();
    // The roster redraws from the poll's last answer, before and after the start.
    invokeRepeating("rosterRedraw", kRosterRedraw, kRosterRedraw, [this] { m_roster.refresh(); });
}

void VazaRezuScript::onUpdate()
{
    // A count the table does not know yet is tried again every frame.
    if (!m_table->cameraIsSet())
        m_table->setupCamera(m_portrait);
    m_roster.step(static_cast<float>(deltaTime().count()));
    if (engine().input().backKeyDown())
        onBackKey();
}

void VazaRezuScript::onBackKey()
{
    // The back key closes the chat's dialog in front, the way its own button does. A notice in
    // front of it takes the key itself (its OK), this frame too when it has just gone.
    if (!m_people.chat)
        return;
    for (const auto& component : scene().components())
        if (auto* popup = qobject_cast<PopupBox*>(component.get());
            popup && (popup->isDestroyed() || popup->dialog()->isVisible()))
            return;
    if (m_people.chat->ptd()->panel()->isVisible())
        closePlayerListDropdown();
    else if (m_people.chat->panel()->isVisible())
        hideMessagesScreen();
}

void VazaRezuScript::onDestroy()
{
    m_loader.clearMatchScreen();
    // Off the table, the screen sleeps after the system's timeout again.
    if (m_screenSleep)
        m_screenSleep->setNeverSleep(false);
    // Kept for a screen made anew over this game; a repeat or another game starts afresh.
    if (m_gameId > 0)
        m_session.matchCounters = MatchCounters {m_gameId, m_state.stats, m_settlement->correctCaptions()};
}

void VazaRezuScript::goOnCounting()
{
    m_gameId = m_session.game ? m_session.game->id : 0;
    const std::optional<MatchCounters>& counted = m_session.matchCounters;
    if (!counted || m_gameId <= 0 || counted->game != m_gameId)
        return;
    m_state.stats = counted->stats;
    m_settlement->setCorrectCaptions(counted->correctCaptions);
}

Task VazaRezuScript::showRosterPanelSoon()
{
    isPanelUp = true;
    co_await wait(kRosterPanelAfter);
    // A game found started meanwhile (a screen entered in a game under way) has put the waiting
    // room away: its roster must not come up over the table afterwards.
    if (m_waitingRoom->gameIsStarted()) {
        hidePlayerList();
        co_return;
    }
    // A notice that came first (a refused watch) stays on top: its OK brings the roster.
    if (m_errorModal.isVisible())
        co_return;
    showPlayerList();
}

void VazaRezuScript::togglePlayerList()
{
    if (m_playerListPanel.isVisible())
        hidePlayerList();
    else
        showPlayerList();
}

void VazaRezuScript::showPlayerList()
{
    isPanelUp = true;
    m_roster.refresh();
    m_playerListPanel.show();
    raiseChat();
}

void VazaRezuScript::raiseChat()
{
    // The recipient list opens over the chat that opened it.
    if (!m_people.chat)
        return;
    m_people.chat->panel()->raise(++m_frontOrder);
    m_people.chat->ptd()->panel()->raise(++m_frontOrder);
}

void VazaRezuScript::bringPanelsToFront()
{
    // Over the verdict's popup: a player reading the roster or the chat keeps reading.
    m_playerListPanel.raise(++m_frontOrder);
    raiseChat();
}

void VazaRezuScript::hidePlayerList()
{
    // The table opens again a moment later even when another panel had closed the roster.
    m_playerListPanel.close();
    invoke("panelDown", kPanelSettles, [this] {
        const bool chatShows = m_people.chat && m_people.chat->panel()->isVisible();
        if (!m_playerListPanel.isVisible() && !m_errorModal.isVisible() && !chatShows)
            isPanelUp = false;
    });
}

void VazaRezuScript::setErrorModalValues(const QString& message, bool error)
{
    m_playerListPanel.close();
    m_errorButton.setVisible(error);
    m_warningButtons.setVisible(!error);
    m_errorMessage.setText(message);
    m_errorModal.show();
}

void VazaRezuScript::hideError()
{
    m_errorModal.close();
    showPlayerList();
}

void VazaRezuScript::acceptWarning()
{
    // The warning covered the table: once it goes, the table opens again, also when the game
    // was already starting and the start is not sent twice.
    m_errorModal.close();
    hidePlayerList();
    m_waitingRoom->acceptWarning();
}

void VazaRezuScript::gotMessages(const std::vector<ChatMessageIn>& messages)
{
    if (messages.empty() || !m_people.chat)
        return;
    if (!m_people.chat->panel()->isVisible()) {
        m_newMessagesNum.setText(QStringLiteral("!"));
        m_newMessagesNum.setVisible(true);
    }
    m_people.chat->incomingMessages(messages);
}

void VazaRezuScript::playerClicked(const PlayerData& player)
{
    if (m_waitingRoom->gameIsStarted()) {
        hidePlayerList();
    } else if (m_session.isCreator && m_people.kickPlayer) {
        m_people.kickPlayer->init(player, &m_connectionWarning);
        m_people.kickPlayer->panel()->show();
        return;
    }
    Messages* chat = m_people.chat;
    if (!chat)
        return;
    if (chat->panel()->isVisible()) {
        chat->sendMessageToPlayer(player);
        return;
    }
    if (player.ai_player) {
        chat->clearRecipient();
        return;
    }
    chat->selectPlayer(player);
    showMessagesScreen();
}

void VazaRezuScript::joinTeam(int team)
{
    // A watcher has no player to put in a team.
    if (!m_session.pd || !m_session.game)
        return;
    run(m_games.joinTeam(
        *m_session.game, m_session.pd->id, team,
        [this](const std::string& answer, bool error) {
            if (error) {
                // Teams are fixed once the game has started, and a server fault changes nothing.
                qCInfo(lcMatch) << "Join team error:" << answer.c_str();
                tellPlayer(tr("Your team could not be changed."));
                return false;
            }
            m_roster.refresh();
            m_roster.stopPulsingTeams();
            return true;
        },
        [this] { teamIsFull(); }, &m_connectionWarning));
}

void VazaRezuScript::teamIsFull()
{
    tellPlayer(tr("That team is full. Choose another one."));
}

void VazaRezuScript::tellPlayer(const QString& message)
{
    PopupBox::show(scene(), message).dialog()->raise(++m_frontOrder);
}

void VazaRezuScript::toggleChatScreen()
{
    if (m_people.chat && m_people.chat->panel()->isVisible()) {
        hideMessagesScreen();
        return;
    }
    hidePlayerList();
    showMessagesScreen();
}

void VazaRezuScript::showMessagesScreen()
{
    if (!m_people.chat)
        return;
    isPanelUp = true;
    m_newMessagesNum.setVisible(false);
    m_people.chat->open();
}

void VazaRezuScript::hideMessagesScreen()
{
    if (!m_people.chat || !m_people.chat->panel()->isVisible())
        return;
    closePlayerListDropdown();
    m_people.chat->panel()->close();
    isPanelUp = m_playerListPanel.isVisible();
}

void VazaRezuScript::showPlayerListDropdown()
{
    if (!m_people.chat)
        return;
    m_people.chat->ptd()->panel()->raise(++m_frontOrder);
    m_people.chat->ptd()->toggle();
}

void VazaRezuScript::closePlayerListDropdown()
{
    if (m_people.chat)
        m_people.chat->ptd()->panel()->close();
}

void VazaRezuScript::gotoMain()
{
    m_gameOver->gotoMain();
}

void VazaRezuScript::leaveMatch()
{
    if (!m_state.readyToPlay) {
        gotoMain();
        return;
    }
    hidePlayerList();
    m_gameOver->confirmExit();
}

void VazaRezuScript::newCardGame()
{
    m_table->clearCards();
    if (!m_session.game)
        return;
    // A creator who only watches has no back of its own in the game: with no style chosen, the
    // back comes from the watcher's link before the deal.
    const bool watching = m_session.isCreator && !m_session.game->include_creator;
    if (watching && m_session.game->card_style == 0) {
        PlayerData watcher;
        watcher.card_back_url = m_state.watcherCardBackURL;
        watcher.game = m_session.game->id;
        run(m_pictures.loadCardBack(
            watcher,
            [this] {
                loadPicturesAndDeal();
                return true;
            },
            &m_connectionWarning));
        return;
    }
    loadPicturesAndDeal();
}

void VazaRezuScript::loadPicturesAndDeal()
{
    if (!m_session.game->pics_required) {
        loadCardGrid(false);
        return;
    }
    if (m_picturesLoaded) {
        loadCardGrid(true);
        return;
    }
    const bool asWatcher = m_session.isCreator && !m_session.game->include_creator;
    run(m_games.getPictures(
        *m_session.game, asWatcher,
        [this](const std::string& answer, bool error) {
            const auto links = error ? std::nullopt : tryFromJson<PictureLinkList>(answer);
            if (!links) {
                qCInfo(lcMatch) << "Get pictures error:" << answer.c_str();
                loadCardGrid(false);
                return true;
            }
            run(m_pictures.loadPictures(
                *links,
                [this](const std::map<int, QImage>& pictures, const std::map<int, std::string>& captions) {
                    m_loadedPictures = pictures;
                    m_pictureCaptions = captions;
                    m_picturesLoaded = true;
                    m_table->setPictures(pictures);
                    m_matchCaption->setPictureCaptions(captions);
                    loadCardGrid(true);
                    return true;
                },
                *this, &m_connectionWarning));
            return true;
        },
        &m_connectionWarning));
}

void VazaRezuScript::loadCardGrid(bool usePics)
{
    m_cardFall->stop();
    // Whatever the demo left open belongs to no turn: the first mover must be able to tap.
    m_state.clearOpenCards();
    m_state.cards.isCardClicked = false;
    m_state.currentTurn = m_session.game ? m_session.game->current_turn : 0;
    m_state.currentCardSelection = 1;
    qCInfo(lcMatch) << "LoadCardGrid, currentTurn:" << m_state.currentTurn;
    m_table->run(m_table->layCardsDown(usePics));
}

void VazaRezuScript::wireTurns(const Services& services)
{
    m_table->onDealt = [this] { m_turnLoop->dealt(); };

    m_turnLoop->setConnectionWarning(&m_connectionWarning);
    m_matchCaption->setConnectionWarning(&m_connectionWarning);
    m_gameOver->setConnectionWarning(&m_connectionWarning);
    m_turnLoop->setScreen({
        .banner = [this](const QString& text) { setBanner(text); },
        .yourTurnSound =
            [this] {
                if (m_sounds)
                    m_sounds->playSoundYourTurn();
            },
        .newTurn =
            [this] {
                m_settlement->cancel();
                if (!m_playerListPanel.isVisible() && !m_errorModal.isVisible()
                    && !m_gameOver->confirmLeave()->isVisible()
                    && !(m_people.chat && m_people.chat->panel()->isVisible()))
                    isPanelUp = false;
            },
        .checkForGameOver = [this] { m_gameOver->checkForGameOver(); },
        .leave = [this] { m_gameOver->gotoMain(); },
        .chatVisible = [this] { return m_people.chat && m_people.chat->panel()->isVisible(); },
        .hideChat = [this] { hideMessagesScreen(); },
        .rosterChanged = [this] { m_roster.refreshPlayersFromReconcile(); },
        .gameIsStarted = [this] { return m_waitingRoom->gameIsStarted(); },
        .quit = services.quit,
    });
    m_settlement->setScreen({
        .banner = [this](const QString& text) { setBanner(text); },
        .checkForGameOver = [this] { m_gameOver->checkForGameOver(); },
        .guessCorrectSound =
            [this] {
                if (m_sounds)
                    m_sounds->playSoundGuessCorrect();
            },
        .guessIncorrectSound =
            [this] {
                if (m_sounds)
                    m_sounds->playSoundGuessIncorrect();
            },
        .bringPanelsToFront = [this] { bringPanelsToFront(); },
        .picture = [this](int id) { return m_table->pictureKey(id); },
        .picturesLoaded = [this] { return m_picturesLoaded; },
        .portrait = [this] { return m_portrait; },
    });
    m_gameOver->setScreen({
        .banner = [this](const QString& text) { setBanner(text); },
        .winnerSound =
            [this] {
                if (m_sounds)
                    m_sounds->playSoundGameWinner();
            },
        .loserSound =
            [this] {
                if (m_sounds)
                    m_sounds->playSoundGameLoser();
            },
        .showRoster = [this] { showPlayerList(); },
        .hideRoster = [this] { hidePlayerList(); },
        .rosterGameOver =
            [this] {
                m_roster.gameIsOver = true;
                m_roster.refreshPlayersFromReconcile();
            },
        .fireLeave = [this] { m_playerListPanel.close(); },
        .tell = [this](const QString& message) { tellPlayer(message); },
        .portrait = [this] { return m_portrait; },
        .saveStats = services.saveStats,
        .clearPlayerData = services.clearPlayerData,
        .now = services.now,
        .offerFriendRequests =
            [this](std::function<void()> leave) {
                // Without candidates (none read, or the list failed) the player leaves at once.
                if (!m_people.friendCandidates) {
                    leave();
                    return;
                }
                // The standings may have been brought over a verdict: the question goes above them.
                m_frontOrder = std::max(m_frontOrder, m_playerListPanel.stackOrder());
                m_people.friendCandidates->inviteToFriends()->raise(++m_frontOrder);
                m_people.friendCandidates->offer(std::move(leave));
            },
    });
}

void VazaRezuScript::readFriends(FriendCom& friends)
{
    if (!m_session.user)
        return;
    run(friends.getFriends(
        m_session.user->id,
        [this](const std::string& answer, bool error) {
            const auto list = error ? std::nullopt : tryFromJson<FriendListData>("{\"friends\":" + answer + "}");
            if (!list) {
                qCInfo(lcMatch) << "Get players error occurred";
                return !error;
            }
            auto known = list->friends;
            std::ranges::sort(known, {}, &Friend::login_name);
            m_state.friendList = std::move(known);
            return true;
        },
        &m_connectionWarning));
}

void VazaRezuScript::watchAsCreator()
{
    if (!m_session.game || !m_session.user || !m_session.isCreator || m_session.game->include_creator)
        return;
    run(m_games.watch(
        *m_session.game, m_session.user->id,
        [this](const std::string& answer, bool error) {
            const auto watcher = error ? std::nullopt : tryFromJson<WatcherData>(answer);
            if (!watcher) {
                qCWarning(lcMatch) << "Watching was refused:" << answer.c_str();
                // The creator would otherwise look at a table that never moves.
                showError(tr("You could not watch this game. Leave it from the player list and try again."));
                return !error;
            }
            qCInfo(lcMatch) << "Watcher data:" << answer.c_str();
            // The watcher's id goes with every turn read; its card-back link with the invitations.
            m_state.watcherID = watcher->id;
            m_state.watcherCardBackURL = watcher->url;
            if (m_people.sms)
                m_people.sms->setWatcherCardBackURL(QString::fromStdString(watcher->url));
            // A watcher sent out of the match (or whose window closed) has no seat to be offered
            // again: the player file names the watched game for the main screen's offer, with no
            // seat's id (the server gives the same watcher again).
            if (m_savePlayerData && m_session.game && m_session.user)
                m_savePlayerData(PlayerData {
                    .user = m_session.user->id, .game = m_session.game->id, .name = m_session.user->login_name});
            return true;
        },
        &m_connectionWarning));
}

bool VazaRezuScript::canClickCard()
{
    return m_turnLoop->canClickCard();
}

void VazaRezuScript::flipCardCall(Card& card)
{
    m_turnLoop->flipCardCall(card);
}

void VazaRezuScript::cardClicked(const QString&)
{
    m_turnLoop->cardClicked();
}

void VazaRezuScript::firstCardShown()
{
    m_turnLoop->firstCardShown();
}

void VazaRezuScript::compareCards()
{
    m_settlement->compareCards();
}

Task VazaRezuScript::waitForCardToTurn()
{
    return m_turnLoop->waitForCardToTurn();
}

void VazaRezuScript::touch(qreal x, qreal y, qreal width, qreal height)
{
    m_stage.setViewport(QSize(qRound(width), qRound(height)));
    m_turnLoop->touch(QPointF(x, y), QSizeF(width, height));
}

} // namespace vellomar
