#pragma once

#include "DataStructs/Records.h"
#include "creation/ToggleRow.h"
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "presentation/cards/CardStage.h"
#include "presentation/cards/CardTemplate.h"

#include <QPointer>
#include <QVector3D>

namespace vellomar {

class CardBackPicker;
class PrevGameDataLoader;
class UISounds;
struct Session;

/// The second screen of a new game: the flip style and the match animation, each played on a
/// live preview card, the card back, the speed, the turn time and the game's flags. Every
/// choice is written into the session's game; the screen saves it locally as it leaves, for
/// the picture screen or back to the options.
class CustomizeGameScript : public Component {
    Q_OBJECT
    Q_PROPERTY(vellomar::ToggleRow* animToggles READ animToggles CONSTANT)
    Q_PROPERTY(vellomar::ToggleRow* matchToggles READ matchToggles CONSTANT)
    Q_PROPERTY(vellomar::ToggleRow* gameSpeedToggles READ gameSpeedToggles CONSTANT)
    Q_PROPERTY(vellomar::ToggleRow* playerTurnToggles READ playerTurnToggles CONSTANT)
    Q_PROPERTY(vellomar::CardBackPicker* cardBacks READ cardBacks CONSTANT)
    Q_PROPERTY(vellomar::CardStage* stage READ stage CONSTANT)
    Q_PROPERTY(QObject* sounds READ soundsObject CONSTANT)
    WIDGET(Dialog, cardFlipPanel)
    WIDGET(Dialog, cardMatchPanel)
    WIDGET(Label, currentAnimation)
    WIDGET(Label, currentMatchAnimation)
    WIDGET(Toggle, privateGame)
    WIDGET(Toggle, myLocationOnly)
    WIDGET(Toggle, numberCardBacks)
    WIDGET(Toggle, playerCountIncCreator)
    WIDGET(Toggle, delayPic)
    WIDGET(Label, privateGameYesNo)
    WIDGET(Label, myLocationOnlyYesNo)
    WIDGET(Label, numberCardBacksYesNo)
    WIDGET(Label, playerCountIncCreatorYesNo)
    WIDGET(Label, privateGameText)
    WIDGET(Dialog, privateGamePopup)
    WIDGET(ImageWidget, cardBackImage)
    WIDGET(Label, cardBackText)
    WIDGET(Button, backButton)
    WIDGET(Animator, anims)

public:
    static constexpr Seconds kLeaveTime {1};
    static constexpr Seconds kPreviewDelay {0.6};
    static constexpr Seconds kTurnBackDelay {1};
    static constexpr Seconds kHideAfterTurnBack {0.3};
    static constexpr Seconds kPlaceAfterMatch {1.2};
    /// The preview camera: the card fills about a third of the screen's height.
    static constexpr QVector3D kCameraPosition {0, 0, -34};

    /// The largest size of the chosen style's and animation's names, in canvas units.
    static constexpr int kChoiceTextSize = 17;

    CustomizeGameScript(Scene& scene, Session& session, PrevGameDataLoader& prevGame, CardBackPicker& cardBacks,
        UISounds& sounds, CardArtLibrary& art);

    ToggleRow* animToggles() { return &m_flips; }
    ToggleRow* matchToggles() { return &m_matches; }
    ToggleRow* gameSpeedToggles() { return &m_speeds; }
    ToggleRow* playerTurnToggles() { return &m_turnTimes; }
    [[nodiscard]] CardBackPicker* cardBacks() const { return m_cardBacks; }
    CardStage* stage() { return &m_stage; }
    [[nodiscard]] QObject* soundsObject() const;
    [[nodiscard]] const CardObject& card() const { return m_card; }

    // Handlers of the controls.
    Q_INVOKABLE void openFlipStyles();
    Q_INVOKABLE void openMatchStyles();
    void flipToggleChange(std::size_t index, bool on);
    void matchToggleChange(std::size_t index, bool on);
    Q_INVOKABLE void selectAnimation();
    Q_INVOKABLE void selectMatchAnim();
    Q_INVOKABLE void openCardBacks();
    Q_INVOKABLE void selectCardBack();
    void gameSpeedClick(std::size_t index, bool on);
    void playerTurnSpeedClick(std::size_t index, bool on);
    void privateGameChange(bool on);
    Q_INVOKABLE void cycleCardClick();
    Q_INVOKABLE void saveOptionsClick();
    Q_INVOKABLE void backToCreateScreen();

    int currCardFlip = 0;
    int currMatchAnim = 0;
    bool flipToggleEnabled = false;
    /// The first match pick previews too: nothing here depends on a pick before it.
    bool matchToggleEnabled = true;
    bool doPrivateGamePopup = false;
    int currCardBack = 0;
    bool showingMain = true;
    bool createTheGame = false;
    bool updateCardBack = false;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void setGameData();
    void showFlipName(int style);
    void showMatchName(int animation);
    /// Shows back `styleId` on the screen and the card; without its picture the game's style
    /// becomes 0, the server's choice.
    void refreshCardBack(int styleId);
    void showCard(bool shown);
    void flyOut();
    void flyIn();
    void saveGame();
    Task flipPreview();
    Task closeAfterFlip();
    Task matchPreview(int animation);
    Task placeCardBack();
    Task leaveForOptions();
    [[nodiscard]] Game* game() const;

    Session& m_session;
    PrevGameDataLoader& m_prevGame;
    QPointer<CardBackPicker> m_cardBacks;
    UISounds& m_sounds;
    CardStage m_stage;
    ToggleRow m_flips;
    ToggleRow m_matches;
    ToggleRow m_speeds;
    ToggleRow m_turnTimes;
    CardObject m_card;
    QVector3D m_cardScale {1, 1, 1};
    bool m_leaving = false;
};

} // namespace vellomar
