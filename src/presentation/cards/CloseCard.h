#pragma once

#include "engine/Component.h"

#include <QPointer>
#include <QVector3D>

namespace vellomar {

class Card;
class CardEffect;
class CardStage;
class OpenCard;
struct Session;
enum class CardEffectKind;

/// How long a preview screen plays match animation `anim` before it resets the card; none for an
/// animation that is not one of the thirteen.
[[nodiscard]] Seconds matchPreviewTime(int anim);

/// Turns a face-up card face down after a miss, and plays the match animation that takes the
/// cards of a found pair off the table.
class CloseCard : public Component {
    Q_OBJECT

public:
    CloseCard(Scene& scene, Session& session, Card& card, OpenCard& open);

    QPointer<CardStage> mainCamera; ///< carries the sounds; the tornado aims at it

    /// Starts the turn back of a face-up card; a face-down card is left alone.
    void closeCard();
    /// Takes the card out of the match screen's list and, when it is face up, plays `anim`.
    void removeCard(int anim);
    /// Plays match animation `anim` with its sound; nothing on an inactive card.
    void runRemoveAnim(int anim);
    /// A preview screen's whole showing of match animation `anim`: plays it for `playFor`, the
    /// confetti and the teleport below the view, then undoes the burn or the fade. The screen
    /// hides the card and resets the rest (`resetRemoveVars`, its place and scale) itself.
    Task previewMatch(int anim, Seconds playFor);
    /// The preview screens' resets before they show the card again.
    void resetRemoveVars();
    void resetBurn();
    void resetFadeForPreview();
    /// Breaks the card's mesh into flying fragments where it stands.
    void burstMesh();

    [[nodiscard]] bool needToClose() const { return m_needToClose; }
    [[nodiscard]] bool readyToRemove() const { return m_readyToRemove; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void turnBack(float dt);
    void finishRemoveCard();
    void setupFading();
    /// Back from the fade layers to the card's own.
    void removeFading();
    QPointer<CardEffect> copyEffect(CardEffectKind kind, float dz, Seconds lifetime);
    [[nodiscard]] QVector3D tornadoPlace() const;
    void playMatchSound(int anim);
    [[nodiscard]] bool numbersOnBacks() const;

    Task moveCardAndRemoveExplosion();
    Task moveCardAndRemoveAscension(QPointer<CardEffect> effect, Seconds w);
    Task removeFadingCard();
    Task resetFade();

    Session& m_session;
    Card& m_card;
    OpenCard& m_open;
    float m_y = 0;
    bool m_needToClose = false;
    float m_raisedHeight = 1;
    QVector3D m_direction {0, 0, -1};
    bool m_burning = false;
    float m_burnFloat = 0;
    bool m_readyToRemove = false;
    bool m_fadingSet = false;
    bool m_flyup = false;
    bool m_shrink = false;
    float m_flyUpVal = 0;
    float m_shrinkVal = 0;
};

} // namespace vellomar
