/*
 * Carries a card from the table to a close-up, turns it face up in one of several styles, and
 * later brings it back. setAnimation picks the style, setRotate starts the motion, and onUpdate
 * calls runCardFlip until postCardFlip marks the card flipped. Another setRotate(true) then runs
 * moveCardBack. The styles share m_y as an angle counter, m_timer for pauses and m_animPhase for
 * the current step, which waiting Tasks advance in some styles. The close-up comes from the
 * simulation values, else from the live camera when zVar is negative, else from the stored
 * cameraLocation.
 */
#include "presentation/cards/FlipScript.h"

#include "engine/Engine.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardLog.h"
#include "presentation/cards/CardSoundCues.h"
#include "presentation/cards/CardStage.h"
#include "presentation/cards/CardStyles.h"
#include "presentation/cards/CardTable.h"
#include "presentation/cards/CloseCard.h"
#include "presentation/effects/CardEffect.h"
#include "session/Session.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <array>
#include <cmath>

// Enabled from info level up, so the qCDebug lines stay quiet until the category is switched to
// debug.
Q_LOGGING_CATEGORY(lcCards, "vellomar.presentation.cards", QtInfoMsg)

namespace vellomar {

/// What the crumble and the vaporize set on the card's dispersal effect: how it scatters at
/// once, and how it gathers again by alpha cut-off at the close-up.
struct DisperseSteps {
    CardDisperse::Settings scatter;
    CardDisperse::Settings gather;
    float scatterToCamera; ///< the scatter drifts to this share of the close-up location; 0: its own spread
};

namespace {

// The gather's delay and duration add up to 1.8 s here and to 2 s in kVaporize, both within the
// 2.7 s of FlipTimings::gatherTime. A longer gather would still be running when the turn begins.
const DisperseSteps kCrumble {{.gathering = false, .particleEffect = 0, .delay = 0.1, .duration = 1, .cleanupDelay = 3},
    {.gathering = true, .particleEffect = 1, .delay = 1, .duration = 0.8, .cleanupDelay = 1.6}, 0};
const DisperseSteps kVaporize {
    {.gathering = false, .particleEffect = 2, .delay = 0.1, .duration = 2, .cleanupDelay = 3},
    {.gathering = true, .particleEffect = 3, .delay = 1, .duration = 1, .cleanupDelay = 3}, 0.75F};

/// Motion and timing of the flips, in degrees, seconds and table units.
struct FlipTimings {
    // A normalised speed of 2 gives 300 degrees a second, the same as speedWithoutGame; half a
    // turn then takes 0.6 s.
    static constexpr float degreesPerSpeedStep = 150;
    static constexpr float speedWithoutGame = 300;
    static constexpr float hold = 1; ///< the pause at the close-up before the turn
    static constexpr float arrivalMargin = 1; ///< how near the close-up's depth counts as there
    static constexpr float riseRate = 10; ///< the rise from below of styles 4 and 6
    static constexpr float riseDepth = 20; ///< how far below the close-up they start
    static constexpr float flyInRate = 5;
    static constexpr float flyInSnap = 0.05F;
    static constexpr float returnDivisor = 100;
    // Degrees m_y must count before the helicopter's hold can begin, 2.4 s at 300 degrees a
    // second.
    static constexpr float helicopterTurns = 720;
    static constexpr float previewEnlarge = 2, previewEnlarge2 = 4;
    static constexpr float teleporterOffset = -2;
    // The wait before the rise, then the time given to it: the burst style starts its turn after
    // 0.5 + 1.5 = 2 s, the teleporter below after 2.5 s.
    static constexpr Seconds burstDelay {0.5}, burstRise {1.5};
    static constexpr Seconds teleportDelay {0.5}, teleportRise {2.0};
    static constexpr Seconds scatterTime {1.5}, gatherTime {2.7};
};

// Close-up x and z by card count. A count without a row keeps the values set before.
struct DemoCloseUp {
    int cardCount;
    float x, z;
};
constexpr std::array<DemoCloseUp, 8> kDemoCloseUp {{{6, 5.25F, -31.84F}, {24, 5.25F, -31.84F}, {30, 5.25F, -31.84F},
    {12, 5.05F, -30}, {20, 4.4F, -27}, {42, 4.86F, -29}, {48, 5.54F, -33}, {56, 5.71F, -34}}};
constexpr float kDemoCloseUpY = -0.5F;

struct WebXVar {
    int cardCount;
    float x;
};
constexpr std::array<WebXVar, 8> kWebXVar {
    {{6, 6.5F}, {12, 6.27F}, {20, 5.94F}, {24, 7.66F}, {30, 7.65F}, {42, 7.11F}, {48, 8.61F}, {56, 8.61F}}};

/// The share of the remaining way that an approach at `rate` per second covers in `dt`: a fixed
/// fraction of the gap a second. The engine cuts a long frame into steps of at most 1/30 s, so
/// the share stays below one at every rate the styles use; the clamp keeps a card from passing
/// its target should a step ever be longer.
float approachShare(float rate, float dt)
{
    // Rate 10 in a step of 1/30 s covers a third of the gap; rate 4 in 0.02 s covers 0.08 of it.
    return std::min(rate * dt, 1.0F);
}

} // namespace

FlipScript::FlipScript(Scene& scene, Session& session, Card& card)
    : Component(scene)
    , m_session(session)
    , m_card(card)
{
}

void FlipScript::onStart()
{
    updateCardFlipSpeed();
    m_rotateCard = false;
    m_flyIn = false;
    m_card.flipped = false;
    m_card.clicked = false;
    m_y = 0;
    originalLocation = m_card.originalLocation;
    // setRotate ignores calls until this is set, so a flip cannot begin before the speed and
    // originalLocation are known.
    m_doneInitializing = true;
}

void FlipScript::onUpdate()
{
    if (!m_card.isActive())
        return;
    const auto dt = static_cast<float>(deltaTime().count());
    if (m_rotateCard) {
        // flipped chooses the direction: the same setRotate(true) turns a face-down card up and
        // sends a face-up one home.
        if (m_card.flipped)
            moveCardBack(dt);
        else
            runCardFlip(dt);
    } else if (m_flyIn) {
        flyCardIn(dt);
    }
}

void FlipScript::setAnimation(int style)
{
    style = normalisedFlipStyle(style);
    // Random is settled here, once per call, so the sound and the frames of one flip use the same
    // style.
    if (style == static_cast<int>(FlipStyle::Random))
        style = engine().random().range(kRandomFlipFirst, kRandomFlipLast + 1);
    m_currentFlip = style;
}

void FlipScript::setRotate(bool rotate)
{
    if (!m_doneInitializing)
        return;
    // The way back is silent. The sound follows m_currentFlip, so setAnimation has to come before
    // this call.
    if (rotate && !m_card.flipped)
        playFlipSound();
    m_rotateCard = rotate;
}

void FlipScript::playFlipSound()
{
    CardSoundCues* sounds = mainCamera ? mainCamera->sounds() : nullptr;
    if (!sounds)
        return;
    // The front and back flips have no case of their own and share the enlarge-then-turn sound.
    switch (static_cast<FlipStyle>(m_currentFlip)) {
    case FlipStyle::EarlyCelebration:
        sounds->playSoundEarlyCelebration();
        break;
    case FlipStyle::Helicopter:
        sounds->playSoundHelicopter();
        break;
    case FlipStyle::Teleporter:
        sounds->playSoundTeleporter();
        break;
    case FlipStyle::Crumble:
        sounds->playSoundCrumble();
        break;
    case FlipStyle::Vaporize:
        sounds->playSoundVaporize();
        break;
    default:
        sounds->playSoundEnlargeThenTurn();
        break;
    }
}

// cameraLocation is a stored position, set by these methods or by resetCameraLocation.
// getEndLocation, moveCard and the scatter read it, while getFlipLocation asks the live camera.
void FlipScript::updateCameraYZ(float y, float z)
{
    cameraLocation.setY(y);
    cameraLocation.setZ(z);
}

void FlipScript::updateCameraXZ(float x, float z)
{
    cameraLocation.setX(x);
    cameraLocation.setZ(z);
}

void FlipScript::updateCameraZ(float z)
{
    cameraLocation.setZ(z);
}

void FlipScript::updateCameraXYZ(float x, float y, float z)
{
    cameraLocation = {x, y, z};
}

void FlipScript::resetCameraLocation()
{
    if (!mainCamera)
        return;
    cameraLocation = mainCamera->cameraPosition();
    const QJsonArray json {cameraLocation.x(), cameraLocation.y(), cameraLocation.z()};
    qCDebug(lcCards).noquote() << "Reset camera location result: "
                               << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

// The speed is worked out here and kept, so a changed game_speed takes effect after another call.
void FlipScript::updateCardFlipSpeed()
{
    m_speed = m_session.game ? FlipTimings::degreesPerSpeedStep * float(normalisedGameSpeed(m_session.game->game_speed))
                             : FlipTimings::speedWithoutGame;
}

// These are approach rates: enlargeVar moves the helicopter, enlargeVar2 the enlarge-then-turn and
// the two horizontal flips. The customizeScreen flag that getEndLocation reads is not touched
// here.
void FlipScript::setCustomizeScreen()
{
    enlargeVar = FlipTimings::previewEnlarge;
    enlargeVar2 = FlipTimings::previewEnlarge2;
}

void FlipScript::simulationAdjustment()
{
    yVar = kDemoCloseUpY;
    // Set for a card count without a row too; from here on getDirection aims at xVar, yVar and
    // zVar and no longer at the camera line.
    simulation = true;
    const int count = m_session.game ? m_session.game->card_count : 0;
    for (const DemoCloseUp& entry : kDemoCloseUp)
        if (entry.cardCount == count) {
            xVar = entry.x;
            zVar = entry.z;
        }
}

void FlipScript::webGLAdjustment()
{
    const int count = m_session.game ? m_session.game->card_count : 0;
    for (const WebXVar& entry : kWebXVar)
        if (entry.cardCount == count)
            xVar = entry.x;
}

void FlipScript::setToOriginal()
{
    m_card.transform().setPosition(originalLocation);
}

void FlipScript::closeCard()
{
    if (closer)
        closer->closeCard();
}

// Targets of the close-up.

QVector3D FlipScript::getFlipLocation() const
{
    // The point on the line from the table's origin to the camera whose depth is zVar.
    const QVector3D c = mainCamera ? mainCamera->cameraPosition() : QVector3D(0, 0, zVar);
    // A camera at depth zero has no point of depth zVar on its line, so the target falls back to
    // the z axis. Otherwise x and y scale with the depth: camera (0, 4, -40) and zVar -30 give (0,
    // 3, -30).
    if (std::abs(c.z()) < 1e-6F)
        return {0, 0, zVar};
    return {c.x() * zVar / c.z(), c.y() * zVar / c.z(), zVar};
}

// A share of the offset from the card's place to cameraLocation: camera (0, 0, -45) and a card at
// (3, 0, 0) give (-2, 0, -30), or (-1, 0, -15) with customizeScreen.
QVector3D FlipScript::getEndLocation() const
{
    const float share = customizeScreen ? 1.0F / 3.0F : 2.0F / 3.0F;
    return (cameraLocation - originalLocation) * share;
}

QVector3D FlipScript::getBaseLocation() const
{
    return getEndLocation() - m_card.transform().position();
}

// The whole way still to go, not a unit vector; enlarge multiplies it by a share, so the steps get
// smaller as the card comes near.
QVector3D FlipScript::getDirection() const
{
    const QVector3D position = m_card.transform().position();
    if (simulation)
        return QVector3D(xVar, yVar, zVar) - position;
    if (zVar < 0)
        return getFlipLocation() - position;
    return getBaseLocation();
}

// moveCardIn lifts the card from here, 20 units under the close-up.
QVector3D FlipScript::riseStart() const
{
    return (zVar < 0 ? getFlipLocation() : getEndLocation()) - QVector3D(0, FlipTimings::riseDepth, 0);
}

// A gap of 30 at rate 4 and 0.02 s closes by 2.4 units, then by 2.2. The card gets near the target
// without quite reaching it, which is why arrived allows a margin.
void FlipScript::enlarge(float dt, float rate)
{
    Transform& t = m_card.transform();
    t.setPosition(t.position() + getDirection() * approachShare(rate, dt));
}

void FlipScript::moveCardIn(float dt)
{
    enlarge(dt, FlipTimings::riseRate);
}

bool FlipScript::arrived() const
{
    const float targetZ = zVar < 0 ? getFlipLocation().z() : getBaseLocation().z();
    // Depth falls on the way to the close-up: with zVar -30, a card at z -29 or lower counts as
    // there.
    return m_card.transform().position().z() <= targetZ + FlipTimings::arrivalMargin;
}

// Maps m_y from 180..360 to a yaw of 0..180, so callers put m_y at 180 first; 270 shows the card
// edge on. The clamp makes the last yaw exactly 180 after an overshoot, and the phase moves on so
// that the next update ends the flip.
void FlipScript::spinCardAround()
{
    if (m_y >= 360)
        m_y = 360;
    m_card.transform().setEulerAngles({0, m_y - 180, 0});
    if (m_y >= 360)
        ++m_animPhase;
}

// Common end of the styles. Those that pass false have just been left at yaw 180 by
// spinCardAround.
void FlipScript::postCardFlip(bool faceUp)
{
    m_preCardFlipCalled = false;
    // Has to fall together with the change of flipped: with m_rotateCard still set, the next
    // update would start the way back at once.
    m_rotateCard = false;
    m_card.flipped = true;
    m_ranPostCardFlip = true;
    m_doneOnce = false;
    m_animPhase = 0;
    // moveCardBack counts down from this value.
    m_y = 180;
    if (faceUp)
        m_card.transform().setEulerAngles({0, 180, 0});
    emit m_card.looksChanged();
}

// The styles.

void FlipScript::runCardFlip(float dt)
{
    switch (static_cast<FlipStyle>(m_currentFlip)) {
    case FlipStyle::FrontFlip:
        enlargeWhileTurningFromTop(dt);
        break;
    case FlipStyle::BackFlip:
        enlargeWhileTurningFromBottom(dt);
        break;
    case FlipStyle::EarlyCelebration:
        explodeThenFlyUp(dt);
        break;
    case FlipStyle::Helicopter:
        helicopterFlip(dt);
        break;
    case FlipStyle::Teleporter:
        teleporter(dt);
        break;
    case FlipStyle::Crumble:
        crumbleApart(dt);
        break;
    case FlipStyle::Vaporize:
        runVaporize(dt);
        break;
    default:
        enlargeAndThenTurn(dt);
        break; // 0, 1, and anything setAnimation never gives
    }
}

// m_y is pinned to 180 during the approach and set to 180 again after the hold, so what it gained
// during the pause does not shorten the turn. Phase 0 holds, phase 1 spins and phase 2 ends the
// flip.
void FlipScript::enlargeAndThenTurn(float dt)
{
    qCDebug(lcCards) << "Enlarge and turn";
    m_y += dt * m_speed;
    if (!arrived()) {
        m_timer = 0;
        m_y = 180;
    } else {
        qCDebug(lcCards) << "Start spin card for enlarge and turn";
        if (m_animPhase == 0) {
            m_timer += dt;
            if (m_timer > FlipTimings::hold) {
                m_y = 180;
                m_timer = 0;
                m_animPhase = 1;
            }
        } else if (m_animPhase == 1) {
            spinCardAround();
        } else {
            postCardFlip(false);
        }
    }
    // Runs during the hold and the spin as well, so the card keeps closing the rest of the gap.
    enlarge(dt, enlargeVar2);
}

void FlipScript::enlargeWhileTurningFromTop(float dt)
{
    // Pitch runs from -360 to -540 here and from 0 to 180 in the back flip: opposite directions
    // with the same end pose.
    turnOverHorizontalAxis(dt, [](float y) { return -180 - y; });
}

void FlipScript::enlargeWhileTurningFromBottom(float dt)
{
    turnOverHorizontalAxis(dt, [](float y) { return y - 180; });
}

// m_y has three stretches: up to 180 the card approaches without turning, at 180 it holds for a
// second, and from 180 to 360 it turns. At 300 degrees a second that makes about 0.6 + 1 + 0.6 =
// 2.2 s.
void FlipScript::turnOverHorizontalAxis(float dt, float (*pitchAt)(float y))
{
    m_y += dt * m_speed;
    if (m_y >= 360) {
        // Pitch 180 with roll 180 is the same pose as yaw 180, so setting the face-up angles
        // causes no visible jump.
        postCardFlip(true);
    } else if (m_y >= 180) {
        if (m_timer <= FlipTimings::hold) {
            m_y = 180;
            m_timer += dt;
        } else {
            // Turned over the horizontal axis with a half roll, so that the face comes up
            // upright and the end of the flip does not turn it on its head. The backs look the
            // same either way up.
            m_card.transform().setEulerAngles({pitchAt(m_y), 0, 180});
        }
    } else {
        m_timer = 0;
    }
    enlarge(dt, enlargeVar2);
}

void FlipScript::explodeThenFlyUp(float dt)
{
    if (m_animPhase > 0) {
        riseThenSpin(dt);
        return;
    }
    if (m_doneOnce)
        return;
    // The phase stays 0 for another half second; this flag keeps the updates in that time from
    // starting a second burst and Task. postCardFlip clears it.
    m_doneOnce = true;
    // The burst copies the card's position, so it has to come before the move to riseStart.
    if (closer)
        closer->burstMesh();
    m_card.transform().setPosition(riseStart());
    run(flyCardInAfterExplode());
}

void FlipScript::helicopterFlip(float dt)
{
    m_y += dt * m_speed;
    switch (m_animPhase) {
    case 0:
        // The roll stops at 360 after one turn while m_y runs on to 720. The hold waits for both
        // that count and the arrival, whichever is later.
        if (m_y < FlipTimings::helicopterTurns || !arrived()) {
            m_timer = 0;
            m_card.transform().setEulerAngles({0, 0, std::min(m_y, 360.0F)});
            enlarge(dt, enlargeVar);
        } else {
            m_timer += dt;
            if (m_timer > FlipTimings::hold) {
                m_timer = 0;
                m_animPhase = 1;
                m_y = 180;
            }
        }
        break;
    case 1:
        spinCardAround();
        break;
    default:
        postCardFlip(true);
        break;
    }
}

void FlipScript::teleporter(float dt)
{
    if (m_animPhase > 0) {
        // postCardFlip does not clear this flag, and left set it would keep the next teleport from
        // starting.
        if (m_animPhase > 2)
            m_teleporterStarted = false; // the flip ends on this step
        riseThenSpin(dt);
        return;
    }
    if (m_teleporterStarted)
        return;
    m_teleporterStarted = true;
    QPointer<CardEffect> effect;
    // Without a camera there is no effect, but the move and the Task still run, so the flip
    // completes.
    if (mainCamera) {
        auto& made = scene().add<CardEffect>(
            *mainCamera, CardEffectKind::Teleport, FlipTimings::teleportDelay + FlipTimings::teleportRise);
        made.transform()->setEulerAngles(m_card.transform().eulerAngles());
        made.transform()->setPosition(m_card.transform().position() + QVector3D(0, 0, FlipTimings::teleporterOffset));
        effect = &made;
    }
    m_card.transform().setPosition(riseStart());
    run(removeExplosionAndFlyCardIn(effect));
}

// Shared by the early celebration and the teleporter. Their Tasks raise the phase to 1 and then to
// 2, and spinCardAround raises it to 3, which ends the flip.
void FlipScript::riseThenSpin(float dt)
{
    switch (m_animPhase) {
    case 1:
        moveCardIn(dt);
        m_y = 180;
        break;
    case 2:
        spinCardAround();
        // Twice the usual pace, 0.3 s for the half turn at 300 degrees a second.
        m_y += 2 * dt * m_speed;
        break;
    default:
        postCardFlip(false);
        break;
    }
}

Task FlipScript::flyCardInAfterExplode()
{
    co_await wait(FlipTimings::burstDelay);
    ++m_animPhase;
    co_await wait(FlipTimings::burstRise);
    ++m_animPhase;
}

Task FlipScript::removeExplosionAndFlyCardIn(QPointer<CardEffect> effect)
{
    co_await wait(FlipTimings::teleportDelay);
    ++m_animPhase;
    co_await wait(FlipTimings::teleportRise);
    ++m_animPhase;
    // The effect was given the same 2.5 s to live, so it may be gone by now.
    if (effect)
        effect->destroy();
}

void FlipScript::crumbleApart(float dt)
{
    scatterAndGather(dt, kCrumble, &FlipScript::makeCardReappear);
}

void FlipScript::runVaporize(float dt)
{
    scatterAndGather(dt, kVaporize, &FlipScript::makeCardVisibleAgain);
}

void FlipScript::updateDisperse(const CardDisperse::Settings& settings)
{
    m_card.cardDisperse()->start(settings, time().count());
}

// Phase 0 starts the scatter, 1 waits for the hide Task, 2 starts the gather at the close-up, 3
// waits for finishAndGoToPost, 4 turns the card and 5 restores it. A phase that starts something
// is left right away, so that it runs once.
void FlipScript::scatterAndGather(float dt, const DisperseSteps& steps, Task (FlipScript::*hide)())
{
    switch (m_animPhase) {
    case 0: {
        CardDisperse::Settings scatter = steps.scatter;
        // With cameraLocation (0, 0, -40) the vaporize drifts to (0, 0, -30); the crumble's share
        // of 0 gives the zero vector.
        scatter.destination = cameraLocation * steps.scatterToCamera;
        updateDisperse(scatter);
        m_animPhase = 1;
        run((this->*hide)());
        break;
    }
    case 2:
        m_y = 180;
        m_card.transform().setPosition(simulation ? QVector3D(xVar, yVar, zVar)
                : zVar < 0                        ? getFlipLocation()
                                                  : getBaseLocation());
        updateDisperse(steps.gather);
        run(finishAndGoToPost());
        break;
    case 4:
        m_y += 2 * dt * m_speed;
        spinCardAround();
        break;
    case 5:
        m_card.cardDisperse()->disable();
        // Both styles hid the card's mesh and the vaporize its picture mesh too, so both are shown
        // again here.
        m_card.setMeshVisible(true);
        m_card.setPictureMeshVisible(true);
        postCardFlip(true);
        break;
    default:
        break; // 1 and 3: the tasks move the phase on
    }
}

Task FlipScript::makeCardReappear()
{
    co_await wait(FlipTimings::scatterTime);
    m_card.cardDisperse()->disable();
    m_card.setMeshVisible(false);
    m_animPhase = 2;
}

Task FlipScript::makeCardVisibleAgain()
{
    co_await wait(FlipTimings::scatterTime);
    m_card.cardDisperse()->disable();
    m_card.setMeshVisible(false);
    m_card.setPictureMeshVisible(false);
    m_animPhase = 2;
}

Task FlipScript::finishAndGoToPost()
{
    // Leaves phase 2 before the wait, so that a later update does not begin another gather.
    m_animPhase = 3;
    co_await wait(FlipTimings::gatherTime);
    m_animPhase = 4;
}

// The way back and the deal.

void FlipScript::moveCardBack(float dt)
{
    // m_y measures time here, not the card's angle: 180 down to 0 takes 0.6 s at 300 degrees a
    // second. flipped stays true, since turning the card face down is left to CloseCard.
    m_y -= dt * m_speed;
    if (m_y > 0) {
        moveCard(dt);
        return;
    }
    Transform& t = m_card.transform();
    m_card.clicked = false;
    m_ranMoveCardBack = true;
    m_transforming = false;
    m_rotateCard = false;
    // The table's click flag is released at the end of the way back, not at the end of the flip.
    if (table)
        table->turnState().isCardClicked = false;
    m_animPhase = 0;
    m_y = 0;
    t.setPosition(originalLocation);
}

void FlipScript::moveCard(float dt)
{
    Transform& t = m_card.transform();
    // A fixed step per degree: the 180 degrees add up to 1.8 times the vector from cameraLocation
    // to the card's place, whatever the speed. With that camera at z -45, a card at -30 is back at
    // z 0 after about 67 degrees.
    t.setPosition(t.position() + (originalLocation - cameraLocation) * dt * m_speed / FlipTimings::returnDivisor);
    // The card comes home towards greater z, so a z past its place means it has overshot; it then
    // waits there until m_y runs out.
    if (originalLocation.z() - t.position().z() < 0)
        t.setPosition(originalLocation);
}

void FlipScript::flyCardIn(float dt)
{
    Transform& t = m_card.transform();
    const QVector3D to = originalLocation - t.position();
    // An approach by shares does not quite arrive, so 0.05 units on x and y end the deal. The snap
    // also settles z, which this test leaves out.
    if (std::abs(to.x()) < FlipTimings::flyInSnap && std::abs(to.y()) < FlipTimings::flyInSnap) {
        m_flyIn = false;
        m_animPhase = 0;
        m_y = 0;
        t.setPosition(originalLocation);
        return;
    }
    t.setPosition(t.position() + to * approachShare(FlipTimings::flyInRate, dt));
}

} // namespace vellomar
