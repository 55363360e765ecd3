/*
 * Turns a missed card back face down and plays the animation that takes a matched card away.
 * closeCard arms a turn that onUpdate then steps through turnBack. runRemoveAnim starts a removal
 * that ends by setting m_readyToRemove: at once, by a flag that onUpdate advances with frame time,
 * or by a Task that waits. onUpdate then calls finishRemoveCard, which destroys a flipped card and
 * leaves any other alone. A preview can therefore play the same animations on a card that is not
 * flipped and restore it with the reset methods.
 */
#include "presentation/cards/CloseCard.h"

#include "engine/Engine.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardLog.h"
#include "presentation/cards/CardSoundCues.h"
#include "presentation/cards/CardStage.h"
#include "presentation/cards/CardStyles.h"
#include "presentation/cards/CardTable.h"
#include "presentation/cards/OpenCard.h"
#include "presentation/effects/CardEffect.h"
#include "session/Session.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vellomar {

namespace {

/// Motion and timing of the turn back and the match animations.
struct CloseTimings {
    // A turn back covers 180 degrees in 180 / 600 = 0.3 s.
    static constexpr float turnDegreesPerSecond = 600;
    // Units per second: 0.15 s of rising adds 4.5 units and 0.15 s of sinking takes off 3, so
    // turnBack sets z to 0 itself at the end.
    static constexpr float riseSpeed = 30, sinkSpeed = 20;
    static constexpr Seconds teleportCleanup {1.5};
    static constexpr Seconds explosionHold {0.5}, explosionCleanup {1.5};
    static constexpr Seconds ascendHold {0.5}, abductedHold {1.5}, ascensionCleanup {1.5};
    // Delay plus duration is 1 + 1 = 2 s, the moment of removal. If either grows, fadeRemoval has
    // to grow too, or the card goes before it has faded out.
    static constexpr Seconds fadeDelay {1}, fadeDuration {1}, fadeRemoval {2};
    static constexpr Seconds previewFadeReset {1.5};
    static constexpr Seconds burstFragmentsLive {2.5};
    static constexpr float flyUpSpeed = 60, flyUpTime = 1;
    // Scale lost per second on x and y: a card at scale 1 is gone after a third of a second.
    static constexpr float shrinkRate = 3, shrinkTime = 1;
    static constexpr float tornadoDepth = 2;
};

/// Out of view above the table, where a card goes while its effect plays on.
const QVector3D kOffTable {0, 20, 0};
/// Below the preview screens' view, where their confetti and teleport play.
const QVector3D kPreviewBelowView {0, -24, -20};

} // namespace

Seconds matchPreviewTime(int anim)
{
    // Seconds by animation number, in the order of kSounds in playMatchSound; a new animation
    // needs an entry in both tables.
    static constexpr std::array<double, 13> kWaits {1, 1, 2, 2.5, 2, 2, 2, 3, 2, 3, 2, 2, 2};
    if (anim < 0 || anim >= int(kWaits.size()))
        return Seconds(0);
    return Seconds(kWaits[std::size_t(anim)]);
}

CloseCard::CloseCard(Scene& scene, Session& session, Card& card, OpenCard& open)
    : Component(scene)
    , m_session(session)
    , m_card(card)
    , m_open(open)
{
}

void CloseCard::onStart()
{
    m_y = 0;
    m_needToClose = false;
    m_raisedHeight = 1;
    // Points to negative z, the side a card rises to. Its length scales both the rise and the
    // sink.
    m_direction = QVector3D(0, 0, -1) * m_raisedHeight;
}

bool CloseCard::numbersOnBacks() const
{
    return m_session.game && m_session.game->number_card_backs;
}

void CloseCard::closeCard()
{
    if (!m_card.flipped)
        return;
    m_needToClose = true;
    // The count that turnBack runs down to 0. A second call during the turn starts again from 180,
    // since flipped stays true until the turn ends.
    m_y = 180;
}

void CloseCard::onUpdate()
{
    const auto dt = static_cast<float>(deltaTime().count());
    if (m_needToClose)
        turnBack(dt);

    Transform& t = m_card.transform();
    // One flag-driven animation advances per frame: the burn first, then the fly-up, then the
    // shrink. The Task-based ones bypass this chain and just set m_readyToRemove.
    if (m_burning) {
        if (m_burnFloat > 0) {
            m_burnFloat -= dt;
        } else {
            m_burning = false;
            m_burnFloat = 0;
            m_readyToRemove = true;
        }
        // The last step can take m_burnFloat below zero, as in 0.01 - 0.016, so the value handed
        // on is held at 0.
        m_card.setBurnProgress(std::max(m_burnFloat, 0.0F));
    } else if (m_flyup) {
        t.translate(QVector3D(0, CloseTimings::flyUpSpeed, 0) * dt);
        m_flyUpVal += dt;
        if (m_flyUpVal > CloseTimings::flyUpTime) {
            m_readyToRemove = true;
            m_flyup = false;
        }
    } else if (m_shrink) {
        const float step = dt * CloseTimings::shrinkRate;
        m_shrinkVal += dt;
        // Ends the shrink of a card whose scale is above 3, which cannot reach zero within the
        // second.
        if (m_shrinkVal > CloseTimings::shrinkTime) {
            m_readyToRemove = true;
            m_shrink = false;
        } else {
            QVector3D scale = t.scale();
            // x and y stop separately, so a card of scale 1 by 0.5 loses its height first and the
            // shrink ends when both are used up.
            if (scale.x() > 0)
                scale.setX(scale.x() - step);
            if (scale.y() > 0)
                scale.setY(scale.y() - step);
            t.setScale(scale);
            if (scale.x() <= 0 && scale.y() <= 0) {
                m_readyToRemove = true;
                m_shrink = false;
            }
        }
    }
    // Tested after the steps above, so a flag they raise is handled in the same frame.
    if (m_readyToRemove)
        finishRemoveCard();
}

// Above 90 degrees the card rises off the table, from 90 down it sinks back. A step may jump past
// 0, so the final pose is set outright instead of being reached by adding steps.
void CloseCard::turnBack(float dt)
{
    Transform& t = m_card.transform();
    m_y -= CloseTimings::turnDegreesPerSecond * dt;
    if (m_y > 0) {
        if (m_y > 90) {
            t.translate(m_direction * dt * CloseTimings::riseSpeed);
        } else {
            t.translate(-m_direction * dt * CloseTimings::sinkSpeed);
            // Sinking moves towards positive z, so this stops the card at depth 0.
            if (t.position().z() > 0)
                t.setPosition({t.position().x(), t.position().y(), 0});
        }
        t.setEulerAngles({0, m_y, 0});
        return;
    }
    m_card.setImageFadeAlpha(0);
    m_needToClose = false;
    // Cleared before looksChanged is emitted, so a listener that reads it finds a face-down card.
    m_card.flipped = false;
    m_y = 0;
    t.setEulerAngles({0, 0, 0});
    t.setPosition({t.position().x(), t.position().y(), 0});
    if (numbersOnBacks())
        m_card.setLabel(m_card.cardLabel);
    emit m_card.looksChanged();
}

void CloseCard::removeCard(int anim)
{
    if (m_open.ppScript) {
        // Done before the animation starts, and also for a card that is not flipped, so the list
        // no longer holds this card while it plays out. Entries whose card is already gone are
        // swept out on the same pass.
        auto& list = m_open.ppScript->turnState().cardList;
        std::erase_if(list, [this](const QPointer<Card>& c) { return !c || c == &m_card; });
    }
    if (m_card.flipped)
        runRemoveAnim(anim);
}

// Places an effect at the card's pose, shifted by dz; a negative dz lies on the side a card rises
// to. The effect has its own lifetime and plays on after the card is moved away. The returned
// QPointer turns null once the effect is gone.
QPointer<CardEffect> CloseCard::copyEffect(CardEffectKind kind, float dz, Seconds lifetime)
{
    auto& effect = scene().add<CardEffect>(m_card.stage(), kind, lifetime);
    effect.transform()->setEulerAngles(m_card.transform().eulerAngles());
    effect.transform()->setScale(m_card.transform().scale());
    effect.transform()->setPosition(m_card.transform().position() + QVector3D(0, 0, dz));
    return &effect;
}

void CloseCard::burstMesh()
{
    // Looks and pose are read at this moment, so callers hide or move the card after the call.
    // Without an active picture its source is passed empty.
    CardEffectLooks looks {m_card.faceSource(), m_card.backSource(),
        m_card.pictureActive() ? m_card.pictureSource() : QString(), m_card.imageFadeAlpha()};
    auto& burst
        = scene().add<CardEffect>(m_card.stage(), CardEffectKind::MeshBurst, CloseTimings::burstFragmentsLive, looks);
    burst.transform()->setPosition(m_card.transform().position());
    burst.transform()->setEulerAngles(m_card.transform().eulerAngles());
    burst.transform()->setScale(m_card.transform().scale());
}

// anim indexes the table without a range check and must lie between 0 and 12; runRemoveAnim sees
// to that before it calls. With no camera or no sound cues the animation runs silent.
void CloseCard::playMatchSound(int anim)
{
    CardSoundCues* sounds = mainCamera ? mainCamera->sounds() : nullptr;
    if (!sounds)
        return;
    using Cue = void (CardSoundCues::*)();
    static constexpr std::array<Cue, 13> kSounds {&CardSoundCues::playSoundGlassBreaking,
        &CardSoundCues::playSoundExplosion, &CardSoundCues::playSoundBurnAway, &CardSoundCues::playSoundSplode,
        &CardSoundCues::playSoundSparkler, &CardSoundCues::playSoundSparkler, &CardSoundCues::playSoundAbducted,
        &CardSoundCues::playSoundAurora, &CardSoundCues::playSoundTornado, &CardSoundCues::playSoundAbducted,
        &CardSoundCues::playSoundFadeAway, &CardSoundCues::playSoundFlyUp, &CardSoundCues::playSoundPowerDown};
    (sounds->*kSounds[static_cast<std::size_t>(anim)])();
}

void CloseCard::runRemoveAnim(int anim)
{
    if (!m_card.isActive())
        return;
    // Numbers such as -1 or 13 play the confetti. This comes before playMatchSound, so that the
    // sound matches what is shown.
    if (anim < 1 || anim > 12)
        anim = static_cast<int>(MatchAnimation::Confetti);
    playMatchSound(anim);
    switch (static_cast<MatchAnimation>(anim)) {
    case MatchAnimation::Teleport:
        copyEffect(CardEffectKind::Teleport, -2, CloseTimings::teleportCleanup);
        // The effect has already copied the card's position, so it stays at the old place.
        m_card.transform().setPosition(kOffTable);
        m_readyToRemove = true;
        break;
    case MatchAnimation::BurnAway:
        // The burning face replaces the plain and the fade layer of the face, and the picture
        // moves to its plain layer. onUpdate then runs m_burnFloat from 1 to 0 in one second.
        m_card.setBurningFace(true);
        m_card.setImage(true);
        m_card.setImageFade(false);
        m_card.setCardFaceImage(false);
        m_card.setCardFaceImageFade(false);
        m_burning = true;
        m_burnFloat = 1;
        break;
    case MatchAnimation::Splode:
        copyEffect(CardEffectKind::Splode, 1, CloseTimings::explosionHold + CloseTimings::explosionCleanup);
        run(moveCardAndRemoveExplosion());
        break;
    case MatchAnimation::Sparkler:
        copyEffect(CardEffectKind::Sparkler, -3, CloseTimings::explosionHold + CloseTimings::explosionCleanup);
        run(moveCardAndRemoveExplosion());
        break;
    case MatchAnimation::Tentacles:
        copyEffect(CardEffectKind::Tentacles, -1, CloseTimings::explosionHold + CloseTimings::explosionCleanup);
        run(moveCardAndRemoveExplosion());
        break;
    case MatchAnimation::Ascend:
    case MatchAnimation::Aurora: {
        const auto kind
            = anim == static_cast<int>(MatchAnimation::Ascend) ? CardEffectKind::Ascend : CardEffectKind::Aurora;
        const Seconds w = CloseTimings::ascendHold;
        // The lifetime equals the two waits inside the Task, 0.5 + 1.5 = 2 s.
        run(moveCardAndRemoveAscension(copyEffect(kind, -1, w + CloseTimings::ascensionCleanup), w));
        break;
    }
    case MatchAnimation::Abducted: {
        const Seconds w = CloseTimings::abductedHold;
        run(moveCardAndRemoveAscension(
            copyEffect(CardEffectKind::Abducted, -1, w + CloseTimings::ascensionCleanup), w));
        break;
    }
    case MatchAnimation::Tornado: {
        const Seconds w = CloseTimings::abductedHold;
        QPointer<CardEffect> effect = copyEffect(CardEffectKind::Tornado, 0, w + CloseTimings::ascensionCleanup);
        // Replaces the position that copyEffect took from the card.
        effect->transform()->setPosition(tornadoPlace());
        run(moveCardAndRemoveAscension(effect, w));
        break;
    }
    case MatchAnimation::FadeAway: {
        // The layers are switched once; m_fadingSet stays set until removeFading or
        // resetRemoveVars clears it.
        if (!m_fadingSet)
            setupFading();
        QPointer<Card> card = &m_card;
        // The fade scales the alphas found at the start: a photo at 0.8 stands at 0.4 when k is
        // 0.5.
        const float photo = m_card.imageFadeAlpha();
        const float face = m_card.faceFadeAlpha();
        engine().tweens().start({.owner = &m_card,
            .duration = CloseTimings::fadeDuration,
            .delay = CloseTimings::fadeDelay,
            .curve = Ease::InOutSine,
            .update = [card, photo, face](float k) {
                if (!card)
                    return;
                card->setImageFadeAlpha(photo * (1 - k));
                card->setFaceFadeAlpha(face * (1 - k));
            }});
        run(removeFadingCard());
        break;
    }
    case MatchAnimation::FlyUp:
        m_flyUpVal = 0;
        m_flyup = true;
        break;
    case MatchAnimation::Shrink:
        m_shrinkVal = 0;
        m_shrink = true;
        break;
    default: // Confetti
        burstMesh();
        m_card.setMeshVisible(false);
        m_card.setPictureMeshVisible(false);
        m_readyToRemove = true;
        break;
    }
}

QVector3D CloseCard::tornadoPlace() const
{
    // On the line from the card's lower part to the camera, two units of depth from the card.
    const Transform& t = m_card.transform();
    // A quarter of the scaled height below the card's position: height 4 at scale 1 gives 1 unit.
    const QVector3D bottom = t.position() - QVector3D(0, m_card.colliderHeight() * t.scale().y() / 4, 0);
    if (!mainCamera)
        return bottom + QVector3D(0, 0, -CloseTimings::tornadoDepth);
    const QVector3D d = mainCamera->cameraPosition() - bottom;
    // Scales the line to 2 units of z: d = (0, 4, -40) gives a factor of 0.05 and a step of (0,
    // 0.2, -2). A camera at the card's own depth gives factor 0, which avoids the division and
    // leaves the effect at the bottom point.
    const float factor = std::abs(d.z()) > 1e-6F ? std::abs(CloseTimings::tornadoDepth / d.z()) : 0;
    const QVector3D place = bottom + d * factor;
    qCDebug(lcCards) << "Dir: " << d;
    qCDebug(lcCards) << "Factor: " << factor;
    qCDebug(lcCards) << "New dir: " << d * factor;
    qCDebug(lcCards) << "Bottom of anim: " << bottom;
    return place;
}

Task CloseCard::moveCardAndRemoveExplosion()
{
    co_await wait(CloseTimings::explosionHold);
    m_readyToRemove = true;
    m_card.transform().setPosition(kOffTable);
    // The effect copy goes by its own clean-up timer, 1.5 s from now.
}

Task CloseCard::moveCardAndRemoveAscension(QPointer<CardEffect> effect, Seconds w)
{
    co_await wait(w);
    m_card.transform().setPosition(kOffTable);
    co_await wait(CloseTimings::ascensionCleanup);
    // The effect's own lifetime is as long as both waits together, so it may be gone already.
    if (effect)
        effect->destroy();
    m_readyToRemove = true;
}

void CloseCard::setupFading()
{
    m_fadingSet = true;
    m_card.setImageFade(true);
    m_card.setImage(false);
    m_card.setCardFaceImageFade(true);
    m_card.setCardFaceImage(false);
}

Task CloseCard::removeFadingCard()
{
    co_await wait(CloseTimings::fadeRemoval);
    m_readyToRemove = true;
}

void CloseCard::finishRemoveCard()
{
    if (m_card.flipped) {
        m_card.setActive(false);
        m_y = 0;
        m_needToClose = false;
        m_card.destroy();
    }
    // Cleared in both cases, or onUpdate would come back here each frame for a card that stays.
    m_readyToRemove = false;
}

Task CloseCard::previewMatch(int anim, Seconds playFor)
{
    runRemoveAnim(anim);
    // runRemoveAnim has already given the effect its position, so this moves the card alone; for
    // the teleport it replaces kOffTable.
    if (anim == int(MatchAnimation::Confetti) || anim == int(MatchAnimation::Teleport))
        m_card.transform().setPosition(kPreviewBelowView);
    co_await wait(playFor);
    if (anim == int(MatchAnimation::BurnAway))
        resetBurn();
    // This starts a Task that is not awaited, so previewMatch ends about 1.5 s before the alphas
    // and layers are restored.
    if (anim == int(MatchAnimation::FadeAway))
        resetFadeForPreview();
}

// Stops the flag-driven animations where they stand and drops a pending removal. With m_fadingSet
// cleared, the next fade sets up its layers again.
void CloseCard::resetRemoveVars()
{
    m_burning = false;
    m_burnFloat = 0;
    m_readyToRemove = false;
    m_fadingSet = false;
    m_flyup = false;
    m_shrink = false;
    m_flyUpVal = 0;
    m_shrinkVal = 0;
}

// Progress 1 is where BurnAway starts from. The face returns to its plain layer, but the picture
// comes back on its fade layer, unlike after removeFading.
void CloseCard::resetBurn()
{
    m_card.setBurnProgress(1);
    m_card.setImageFade(true);
    m_card.setCardFaceImage(true);
    m_card.setBurningFace(false);
    m_card.setImage(false);
}

void CloseCard::resetFadeForPreview()
{
    run(resetFade());
}

Task CloseCard::resetFade()
{
    co_await wait(CloseTimings::previewFadeReset);
    // The next FadeAway reads its start values from these alphas, so they have to be back at 1 or
    // it would fade from nothing.
    m_card.setImageFadeAlpha(1);
    m_card.setFaceFadeAlpha(1);
    removeFading();
}

void CloseCard::removeFading()
{
    m_fadingSet = false;
    m_card.setImageFade(false);
    m_card.setImage(true);
    m_card.setCardFaceImageFade(false);
    m_card.setCardFaceImage(true);
}

} // namespace vellomar
