#pragma once

#include "engine/Component.h"
#include "presentation/cards/Card.h"

#include <QPointer>
#include <QVector3D>

namespace vellomar {

class CardStage;
class CardTable;
class CloseCard;
class CardEffect;
struct DisperseSteps;
struct Session;

/// Turns a face-down card face up in one of the game's flip styles, carries it back face up to
/// its grid place, and flies a freshly dealt card onto the table. Started by OpenCard, stepped
/// every frame.
class FlipScript : public Component {
    Q_OBJECT

public:
    FlipScript(Scene& scene, Session& session, Card& card);

    // Set by the card's maker.
    QPointer<CardStage> mainCamera; ///< the stage's camera: its sounds, and where the close-up lies
    CardTable* table = nullptr; ///< the screen in the scene, told when the card is back in place
    QPointer<CloseCard> closer;
    float xVar = 0, yVar = 0, zVar = 0; ///< the demo's close-up point; zVar < 0 is a match card's depth
    float enlargeVar = 10; ///< approach rate per second of the helicopter
    float enlargeVar2 = 12; ///< approach rate per second of the other styles
    bool customizeScreen = false; ///< a preview card: it comes half as far
    bool simulation = false; ///< a demo card
    QVector3D cameraLocation; ///< where the close-up camera stands
    QVector3D originalLocation; ///< the grid place, copied from the card when it starts

    /// The style of the next flip; the random style draws one from 1 to 7.
    void setAnimation(int style);
    /// True on a face-down card plays the style's sound and starts the flip; on a face-up card
    /// it starts the way back. Ignored before the component has started.
    void setRotate(bool rotate);
    [[nodiscard]] bool getRotate() const { return m_rotateCard; }
    /// Whether the component has started, so that setRotate can turn the card.
    [[nodiscard]] bool hasStarted() const { return m_doneInitializing; }
    void setFlyIn(bool flyIn) { m_flyIn = flyIn; }
    [[nodiscard]] bool getFlyIn() const { return m_flyIn; }
    [[nodiscard]] bool getPreCardFlip() const { return m_preCardFlipCalled; }
    void setPreCardFlip(bool called) { m_preCardFlipCalled = called; }
    void setTransforming(bool transforming) { m_transforming = transforming; }
    [[nodiscard]] bool isTransforming() const { return m_transforming; }
    /// The flip has ended face up (OpenCard reads and clears it).
    [[nodiscard]] bool getPostCardFlip() const { return m_ranPostCardFlip; }
    void hasRanPostCardFlip(bool ran) { m_ranPostCardFlip = ran; }
    /// The card is back at its grid place (OpenCard or the preview screen reads and clears it).
    [[nodiscard]] bool getMoveCardBack() const { return m_ranMoveCardBack; }
    void hasRanMoveCardBack(bool ran) { m_ranMoveCardBack = ran; }

    void updateCameraYZ(float y, float z);
    void updateCameraXZ(float x, float z);
    void updateCameraZ(float z);
    void updateCameraXYZ(float x, float y, float z);
    /// Takes the close-up location from the stage's camera.
    void resetCameraLocation();
    /// Recomputes the turning speed from the current game's speed.
    void updateCardFlipSpeed();
    /// Preview mode: slower approaches.
    void setCustomizeScreen();
    /// Demo mode: the demo's close-up point by the game's card count.
    void simulationAdjustment();
    /// Sets xVar by card count for the web build; it steers demo cards only.
    void webGLAdjustment();
    /// Puts the card at its grid place at once.
    void setToOriginal();
    void closeCard();

    [[nodiscard]] int currentFlip() const { return m_currentFlip; }
    /// Degrees per second: 150 per step of game speed.
    [[nodiscard]] float speed() const { return m_speed; }
    [[nodiscard]] int animPhase() const { return m_animPhase; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void runCardFlip(float dt);
    void enlargeAndThenTurn(float dt);
    void enlargeWhileTurningFromTop(float dt);
    void enlargeWhileTurningFromBottom(float dt);
    /// Styles 2 and 3: approach, hold, and turn over the horizontal axis to `pitchAt(y)`.
    void turnOverHorizontalAxis(float dt, float (*pitchAt)(float y));
    void explodeThenFlyUp(float dt);
    void helicopterFlip(float dt);
    void teleporter(float dt);
    void riseThenSpin(float dt);
    void crumbleApart(float dt);
    void runVaporize(float dt);
    /// Styles 7 and 8: scatter, `hide` the card until it reappears at the close-up, gather and
    /// turn.
    void scatterAndGather(float dt, const DisperseSteps& steps, Task (FlipScript::*hide)());
    void updateDisperse(const CardDisperse::Settings& settings);
    void moveCardBack(float dt);
    void moveCard(float dt);
    void flyCardIn(float dt);

    void postCardFlip(bool faceUp);
    void spinCardAround();
    void enlarge(float dt, float rate);
    /// The rise of styles 4 and 6 from below the close-up.
    void moveCardIn(float dt);
    /// What an approach still has to travel: to the demo point, the flip point or the end point.
    [[nodiscard]] QVector3D getDirection() const;
    /// Where styles 4 and 6 hide the card, below the close-up.
    [[nodiscard]] QVector3D riseStart() const;
    [[nodiscard]] bool arrived() const;
    [[nodiscard]] QVector3D getFlipLocation() const;
    [[nodiscard]] QVector3D getEndLocation() const;
    [[nodiscard]] QVector3D getBaseLocation() const;
    void playFlipSound();

    // The card of styles 4 and 6, hidden below the close-up, stays a while, rises (phase 1),
    // then spins face up (phase 2); the teleporter's effect goes with the rise.
    Task flyCardInAfterExplode();
    Task removeExplosionAndFlyCardIn(QPointer<CardEffect> effect);
    // Styles 7 and 8: the scattered card is hidden and comes back at the close-up (phase 2).
    Task makeCardReappear();
    Task makeCardVisibleAgain();
    Task finishAndGoToPost();

    Session& m_session;
    Card& m_card;
    bool m_rotateCard = false;
    bool m_flyIn = false;
    bool m_preCardFlipCalled = false;
    bool m_doneOnce = false;
    bool m_teleporterStarted = false;
    bool m_transforming = false;
    bool m_ranPostCardFlip = false;
    bool m_ranMoveCardBack = false;
    bool m_doneInitializing = false;
    int m_animPhase = 0;
    float m_y = 0;
    float m_timer = 0;
    int m_currentFlip = 0;
    float m_speed = 300;
};

} // namespace vellomar
