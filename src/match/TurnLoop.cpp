#include "match/TurnLoop.h"

#include "com/GameCom.h"
#include "com/RequestFrame.h"
#include "match/Log.h"
#include "match/Table.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CloseCard.h"
#include "presentation/cards/OpenCard.h"
#include "presentation/cards/RevealCard.h"
#include "session/Session.h"

#include <algorithm>

namespace vellomar {

namespace {

/// The turn answer names its suits; the grid record reads them as numbers.
std::string suitsAsNumbers(std::string text)
{
    static constexpr std::pair<std::string_view, std::string_view> kSuits[] {
        {"\"HEART\"", "1"}, {"\"CLUB\"", "2"}, {"\"DIAMOND\"", "3"}, {"\"SPADE\"", "4"}, {"\"NONE\"", "0"}};
    for (const auto& [name, number] : kSuits)
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + number.size()))
            text.replace(at, name.size(), number);
    return text;
}

bool isEmptyAnswer(const std::string& answer)
{
    const auto first = answer.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return true;
    const auto last = answer.find_last_not_of(" \t\r\n");
    return answer.compare(first, last - first + 1, "\"\"") == 0;
}

} // namespace

TurnLoop::TurnLoop(Scene& scene, Session& session, GameCom& games, MatchState& state, Table& table)
    : Component(scene)
    , m_session(session)
    , m_games(games)
    , m_state(state)
    , m_table(table)
{
}

bool TurnLoop::canClickCard() const
{
    return m_state.readyToPlay && !m_state.preventCardClick && !m_state.isCardFlipping && !m_state.isPanelUp
        && !m_state.isGameNamePanelUp && m_state.isMyTurn && !m_state.cards.cardTransforming
        && m_state.openCardCount < 2;
}

void TurnLoop::onUpdate()
{
    if (!m_session.game || m_state.skipUpdateBool)
        return;
    checkForTouch();
    if (!m_state.readyToPlay)
        return;
    // A reconciliation asked for while a card moved runs once the card is back in its place.
    if (m_reconcilePending && !m_reconciling && !m_state.cards.isCardClicked) {
        reconcileTurn();
        if (m_state.skipUpdateBool)
            return;
    }
    if (m_session.pd && m_state.isMyTurn)
        ownTurnFrame();
    else
        otherTurnFrame();
}

void TurnLoop::ownTurnFrame()
{
    m_waitForMyTurnTotal = 0;
    if (m_session.game->player_turn_time == 0) {
        watchOwnTurn();
        return;
    }
    if (m_state.cards.stopPlayerTimeout || isRotatingFirstCard())
        return;
    m_timeLeft -= static_cast<float>(deltaTime().count());
    if (!m_state.cards.secondCard) {
        const int seconds = static_cast<int>(m_timeLeft);
        if (seconds != m_tmpTimeLeft) {
            m_tmpTimeLeft = seconds;
            if (m_screen.banner)
                m_screen.banner(tr("Your Turn %1").arg(seconds + 1));
        }
    }
    if (m_timeLeft < 0.01F)
        playerTimedOut(true);
}

void TurnLoop::otherTurnFrame()
{
    m_waitForCardToTurnDelay -= deltaTime();
    if (m_waitForCardToTurnDelay < 0s && !m_checkingForCardToTurn) {
        m_checkingForCardToTurn = true;
        if (m_session.game->id > 0) {
            const int turn = m_state.currentTurn;
            run(m_games.waitForCardToTurn(
                *m_session.game, turn, m_state.currentCardSelection, false,
                [this, turn](const std::string& answer, bool error) {
                    cardTurned(turn, answer, error);
                    return true;
                },
                [this, turn](bool) {
                    if (turn != m_state.currentTurn)
                        return;
                    m_checkingForCardToTurn = false;
                    playerTimedOut(false);
                },
                m_connectionWarning));
        }
        m_waitForCardToTurnDelay = kPollEvery;
        m_waitForMyTurnTotal += kPollEvery.count();
    }
    if (m_waitForMyTurnTotal > kIdleQuit) {
        qCInfo(lcMatch) << "No turn of this device for half an hour: quitting";
        m_waitForMyTurnTotal = 0;
        if (m_screen.quit)
            m_screen.quit();
    }
}

void TurnLoop::watchOwnTurn()
{
    // Without a timer nothing here would end a turn that the server has passed (it stopped
    // hearing this device for a while): the server is asked now and then for the turn's next card,
    // and its word that the card will never come ends the turn here as well.
    m_waitForCardToTurnDelay -= deltaTime();
    if (m_waitForCardToTurnDelay >= 0s || m_checkingForCardToTurn || m_session.game->id <= 0)
        return;
    m_waitForCardToTurnDelay = kOwnTurnWatch;
    m_checkingForCardToTurn = true;
    const int turn = m_state.currentTurn;
    run(m_games.waitForCardToTurn(
        *m_session.game, turn, m_state.currentCardSelection, false,
        [this, turn](const std::string&, bool) {
            // A card of this turn is this device's own: the taps show it already.
            if (turn == m_state.currentTurn)
                m_checkingForCardToTurn = false;
            return true;
        },
        [this, turn](bool) {
            if (turn != m_state.currentTurn)
                return;
            m_checkingForCardToTurn = false;
            // A card on its way decides the turn by itself.
            if (!m_state.isMyTurn || m_state.cards.isCardClicked || m_state.cards.secondCard || m_state.isCardFlipping)
                return;
            qCInfo(lcMatch) << "The server passed this device's turn";
            playerTimedOut(false);
        },
        m_connectionWarning));
}

bool TurnLoop::isRotatingFirstCard()
{
    CardTurnState& cards = m_state.cards;
    if (cards.firstCard && !cards.firstCard->clicked)
        cards.firstCardClicked = false;
    return cards.firstCardClicked;
}

void TurnLoop::touch(QPointF point, QSizeF size)
{
    m_touches.push_back({point, size});
}

void TurnLoop::checkForTouch()
{
    std::vector<Touch> touches;
    touches.swap(m_touches);
    if (m_screen.chatVisible && m_screen.chatVisible())
        return;
    for (const Touch& t : touches) {
        Card* hit = m_table.cardAt(t.point, t.size);
        if (!hit)
            continue;
        RevealCard* reveal = m_table.revealOf(hit);
        if (!reveal) {
            if (OpenCard* open = m_table.openCardOf(hit)) {
                open->onMouseDown();
                return;
            }
        } else if (!m_state.isPanelUp && !m_state.isGameNamePanelUp) {
            reveal->onMouseDown();
            return;
        }
    }
}

void TurnLoop::flipCardCall(Card& card)
{
    if (!m_session.game)
        return;
    m_state.isCardFlipping = true;
    postFlip(&card, m_state.currentTurn, m_state.currentCardSelection, card.col, card.row);
}

void TurnLoop::postFlip(QPointer<Card> card, int turn, int selection, int col, int row)
{
    if (!m_session.game)
        return;
    run(m_games.flipCard(
        *m_session.game, turn, selection, col, row,
        [this, card, turn, selection, col, row](const std::string& answer, bool error, std::int64_t status) {
            // An answer of a turn that is over belongs to nobody.
            if (turn != m_state.currentTurn || m_state.gameIsOver)
                return true;
            // Only a refusal is the server's word on the flip. A fault of the server or of a
            // gateway, or an answer that does not read, may have taken nothing: the card shows
            // here, so the same flip goes again, which the server takes once however often it comes.
            if (error && !isRefusal(error, status)) {
                qCWarning(lcMatch) << "The flip did not reach the game; sending it again:" << answer.c_str();
                invoke("flipAgain", kReadAgain, [this, card, turn, selection, col, row] {
                    if (turn == m_state.currentTurn && !m_state.gameIsOver)
                        postFlip(card, turn, selection, col, row);
                });
                return true;
            }
            m_state.isCardFlipping = false;
            if (error) {
                qCWarning(lcMatch) << "The flip was refused:" << answer.c_str();
                // No other card until the table is the server's again: a tap meanwhile would be
                // this device's second card and the server's first.
                m_state.preventCardClick = true;
                m_refusedFlip = card;
                // A refused first card may be one that the server took already from this device
                // (a lost answer, a screen made anew): the turn then goes on with the second.
                if (selection == 1)
                    m_firstCardUnknown = true;
                reconcileTurn();
                return true;
            }
            // The first card taken: the cursor moves to the second, once. A second card's answer
            // after its pair was settled here leaves the cursor where the settlement put it.
            if (selection == 1 && m_state.currentCardSelection == 1)
                incTurn();
            return true;
        },
        m_connectionWarning));
}

void TurnLoop::cardClicked()
{
    m_state.openCardCount += 1;
    qCInfo(lcMatch) << "CARDClicked!" << m_state.openCardCount;
    if (m_state.openCardCount > 1)
        m_state.preventCardClick = true;
    m_state.cards.cardInFront = true;
}

void TurnLoop::firstCardShown()
{
    // The demo's cards and the own turn's first card leave the cursor alone.
    if (!m_state.readyToPlay || (m_session.pd && m_state.isMyTurn))
        return;
    m_state.currentCardSelection = 1;
    incTurn();
}

Task TurnLoop::waitForCardToTurn()
{
    m_waitForCardToTurnDelay = kPollEvery;
    co_await nextFrame();
}

void TurnLoop::incTurn()
{
    if (m_screen.gameIsStarted && !m_screen.gameIsStarted())
        return;
    m_state.currentCardSelection += 1;
    if (m_state.currentCardSelection > 2) {
        m_state.currentCardSelection = 1;
        m_turnEnded = true;
        reconcileTurn();
        return;
    }
    if (m_session.pd && currentPlayerIsMe())
        return;
    m_waitForCardToTurnDelay = kSecondCardPoll;
}

void TurnLoop::cardTurned(int turn, const std::string& answer, bool error)
{
    if (turn != m_state.currentTurn)
        return;
    m_waitForCardToTurnDelay = kPollEvery;
    m_checkingForCardToTurn = false;
    if (error) {
        qCWarning(lcMatch) << "CARDTURNED ERROR!!!!" << answer.c_str();
        return;
    }
    if (isEmptyAnswer(answer)) {
        m_currentTurnRepeat = m_state.currentTurn;
        m_currentCardSelectionRepeat = m_state.currentCardSelection;
        m_currentTurnRepeatCounter = 0;
        return;
    }
    if (m_state.currentTurn == m_currentTurnRepeat && m_state.currentCardSelection == m_currentCardSelectionRepeat) {
        m_currentTurnRepeatCounter += 1;
        if (m_currentTurnRepeatCounter > kRepeatLimit) {
            m_currentTurnRepeatCounter = 0;
            reconcileTurn();
            return;
        }
    } else {
        m_currentTurnRepeatCounter = 0;
    }
    m_currentTurnRepeat = m_state.currentTurn;
    m_currentCardSelectionRepeat = m_state.currentCardSelection;

    const auto flip = tryFromJson<CardFlipData>(answer);
    if (!flip) {
        qCWarning(lcMatch) << "A flip answer that reads as no flip:" << answer.c_str();
        return;
    }
    if (flip->id <= m_currentTurnID)
        return;
    m_currentTurnID = flip->id;
    Card* card = m_table.findCard(flip->col, flip->row);
    OpenCard* open = card ? m_table.openCardOf(card) : nullptr;
    if (!open) {
        qCInfo(lcMatch) << "Card not found";
        reconcileTurn();
        return;
    }
    open->startRotate();
}

void TurnLoop::playerTimedOut(bool byThisDevice)
{
    m_state.skipUpdateBool = true;
    m_state.isMyTurn = false;
    m_state.cards.stopPlayerTimeout = true;
    if (!m_state.cards.secondCard) {
        if (m_state.cards.firstCard)
            if (CloseCard* closer = m_table.closerOf(m_state.cards.firstCard))
                closer->closeCard();
        m_state.currentCardSelection = 2;
        m_state.isPanelUp = false;
        m_state.clearOpenCards();
        if (byThisDevice) {
            m_waitForCardToTurnDelay = kPollEvery;
            m_skipOwed = true;
            sendSkip();
        } else {
            incTurn();
        }
    }
    // With a second card open the comparison finishes the turn.
    m_state.skipUpdateBool = m_reconciling;
}

void TurnLoop::sendSkip()
{
    if (!m_session.game)
        return;
    const int turn = m_state.currentTurn;
    auto skipped = [this, turn] {
        if (turn == m_state.currentTurn && m_state.currentCardSelection == 2)
            incTurn();
    };
    run(m_games.waitForCardToTurn(
        *m_session.game, turn, 2, true,
        [skipped](const std::string& answer, bool error) {
            if (error)
                qCWarning(lcMatch) << "The skip was refused:" << answer.c_str();
            skipped();
            return true;
        },
        [skipped](bool) { skipped(); }, m_connectionWarning));
}

void TurnLoop::checkForFriends()
{
    if (m_state.stats.withFriends || !m_state.friendList || !m_session.pld)
        return;
    for (const PlayerData& player : m_session.pld->players)
        for (const Friend& f : *m_state.friendList)
            if (player.user == f.id)
                m_state.stats.withFriends = true;
}

void TurnLoop::reconcileTurn()
{
    if (m_state.gameIsOver || !m_state.readyToPlay || !m_session.game)
        return;
    // Not while a card moves, nor twice at once: the read runs when the card is back.
    if (m_state.cards.isCardClicked || m_reconciling) {
        m_reconcilePending = true;
        return;
    }
    m_reconcilePending = false;
    checkForFriends();
    m_state.skipUpdateBool = true;
    m_reconciling = true;
    run(m_games.getTurn(
        *m_session.game, m_session.pd ? m_session.pd->id : 0, m_state.watcherID,
        [this](const std::string& answer, bool error, std::int64_t status) {
            // Only a refusal is the server's word on the turn. A fault of the server or of a
            // gateway, and an answer that does not read, are waited out: read again.
            if (error && !isRefusal(error, status)) {
                qCWarning(lcMatch) << "The turn state read failed, reading again:" << answer.c_str();
                m_reconciling = false;
                m_state.skipUpdateBool = false;
                invoke("readTurnAgain", kReadAgain, [this] { reconcileTurn(); });
                return true;
            }
            return gotTurnInfo(answer, error);
        },
        m_connectionWarning));
}

bool TurnLoop::gotTurnInfo(const std::string& answer, bool error)
{
    m_reconciling = false;
    m_state.skipUpdateBool = false;
    const auto turn = error ? std::nullopt : tryFromJson<TurnData>(answer);
    if (!turn) {
        qCWarning(lcMatch) << "The turn state could not be read:" << answer.c_str();
        if (m_screen.leave)
            m_screen.leave();
        return false;
    }
    m_turnData = *turn;
    // A table that has not taken a turn answer yet (a late entry) takes the first one in full,
    // whatever its number: the deal could not know whose turn it is.
    if (m_turnKnown && turn->current_turn == m_session.game->current_turn) {
        restoreRefusedCard();
        if (m_firstCardUnknown) {
            if (m_session.pd && m_state.isMyTurn && currentPlayerIsMe())
                readFirstCard(m_state.currentTurn);
            else
                m_firstCardUnknown = false;
        }
        // The turn ended here but not yet on the server: read again until it moves on.
        if (m_turnEnded)
            invoke("readTurnAgain", kReadAgain, [this] {
                if (m_skipOwed)
                    sendSkip();
                reconcileTurn();
            });
        return true;
    }

    cancelInvoke("readTurnAgain");
    cancelInvoke("flipAgain");
    cancelInvoke("readFirstCardAgain");
    // A table that enters a turn late may have missed its own first card of it.
    m_firstCardUnknown = !m_turnKnown;
    m_turnKnown = true;
    m_turnEnded = false;
    m_skipOwed = false;
    m_refusedFlip = nullptr;
    m_reconcilePending = false;
    if (m_screen.newTurn)
        m_screen.newTurn();
    m_session.game->current_turn = turn->current_turn;
    m_state.currentTurn = turn->current_turn;
    m_state.clearOpenCards();
    m_state.currentCardSelection = 1;
    m_state.cards.firstCardClicked = false;
    m_state.isCardFlipping = false;
    m_checkingForCardToTurn = false;
    m_currentTurnID = 0;

    applyRosterAndGrid(answer);
    gotGridInGame();
    return true;
}

void TurnLoop::applyRosterAndGrid(const std::string& answer)
{
    if (const auto roster = tryFromJson<PlayerListData>(answer)) {
        if (!m_session.pld)
            m_session.pld = PlayerListData {};
        m_session.pld->players = roster->players;
        if (m_screen.rosterChanged)
            m_screen.rosterChanged();
    }
    if (const auto grid = tryFromJson<CardGrid>(suitsAsNumbers(answer)); grid && !grid->grid.empty())
        m_session.grid = *grid;
}

void TurnLoop::gotGridInGame()
{
    if (m_session.grid)
        for (const CardData& cd : m_session.grid->grid)
            reconcileCard(cd);
    // A card still turning that the server has found leaves the table with its flip unfinished:
    // only a card on the table that is still turning keeps the taps and the next reconciliation
    // waiting, else they would wait for ever.
    m_state.cards.isCardClicked
        = std::ranges::any_of(m_table.cardList(), [](const QPointer<Card>& card) { return card && card->clicked; });
    if (m_session.pd && currentPlayerIsMe()) {
        // The table is the server's again; taps wait for its word.
        m_state.preventCardClick = true;
        m_state.isMyTurn = false;
        run(canIGoYet(m_state.currentTurn));
        return;
    }
    m_firstCardUnknown = false;
    if (m_screen.checkForGameOver)
        m_screen.checkForGameOver();
    turnSwitched(getCurrentPlayer(whosTurn()));
}

void TurnLoop::reconcileCard(const CardData& cd)
{
    if (cd.match_found)
        m_table.removeCardAt(cd.col, cd.row);
    else
        m_table.restoreCard(cd);
}

void TurnLoop::restoreRefusedCard()
{
    if (!m_refusedFlip)
        return;
    Card* card = m_refusedFlip;
    m_refusedFlip = nullptr;
    CardTurnState& cards = m_state.cards;
    if (cards.firstCard == card)
        cards.firstCard = nullptr;
    if (cards.secondCard == card)
        cards.secondCard = nullptr;
    m_table.restoreCard(card->cardData);
    m_state.openCardCount = std::max(0, m_state.openCardCount - 1);
    // Without a first card the timer runs again: the refused card no longer turns.
    if (!cards.firstCard) {
        cards.stopPlayerTimeout = false;
        cards.firstCardClicked = false;
    }
    // The refused card clears the table's `cardTransforming` as it goes, at the end of this
    // frame; its fresh copy takes taps once it has started.
    openTaps();
}

void TurnLoop::openTaps()
{
    if (m_state.isMyTurn && m_state.openCardCount < 2 && !m_firstCardUnknown)
        m_state.preventCardClick = false;
}

void TurnLoop::readFirstCard(int turn)
{
    if (!m_session.game)
        return;
    run(m_games.waitForCardToTurn(
        *m_session.game, turn, 1, false,
        [this, turn](const std::string& answer, bool error) {
            if (turn != m_state.currentTurn || m_state.gameIsOver || !m_firstCardUnknown)
                return true;
            if (error) {
                qCWarning(lcMatch) << "The turn's first card could not be read, reading again:" << answer.c_str();
                invoke("readFirstCardAgain", kReadAgain, [this, turn] {
                    if (turn == m_state.currentTurn && m_firstCardUnknown)
                        readFirstCard(turn);
                });
                return true;
            }
            takeFirstCard(turn, answer);
            return true;
        },
        // The turn is over on the server: the reconciliation brings the next one.
        [this, turn](bool) {
            if (turn == m_state.currentTurn)
                reconcileTurn();
        },
        m_connectionWarning));
}

void TurnLoop::takeFirstCard(int turn, const std::string& answer)
{
    m_firstCardUnknown = false;
    const auto flip = isEmptyAnswer(answer) ? std::nullopt : tryFromJson<CardFlipData>(answer);
    CardTurnState& cards = m_state.cards;
    Card* card = flip && flip->turn == turn ? m_table.findCard(flip->col, flip->row) : nullptr;
    OpenCard* open = card ? m_table.openCardOf(card) : nullptr;
    // Without a first card on the server (or with one already shown here) the player taps it.
    if (!open || cards.firstCard || m_state.currentCardSelection != 1 || card->flipped) {
        openTaps();
        return;
    }
    // The server's first card turns up here as a tap would turn it, without a word to the
    // server, and the player goes on with the second.
    qCInfo(lcMatch) << "The turn's first card is already taken; showing it";
    m_currentTurnID = std::max(m_currentTurnID, flip->id);
    cards.firstCardClicked = true;
    card->clicked = true;
    open->startRotate();
    cardClicked();
    m_state.currentCardSelection = 2;
    openTaps();
}

Task TurnLoop::canIGoYet(int turn)
{
    co_await wait(kMayIGoEvery);
    if (turn != m_state.currentTurn || !m_session.game)
        co_return;
    Task ask = m_games.canIGoYet(
        *m_session.game, turn,
        [this, turn](const std::string& answer, bool) {
            qCInfo(lcMatch) << "Can I Go Now?" << answer.c_str();
            if (turn != m_state.currentTurn)
                return true;
            if (answer == "false") {
                run(canIGoYet(turn));
                return false;
            }
            run(iCanGoNow2(turn));
            return true;
        },
        m_connectionWarning);
    co_await ask;
}

Task TurnLoop::iCanGoNow2(int turn)
{
    if (m_screen.chatVisible && m_screen.chatVisible()) {
        if (m_screen.hideChat)
            m_screen.hideChat();
        co_await wait(kChatCloses);
    }
    if (turn != m_state.currentTurn)
        co_return;
    // While this turn's first card may be unknown here the taps wait for it.
    m_state.preventCardClick = m_firstCardUnknown;
    if (m_screen.checkForGameOver)
        m_screen.checkForGameOver();
    turnSwitched(getCurrentPlayer(whosTurn()));
    if (m_firstCardUnknown)
        readFirstCard(turn);
}

void TurnLoop::dealt()
{
    m_state.clearOpenCards();
    m_state.currentTurn = m_session.game ? m_session.game->current_turn : 0;
    m_state.currentCardSelection = 1;
    m_state.readyToPlay = true;
    // A table dealt for a game that has ended (a screen made anew at the end) is over at once.
    if (m_screen.checkForGameOver)
        m_screen.checkForGameOver();
    if (m_state.gameIsOver)
        return;
    // A game that has just begun is in its first player's turn. A game under way (a rejoin, a
    // turned device) waits for the server to say whose turn it is: the first player of the
    // roster may long have had theirs.
    m_turnKnown = m_state.currentTurn == 0;
    if (m_turnKnown) {
        turnSwitched(getCurrentPlayer(whosTurn()));
        return;
    }
    m_state.isMyTurn = false;
    if (m_screen.banner)
        m_screen.banner(tr("Next turn…"));
    reconcileTurn();
}

void TurnLoop::turnSwitched(const std::optional<PlayerData>& player)
{
    if (m_state.gameIsOver || !m_state.readyToPlay)
        return;
    const bool myTurn = player && m_session.pd && player->id == m_session.pd->id;
    if (myTurn && m_screen.yourTurnSound)
        m_screen.yourTurnSound();
    const int turnTime = m_session.game ? m_session.game->player_turn_time : 0;
    if (m_screen.banner) {
        if (myTurn)
            m_screen.banner(tr("Your Turn"));
        else if (player)
            m_screen.banner(tr("%1's Turn").arg(QString::fromStdString(player->name)));
        else
            m_screen.banner(tr("Next turn…"));
    }
    if (myTurn && turnTime > 0) {
        m_timeLeft = static_cast<float>(turnTime);
        m_state.cards.stopPlayerTimeout = false;
        m_tmpTimeLeft = turnTime;
    }
    m_state.isMyTurn = myTurn;
}

void TurnLoop::pauseChanged(bool paused)
{
    if (paused == m_currentPauseState)
        return;
    m_currentPauseState = paused;
    if (!paused && m_session.game && m_session.pd)
        reconcileTurn();
}

void TurnLoop::onPause(bool paused)
{
    pauseChanged(paused);
}

int TurnLoop::whosTurn() const
{
    const bool started = !m_screen.gameIsStarted || m_screen.gameIsStarted();
    if (started && m_turnData && m_turnData->current_player > 0)
        return m_turnData->current_player;
    return 0;
}

std::optional<PlayerData> TurnLoop::getCurrentPlayer(int playerID) const
{
    if (!m_session.pld)
        return std::nullopt;
    const auto& players = m_session.pld->players;
    const auto found = std::find_if(players.rbegin(), players.rend(),
        [playerID](const PlayerData& p) { return playerID != 0 ? p.id == playerID : p.turn_order == 0; });
    if (found == players.rend())
        return std::nullopt;
    return *found;
}

bool TurnLoop::currentPlayerIsMe() const
{
    const auto current = getCurrentPlayer(whosTurn());
    return current && m_session.pd && current->id == m_session.pd->id;
}

} // namespace vellomar
