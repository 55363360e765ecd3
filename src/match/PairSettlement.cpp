/*
 * Decides what becomes of the two open cards and when the turn moves on. compareCards counts the
 * local figures and either settles at once or opens the caption panel, whose verdict comes back
 * through afterCompare. Both routes lead to afterCompare2, which removes the cards or turns them
 * back and then advances the turn, directly for a miss and after a pause for a pair. The waits are
 * tasks, so cancel can drop them when a new turn begins.
 */
#include "match/PairSettlement.h"

#include "engine/Engine.h"
#include "match/Log.h"
#include "match/MatchCaption.h"
#include "match/Table.h"
#include "match/TurnLoop.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CloseCard.h"
#include "session/Session.h"

#include <boost/describe/enum_to_string.hpp>

namespace vellomar {

PairSettlement::PairSettlement(Scene& scene, Session& session, MatchState& state, Table& table, TurnLoop& turns,
    MatchCaption& caption, MatchPopupBox& popup)
    : Component(scene)
    , m_session(session)
    , m_state(state)
    , m_table(table)
    , m_turns(turns)
    , m_caption(caption)
    , m_popup(popup)
{
    m_popup.runWhenDone = [this] { m_state.isPanelUp = false; };
}

// A suit without a described name becomes NONE, so a value of 5 then gives NONE5.
QString PairSettlement::captionKey(const CardData& cd)
{
    return QString::fromLatin1(boost::describe::enum_to_string(cd.suit, "NONE")) + QString::number(cd.value);
}

// Flattens the high cards: 14 gives 11, 11 to 13 give 10, and a 7 stays 7.
int PairSettlement::captionBonus(int points)
{
    if (points == 14)
        return 11;
    if (points >= 11 && points <= 13)
        return 10;
    return points;
}

void PairSettlement::compareCards()
{
    Card* first = m_state.cards.firstCard;
    Card* second = m_state.cards.secondCard;
    if (!first || !second)
        return;
    const bool mine = m_session.pd && m_state.isMyTurn;
    const bool pair = first->cardValue == second->cardValue;
    const bool pictures = m_screen.picturesLoaded && m_screen.picturesLoaded();
    if (mine) {
        m_state.stats.turns += 1;
        if (pair) {
            // The pair's face value counts at once and a right caption adds its bonus later: a
            // pair of 14 brings 14 here and 11 there, 25 in all.
            m_state.stats.points += first->cardData.value;
            m_state.stats.matchesMade += 1;
        }
    }
    // A miss, a game without loaded pictures and a match not ready for play skip the panel;
    // afterCompare without a verdict settles them at once.
    if (!pair || !pictures || !m_state.readyToPlay) {
        if (!pair)
            closeOpenCards();
        afterCompare(std::nullopt, 0, false);
        return;
    }
    if (!m_state.cards.cardList.empty())
        run(m_turns.waitForCardToTurn());

    const CardData cd = first->cardData;
    const QString picture = cd.picture_id > 0 && m_screen.picture ? m_screen.picture(cd.picture_id) : QString();
    // A picture that is not loaded must not hold up the turn, so the pair is settled as one
    // without a caption.
    if (picture.isEmpty()) {
        afterCompare(std::nullopt, 0, false);
        return;
    }
    const int playerID = m_session.pd ? m_session.pd->id : 0;
    const bool portrait = !m_screen.portrait || m_screen.portrait();
    m_caption.setAfterMatch([this](std::optional<MatchResults> results, int points, bool matcher) {
        afterCompare(std::move(results), points, matcher);
    });
    if (m_session.game->descriptions) {
        m_state.stats.pictureCount += 1;
        m_state.isPanelUp = true;
        m_caption.init(cd, picture, playerID, m_state.currentTurn, m_state.isMyTurn, portrait, true);
        m_caption.hasCaptions();
        m_caption.dropdownCaption()->setText(m_state.isMyTurn ? tr("Select Caption") : tr("Captions"));
        // Only the finder waits 1 s for the panel; the others see it at once. The first poll is
        // due 3 s after init, so the panel is normally up by then.
        run(showMatchScreen(m_state.isMyTurn));
        return;
    }
    m_state.isPanelUp = true;
    m_caption.init(cd, picture, playerID, m_state.currentTurn, m_state.isMyTurn, portrait, false);
    m_caption.noCaptions(m_state.isMyTurn);
    run(showMatchScreen(false));
}

Task PairSettlement::showMatchScreen(bool useDelay)
{
    if (useDelay)
        co_await wait(kPanelAfter);
    m_caption.show();
}

void PairSettlement::afterCompare(std::optional<MatchResults> results, int points, bool matcher)
{
    if (!results) {
        afterCompare2(std::nullopt);
        return;
    }
    // The cards settle 1 s after the verdict, while the popup is already showing. With the 2 s
    // pause that follows, the turn moves on after about 3 s.
    run(afterCompare3(*results));
    const int bonus = captionBonus(points);
    Card* first = m_state.cards.firstCard;
    Card* second = m_state.cards.secondCard;
    if (!first || !second)
        return;
    for (const Card* card : {first, second}) {
        const QString key = captionKey(card->cardData);
        // The first answer stored for a face stays, including one taken over through
        // setCorrectCaptions. The two cards may differ in suit and so have separate keys.
        if (!m_correctCaptions.contains(key))
            m_correctCaptions.insert(key, QString::fromStdString(results->right_answer));
    }
    const QString guessed = QString::fromStdString(results->guessed_answer);
    m_state.isPanelUp = true;
    if (matcher) {
        m_state.stats.matchesMadeWithCaption += 1;
        if (results->guessed_right) {
            if (m_screen.guessCorrectSound)
                m_screen.guessCorrectSound();
            m_popup.showVerdict(guessed, tr("is a correct match, you gain %1 extra points").arg(bonus), true);
            m_state.stats.captionsCorrect += 1;
            m_state.stats.points += bonus;
        } else {
            if (m_screen.guessIncorrectSound)
                m_screen.guessIncorrectSound();
            m_popup.showVerdict(guessed, tr("is an incorrect match"), false);
        }
    } else {
        m_popup.showVerdict(guessed, results->guessed_right ? tr(" is a correct match") : tr(" is an incorrect match"),
            results->guessed_right);
    }
    if (m_screen.bringPanelsToFront)
        m_screen.bringPanelsToFront();
}

// Takes the verdict by value because the coroutine runs on after afterCompare has returned.
Task PairSettlement::afterCompare3(MatchResults results)
{
    co_await wait(kSettleAfterVerdict);
    afterCompare2(results);
}

int PairSettlement::drawAnimation()
{
    const int chosen = m_session.game ? m_session.game->match_animation : 0;
    if (chosen == kRandomAnimation)
        return engine().random().range(0, kDrawnBelow);
    return chosen;
}

void PairSettlement::afterCompare2(std::optional<MatchResults> results)
{
    Card* first = m_state.cards.firstCard;
    Card* second = m_state.cards.secondCard;
    if (first && second && first->cardValue == second->cardValue) {
        // A pair without a verdict counts as found, since it had no caption to get wrong.
        if (!results || results->guessed_right) {
            // Drawn once, so that both cards leave with the same animation.
            const int animation = drawAnimation();
            for (Card* card : {first, second})
                if (CloseCard* closer = m_table.closerOf(card))
                    closer->removeCard(animation);
        } else {
            closeOpenCards();
        }
        run(closeCardDelayOnMatch());
        return;
    }
    if (first && second && m_screen.checkForGameOver)
        m_screen.checkForGameOver();
    closeOpenCards();
    m_state.isPanelUp = false;
    m_turns.incTurn();
    m_state.clearOpenCards();
}

Task PairSettlement::closeCardDelayOnMatch()
{
    if (m_session.pd && m_state.isMyTurn && !m_state.gameIsOver && m_screen.banner)
        m_screen.banner(tr("Please wait..."));
    m_state.skipUpdateBool = true;
    co_await wait(kPauseAfterPair);
    if (m_screen.checkForGameOver)
        m_screen.checkForGameOver();
    m_state.isPanelUp = false;
    m_state.skipUpdateBool = false;
    m_turns.incTurn();
    m_state.clearOpenCards();
}

void PairSettlement::closeOpenCards()
{
    for (Card* card : {m_state.cards.firstCard.data(), m_state.cards.secondCard.data()})
        if (card)
            if (CloseCard* closer = m_table.closerOf(card))
                closer->closeCard();
}

void PairSettlement::cancel()
{
    stopAllTasks();
    m_caption.abandon();
    // A pause stopped above never reaches its own line that clears this flag, and the turn loop
    // would stay held.
    if (m_state.skipUpdateBool)
        m_state.skipUpdateBool = false;
}

} // namespace vellomar
