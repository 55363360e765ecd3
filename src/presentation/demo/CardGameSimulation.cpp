/*
 * Runs the demo as a loop of cycles: startSimulation deals two cards, builds them and hands over
 * to the openFirstCard task, which times the hand's touches and the two turns. At its end the task
 * raises triggerSimulation, and the next onUpdate starts another cycle. The cards reach back
 * through CardTable: they share m_turn, and compareCards turns them back or removes them. The old
 * task must be stopped before a new cycle opens its cards, because it indexes m_cards by position.
 * Once stop has run, m_stopped bars new cycles.
 */
#include "presentation/demo/CardGameSimulation.h"

#include "engine/Engine.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/art/CardFaceArt.h"
#include "presentation/art/DemoPictures.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardLog.h"
#include "presentation/cards/CardStage.h"
#include "presentation/cards/CardStyles.h"
#include "presentation/cards/CloseCard.h"
#include "presentation/cards/FlipScript.h"
#include "presentation/cards/OpenCard.h"
#include "presentation/demo/PhoneSimulation.h"
#include "presentation/demo/TouchCardAnimation.h"
#include "session/Session.h"

#include <cmath>
#include <numbers>

namespace vellomar {

namespace {
/// Shown when the game's back is not among the loaded styles.
constexpr int kTemplateBack = -18;
/// The close-up keeps this share of a card's width clear of the view's edge.
constexpr float kEdgeMargin = 1.15F;
} // namespace

CardGameSimulation::CardGameSimulation(Scene& scene, Session& session, CardStage& stage, CardArtLibrary& art)
    : Component(scene)
    , m_session(session)
    , m_stage(stage)
    , m_art(art)
    , m_touchCard(&scene.add<TouchCardAnimation>())
    , m_phone(&scene.add<PhoneSimulation>(session))
{
    for (int i = 0; i < kDemoPictureCount; ++i)
        pictures.push_back(CardArtLibrary::demoKey(i));
    for (const char* look : {"cartoon", "wood", "scifi", "stone"})
        m_phone->themes.push_back(CardArtLibrary::phoneKey(QString::fromLatin1(look)));
}

void CardGameSimulation::onStart()
{
    started = false;
    destroyCards();
    triggerSimulation = false;
    if (!m_phone->themes.isEmpty())
        m_phone->setScreen(m_phone->themes.front());
    startSimulation();
}

void CardGameSimulation::onUpdate()
{
    if (triggerSimulation) {
        // Cleared before the call, because startSimulation raises the flag again when a card could
        // not be made; clearing it afterwards would lose that retry.
        triggerSimulation = false;
        startSimulation();
    }
}

void CardGameSimulation::stop()
{
    // Nothing clears this again, so neither a later onStart nor a raised triggerSimulation can
    // begin a cycle.
    m_stopped = true;
    // The cards stay in m_cards, inactive, but lose their way back to this object. Each pointer is
    // tested because a QPointer turns null once its object is gone.
    for (const DemoCard& made : m_cards) {
        if (made.open)
            made.open->ppScript = nullptr;
        if (made.flip)
            made.flip->table = nullptr;
        if (made.card)
            made.card->setActive(false);
    }
    m_turn = {};
    started = false;
    triggerSimulation = false;
    stopAllTasks();
    m_phone->setShown(false);
    m_phone->stop();
    m_touchCard->setEnabled(false);
    m_phone->setEnabled(false);
    setEnabled(false);
    // Sent on the hand's behalf, so that bindings to its aim, pointing, press and shown are read
    // again after it is disabled.
    emit m_touchCard->poseChanged();
}

void CardGameSimulation::destroyCards()
{
    for (const DemoCard& made : m_cards)
        if (made.card) {
            made.card->setActive(false);
            made.card->destroy();
        }
    m_cards.clear();
    // The open cards of the last cycle go with it: nothing may name them afterwards.
    m_turn = {};
    // The reset also wipes flipAnimation, so the game's choice is put back for every cycle;
    // without a game it is 0.
    m_turn.flipAnimation = m_session.game ? m_session.game->card_flip : 0;
}

CardData CardGameSimulation::dealCard(int col) const
{
    Random& random = engine().random();
    CardData dealt;
    dealt.col = col;
    dealt.row = 0;
    // The upper bound of range is exclusive, as its use for list indexes requires: suits run from
    // 1 to 4 and values from 1 to 13.
    dealt.suit = static_cast<Suit>(random.range(1, 5));
    dealt.value = random.range(1, 14);
    // With no pictures the id is 0, which fails the bounds test in createAndAddCard, so the
    // picture is hidden.
    dealt.picture_id = pictures.isEmpty() ? 0 : random.range(0, int(pictures.size()));
    return dealt;
}

void CardGameSimulation::startSimulation()
{
    if (m_stopped)
        return;
    started = true;
    stopAllTasks(); // a cycle asked for early ends the last one's turn
    destroyCards();

    const CardData first = dealCard(0);
    // A draw of 0.8 deals a pair, one of 0.5 two separate cards. Separate draws can still come out
    // equal: matches is then false, yet compareCards goes by cardValue and removes them as a pair.
    matches = engine().random().value() > kPairAbove;
    CardData second = matches ? first : dealCard(1);
    // A pair's cards differ in their column alone, which picks the position and gives the labels 1
    // and 2.
    second.col = 1;
    for (const CardData& dealt : {first, second})
        createAndAddCard(dealt);

    if (m_cards.size() == 2) {
        m_touchCard->touchFirstCard(kFirstCard);
        run(openFirstCard());
    } else {
        // A card with an invalid face was not added. The half-dealt cycle is dropped and dealt
        // afresh next frame, while started stays true.
        destroyCards();
        triggerSimulation = true;
    }
}

float CardGameSimulation::closeUpX(float x, float z) const
{
    // The close-up stands beside the phone; on a narrow view it comes in far enough to be seen
    // whole.
    const QVector3D camera = m_stage.cameraPosition();
    const float distance = z - camera.z();
    const QSize view = m_stage.viewport();
    // A point level with or behind the camera, or a view that has no height yet, gives no usable
    // width, so x is left alone.
    if (distance <= 0 || view.height() <= 0)
        return x;
    // Half the visible height at that depth, from the vertical field of view in degrees. At
    // distance 10 and 90 degrees it is 10, and a 400 by 800 view then has a half width of 5.
    const float halfHeight = distance * std::tan(m_stage.fieldOfView() / 2 * std::numbers::pi_v<float> / 180);
    const float halfWidth = halfHeight * float(view.width()) / float(view.height());
    const float reach = camera.x() + halfWidth - Card::kWidth / 2 * kEdgeMargin;
    // The limit only ever pulls the card in from the right; an x already inside it is kept.
    return std::min(x, reach);
}

bool CardGameSimulation::createAndAddCard(const CardData& dealt)
{
    const QString code = cardValueCode(dealt.suit, dealt.value);
    const CardFace face = CardFace::fromCode(code);
    // Checked before makeCard, so a bad code leaves no card behind in the scene.
    if (!face.valid())
        return false;
    const int speed = normalisedGameSpeed(m_session.game ? m_session.game->game_speed : 4);

    const CardObject made = makeCard(scene(), m_session, m_stage);
    Card& card = *made.card;
    card.transform().setPosition(dealt.col == 0 ? kFirstCard : kSecondCard);
    card.transform().setScale({1, 1, 1});
    made.open->setTimeForCardFlipBack(speed);
    made.open->gameSimulationMode = true;
    card.setImageFadeAlpha(0);
    made.flip->simulationAdjustment();
    // Limits the xVar that stands after simulationAdjustment, at the depth zVar, so the two lines
    // keep this order.
    made.flip->xVar = closeUpX(made.flip->xVar, made.flip->zVar);

    card.cardData = dealt;
    card.cardFront = CardFront {.cardFace = CardArtLibrary::faceKey(code), .cardValue = code};
    card.setCardFace(card.cardFront.cardFace);
    card.cardLabel = QString::number(dealt.col + dealt.row + 1);
    if (m_session.game && m_session.game->number_card_backs)
        card.setLabel(card.cardLabel);
    const int style = m_session.game ? m_session.game->card_style : 0;
    // Style 0, a missing game and a style that is not loaded all end at the template back.
    if (const QImage* back = style != 0 ? m_session.cardStyles.find(style) : nullptr) {
        m_art.registerBack(style, *back);
        card.setCardBack(CardArtLibrary::backKey(style));
    } else {
        card.setCardBack(CardArtLibrary::backKey(kTemplateBack));
    }
    card.cardValue = code;
    card.col = dealt.col;
    card.row = dealt.row;
    // Taken after setPosition above, so it records the card's place on the phone.
    card.originalLocation = card.transform().position();

    // These raw pointers make the demo the card's screen; stop sets them back to null.
    made.open->ppScript = this;
    made.flip->table = this;
    if (m_session.game && m_session.game->pics_required && dealt.picture_id < int(pictures.size()))
        card.changePicture(pictures.at(dealt.picture_id));
    else
        card.hidePicture();
    made.flip->resetCameraLocation();
    m_cards.push_back({made.card, made.open, made.flip, made.close});
    m_turn.cardList.emplace_back(&card);
    return true;
}

Task CardGameSimulation::openFirstCard()
{
    const int g = normalisedGameSpeed(m_session.game ? m_session.game->game_speed : 4);
    qCInfo(lcCards) << "simulator card count:" << (m_session.game ? m_session.game->card_count : 0);
    for (std::size_t i = 0; i < m_cards.size(); ++i)
        if (Card* card = m_cards[i].card.data()) {
            card->setActive(true);
            card->transform().setPosition(i == 0 ? kFirstCard : kSecondCard);
        }
    // The hand takes one second to arrive and rests for one, so the card starts to turn as the
    // hand begins to leave.
    co_await wait(Seconds(TouchCardAnimation::animTimeLength));

    // A higher speed shortens only the first part: at speed 4 this is 20 / 4 / 3 + 4, about 5.7
    // seconds.
    const Seconds held(20.0 / g / 3 + 4);
    // The at calls rely on startSimulation running this task only with two cards in m_cards. The
    // card's companion may have gone, hence the null test.
    if (OpenCard* open = m_cards.at(0).open)
        open->startRotate();
    co_await wait(held);

    m_touchCard->touchSecondCard(kSecondCard);
    co_await wait(2s);

    if (OpenCard* open = m_cards.at(1).open)
        open->startRotate();
    co_await wait(held);
    co_await wait(Seconds(9.0 / g / 3));

    if (matches && !m_phone->themes.isEmpty()) {
        m_phone->setScreen(m_phone->themes.at(engine().random().range(0, int(m_phone->themes.size()))));
        co_await wait(3s);
    }
    // The next cycle is requested by flag, since startSimulation calls stopAllTasks, which would
    // stop this very task while it runs.
    triggerSimulation = true;
    started = false;
}

void CardGameSimulation::compareCards()
{
    Card* first = m_turn.firstCard;
    Card* second = m_turn.secondCard;
    // Without both cards there is nothing to compare, and the turn is left as it is.
    if (!first || !second)
        return;
    auto closerOf = [this](const Card* card) -> CloseCard* {
        for (const DemoCard& made : m_cards)
            if (made.card == card)
                return made.close;
        return nullptr;
    };
    CloseCard* firstCloser = closerOf(first);
    CloseCard* secondCloser = closerOf(second);
    if (first->cardValue == second->cardValue) {
        int anim = m_session.game ? m_session.game->match_animation : 0;
        // Drawn once for the two cards, so both leave with the same animation; the + 1 lets the
        // last one be drawn too.
        if (anim == int(MatchAnimation::Random))
            anim = engine().random().range(kRandomMatchFirst, kRandomMatchLast + 1);
        for (CloseCard* closer : {firstCloser, secondCloser})
            if (closer)
                closer->removeCard(anim);
    } else {
        for (CloseCard* closer : {firstCloser, secondCloser})
            if (closer)
                closer->closeCard();
    }
    // With the turn emptied, another call does nothing until two cards are set again.
    m_turn.firstCard = nullptr;
    m_turn.secondCard = nullptr;
}

Task CardGameSimulation::waitForCardToTurn()
{
    // The demo polls nothing: the next cycle starts on its own.
    co_return;
}

} // namespace vellomar
