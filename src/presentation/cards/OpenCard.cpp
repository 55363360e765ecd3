#include "presentation/cards/OpenCard.h"

#include "engine/Engine.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardStage.h"
#include "presentation/cards/CardStyles.h"
#include "presentation/cards/CardTable.h"
#include "presentation/cards/FlipScript.h"
#include "session/Session.h"

#include <array>

namespace vellomar {

namespace {

// Where the close-up camera stands, by card count.
struct PortraitCloseUp {
    int cardCount;
    float y, z, zTall;
};
constexpr std::array<PortraitCloseUp, 8> kPortrait {
    {{6, -0.8F, -45, -40}, {12, -1.5F, -47, -43}, {20, -1.0F, -47.5F, -45}, {24, -1.2F, -60, -57.5F},
        {30, -1.2F, -60, -57.5F}, {42, -1.2F, -56.5F, -54.5F}, {48, -1.15F, -64, -62.5F}, {56, -1.4F, -67.5F, -65.5F}}};

struct LandscapeCloseUp {
    int cardCount;
    float x, z;
};
constexpr std::array<LandscapeCloseUp, 8> kLandscape {{{6, 7.4F, -44.5F}, {12, 7.6F, -44.7F}, {20, 7.2F, -43.9F},
    {24, 9.2F, -55.5F}, {30, 9.2F, -55.5F}, {42, 8.6F, -50.8F}, {48, 10.1F, -59.8F}, {56, 10.1F, -59.8F}}};

struct DemoCamera {
    int cardCount;
    float x, y, z;
};
constexpr std::array<DemoCamera, 8> kDemo {
    {{6, 5.95F, -0.5F, -36}, {12, 5.2F, -0.6F, -31}, {42, 5.2F, -0.6F, -31}, {20, 4.75F, -0.55F, -29},
        {24, 5.95F, -0.62F, -36}, {30, 5.95F, -0.62F, -36}, {48, 5.88F, -0.65F, -35}, {56, 5.88F, -0.65F, -35}}};

/// A screen at least twice as tall as wide uses the nearer portrait close-up.
constexpr float kTallRatio = 1.8F;

// The hold in the close-up, in units of t.
constexpr float kPhotoFadeDuration = 0.5F; ///< the photo fades in over t/2 ...
constexpr float kPhotoFadeDelay = 1.0F; ///< ... after t
constexpr float kHold = 3.5F;
constexpr float kCompareAfter = 3.0F; ///< 3t + 1 s after the hold
constexpr float kNextStepAfter = 1.0F; ///< t + 1 s after the comparison

} // namespace

OpenCard::OpenCard(Scene& scene, Session& session, Card& card, FlipScript& flip)
    : Component(scene)
    , m_session(session)
    , m_card(card)
    , m_fs(flip)
{
}

void OpenCard::onStart()
{
    if (previewer) {
        Game preview;
        preview.card_count = 24;
        preview.game_speed = 4;
        m_session.game = preview;
        m_fs.updateCardFlipSpeed(); // the flip started first, with the game held before
    }
    m_holdingCard = false;
    if (!gameSimulationMode) {
        m_card.stage().cardCount = m_session.game ? m_session.game->card_count : 0;
        const int speed = normalisedGameSpeed(m_session.game ? m_session.game->game_speed : 4);
        m_timeForCardFlipBack = 4.0F / float(speed) / 3.0F;
    }
    // The table's `cardTransforming` is left alone: it belongs to the card that set it, which
    // clears it when it is back in place or goes. A card dealt while another is on its way (a
    // refused flip's card coming back) would otherwise open the taps in the middle of a flip.
    placeCloseUpCamera();
}

void OpenCard::onDestroy()
{
    // A card taken away on its way up or back (a refused flip) lets the other cards turn.
    if (m_holdsTransforming && ppScript)
        ppScript->turnState().cardTransforming = false;
    m_holdsTransforming = false;
}

void OpenCard::placeCloseUpCamera()
{
    if (gameSimulationMode) {
        updateCameraPositionForGameSimulation();
        return;
    }
    const int count = m_card.stage().cardCount;
    const QSize screen = m_card.stage().viewport();
    // Whole steps of height over width, as the tables were made for: 1080 by 2340 is 2.
    const int wholeRatio = screen.width() > 0 ? screen.height() / screen.width() : 0;
    const auto ratio = float(wholeRatio);
    if (scene().name().contains(QStringLiteral("Portrait"))) {
        m_fs.updateCameraYZ(0, 0);
        for (const PortraitCloseUp& entry : kPortrait)
            if (entry.cardCount == count)
                m_fs.updateCameraYZ(entry.y, ratio > kTallRatio ? entry.zTall : entry.z);
    } else {
        m_fs.updateCameraXZ(0, 0);
        for (const LandscapeCloseUp& entry : kLandscape)
            if (entry.cardCount == count)
                m_fs.updateCameraXZ(entry.x, entry.z);
    }
}

void OpenCard::updateCameraPositionForGameSimulation()
{
    const int count = m_card.stage().cardCount;
    for (const DemoCamera& entry : kDemo)
        if (entry.cardCount == count)
            m_fs.updateCameraXYZ(entry.x, entry.y, entry.z);
}

bool OpenCard::numbersOnBacks() const
{
    return m_session.game && m_session.game->number_card_backs;
}

void OpenCard::onUpdate()
{
    if (!m_card.isActive())
        return;
    if (m_fs.getPostCardFlip()) {
        m_fs.hasRanPostCardFlip(false);
        run(pauseForJumpBack());
    }
    if (m_fs.getMoveCardBack() && ppScript) {
        m_fs.hasRanMoveCardBack(false);
        ppScript->turnState().cardTransforming = false;
        m_holdsTransforming = false;
        ppScript->turnState().cardInFront = false;
    }
}

void OpenCard::onMouseDown()
{
    // A card dealt this frame cannot turn yet: a tap taken now would claim the turn's card and
    // tell the server while the card stays face down.
    if (!ppScript || !m_card.isActive() || !m_fs.hasStarted())
        return;
    CardTurnState& turn = ppScript->turnState();
    if (!ppScript->canClickCard() || turn.isCardClicked || turn.secondCard || turn.cardTransforming || m_card.flipped
        || m_fs.getRotate())
        return;
    turn.isCardClicked = true;
    if (turn.firstCard)
        turn.stopPlayerTimeout = true;
    else
        turn.firstCardClicked = true;
    ppScript->flipCardCall(m_card);
    preCardFlip();
    m_fs.setAnimation(turn.flipAnimation);
    m_fs.setRotate(true);
    m_card.clicked = true;
    ppScript->cardClicked(m_card.cardValue);
}

void OpenCard::preCardFlip()
{
    if (m_fs.getPreCardFlip() || (ppScript && ppScript->turnState().cardTransforming))
        return;
    if (numbersOnBacks())
        m_card.setLabel({});
    m_fs.setPreCardFlip(true);
    m_fs.setTransforming(true);
    if (ppScript) {
        ppScript->turnState().cardTransforming = true;
        m_holdsTransforming = true;
    }
}

void OpenCard::flipAndShowCard()
{
    preCardFlip();
}

void OpenCard::startRotate()
{
    if (m_holdingCard || m_fs.getRotate())
        return;
    if (numbersOnBacks())
        m_card.setLabel({});
    if (ppScript) {
        m_fs.setAnimation(ppScript->turnState().flipAnimation);
        ppScript->turnState().isCardClicked = true;
    }
    m_fs.setRotate(true);
}

void OpenCard::startFlyIn()
{
    m_fs.setFlyIn(true);
}

void OpenCard::setTimeForCardFlipBack(int speed)
{
    // Whole steps, as the demo and the previews have always had them: speed 3 holds as long as 4.
    const int wholeSteps = 4 / normalisedGameSpeed(speed);
    m_timeForCardFlipBack = float(wholeSteps) / 3.0F;
}

void OpenCard::setCustomizeMode()
{
    m_fs.updateCameraZ(-100);
}

Task OpenCard::pauseForJumpBack()
{
    const float t = m_timeForCardFlipBack;
    const float from = m_card.imageFadeAlpha();
    QPointer<Card> card = &m_card;
    engine().tweens().start({.owner = &m_card,
        .duration = Seconds(t * kPhotoFadeDuration),
        .delay = Seconds(t * kPhotoFadeDelay),
        .curve = Ease::InOutSine,
        .update = [card, from](float k) {
            if (card)
                card->setImageFadeAlpha(from + (1 - from) * k);
        }});
    m_fs.setRotate(false);
    m_holdingCard = true;
    co_await wait(Seconds(kHold * t));
    m_holdingCard = false;
    m_fs.setRotate(true);
    if (!ppScript)
        co_return;
    CardTurnState& turn = ppScript->turnState();
    if (turn.firstCard) {
        turn.secondCard = &m_card;
        ppScript->secondCardShown();
        run(runMatchCheck());
    } else {
        turn.firstCard = &m_card;
        ppScript->firstCardShown();
    }
}

Task OpenCard::runMatchCheck()
{
    if (!ppScript) {
        co_await nextFrame();
        co_return;
    }
    const float t = m_timeForCardFlipBack;
    co_await wait(Seconds(kCompareAfter * t + 1));
    if (!ppScript)
        co_return;
    ppScript->compareCards();
    co_await wait(Seconds(t + kNextStepAfter));
    if (!ppScript)
        co_return;
    Task follow = ppScript->waitForCardToTurn();
    co_await follow;
    co_await nextFrame();
}

} // namespace vellomar
