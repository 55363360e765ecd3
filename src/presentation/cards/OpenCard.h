#pragma once

#include "engine/Component.h"

#include <QPointer>

namespace vellomar {

class Card;
class CardTable;
class FlipScript;
struct Session;

/// Taps on a card, the start of its flip, the hold in the close-up and the hand-over to the
/// screen. The screen casts the ray of a touch and calls onMouseDown on the card it hits.
class OpenCard : public Component {
    Q_OBJECT

public:
    OpenCard(Scene& scene, Session& session, Card& card, FlipScript& flip);

    // Set by the card's maker before the card starts.
    CardTable* ppScript = nullptr; ///< the match screen; null on preview cards
    bool gameSimulationMode = false; ///< a card of the waiting room's demo
    bool previewer = false; ///< a single preview card: it installs a preview game

    /// A tap on this card.
    void onMouseDown();
    /// Flips the card without a tap and without a server call: another player's flip, the demo,
    /// the previews.
    void startRotate();
    void startFlyIn();
    /// The hold unit from a speed step, in whole steps as the demo and the previews give it.
    void setTimeForCardFlipBack(int speed);
    /// The single preview card of the customise and shop screens: its close-up lies far back.
    void setCustomizeMode();
    /// The tap's pre-flip step alone.
    void flipAndShowCard();
    Card& getCard() { return m_card; }

    /// The hold unit t in seconds.
    [[nodiscard]] float timeForCardFlipBack() const { return m_timeForCardFlipBack; }
    [[nodiscard]] bool holdingCard() const { return m_holdingCard; }

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void preCardFlip();
    void placeCloseUpCamera();
    /// A demo card's close-up, by card count; a count not in its table leaves it.
    void updateCameraPositionForGameSimulation();
    [[nodiscard]] bool numbersOnBacks() const;
    Task pauseForJumpBack();
    Task runMatchCheck();

    Session& m_session;
    Card& m_card;
    FlipScript& m_fs;
    float m_timeForCardFlipBack = 1.0F / 3.0F;
    bool m_holdingCard = false;
    /// This card set the table's `cardTransforming` and has not cleared it yet.
    bool m_holdsTransforming = false;
};

} // namespace vellomar
