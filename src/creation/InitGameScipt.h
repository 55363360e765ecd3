#pragma once

#include "DataStructs/Records.h"
#include "creation/NumberStepper.h"
#include "creation/ToggleRow.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QPointer>

#include <array>

namespace vellomar {

class CardBackPicker;
class PrevGameDataLoader;
class UISounds;
class UserDataLoader;
struct Session;

/// The counts of the new-game options: cards, players and teams.
struct GameCounts {
    static constexpr std::array<int, 8> cards {6, 12, 20, 24, 30, 42, 48, 56};
    static constexpr int maxPlayers = 12;
    /// Team entry 0 stands for no teams; entry k for k + 1 teams.
    static constexpr std::array<int, 5> teams {0, 2, 3, 4, 5};
};

/// Whether `teams` teams split `players` into teams of two or more.
[[nodiscard]] constexpr bool teamsFit(int players, int teams)
{
    return teams > 1 && players % teams == 0 && players != teams;
}

/// The first screen of a new game: the creator chooses the card count, the players, the teams,
/// the picture rules, whether to play or only watch, and the card back. Every control writes
/// straight into the session's game; nothing is sent to the server. Leaves to the customise
/// screen, to the picture screen, or back to the main screen.
class InitGameScipt : public Component {
    Q_OBJECT
    Q_PROPERTY(vellomar::ToggleRow* numCardToggles READ numCardToggles CONSTANT)
    Q_PROPERTY(vellomar::ToggleRow* numPlayerToggles READ numPlayerToggles CONSTANT)
    Q_PROPERTY(vellomar::ToggleRow* numTeamsToggles READ numTeamsToggles CONSTANT)
    Q_PROPERTY(vellomar::CardBackPicker* cardBacks READ cardBacks CONSTANT)
    Q_PROPERTY(QObject* sounds READ soundsObject CONSTANT)
    WIDGET(Toggle, picsReq)
    WIDGET(Toggle, onlyCreator)
    WIDGET(Toggle, descReq)
    WIDGET(Toggle, extraTurn)
    WIDGET(Label, picsReqYesNo)
    WIDGET(Label, onlyCreatorYesNo)
    WIDGET(Label, descReqYesNo)
    WIDGET(Label, extraTurnYesNo)
    WIDGET(Widget, onlyCreatorBox)
    WIDGET(Widget, descReqBox)
    WIDGET(ImageWidget, cardBackImage)
    WIDGET(Label, cardBackText)
    WIDGET(Animator, anims)
    WIDGET(Animator, fadePanel)

public:
    /// How long the screen's panels take to leave before the scene changes.
    static constexpr Seconds kLeaveTime {1};
    /// The team rows are checked again this long after the stored game is shown.
    static constexpr Seconds kTeamCheckDelay {2.5};
    static constexpr float kDimmedGroup = 0.2F;
    static constexpr float kDimmedTeam = 0.15F;

    InitGameScipt(Scene& scene, Session& session, PrevGameDataLoader& prevGame, UserDataLoader& userData,
        CardBackPicker& cardBacks, UISounds& sounds);

    ToggleRow* numCardToggles() { return &m_cards; }
    ToggleRow* numPlayerToggles() { return &m_players; }
    ToggleRow* numTeamsToggles() { return &m_teams; }
    [[nodiscard]] CardBackPicker* cardBacks() const { return m_cardBacks; }
    [[nodiscard]] QObject* soundsObject() const;
    NumberStepper& cardStepper() { return m_cardStepper; }
    NumberStepper& playerStepper() { return m_playerStepper; }
    NumberStepper& teamStepper() { return m_teamStepper; }

    // Handlers of the controls.
    void updateCardCount(std::size_t index, bool on);
    void updatePlayerCount(std::size_t index, bool on);
    void updateTeamCount(std::size_t index, bool on);
    void picsReqChange(bool on);
    void onlyCreatorChange(bool on);
    void descReqChange(bool on);
    void extraTurnChange(bool on);
    void cardStepperUpdate();
    void playerStepperUpdate();
    void teamStepperUpdate();
    Q_INVOKABLE void openCardBacks();
    Q_INVOKABLE void selectCardBack();
    Q_INVOKABLE void StartCustomizationGame();
    Q_INVOKABLE void saveClick();
    Q_INVOKABLE void backClick();

    /// The opacity a group or a team toggle is drawn with (dimmed ones take no input).
    [[nodiscard]] static float alphaOf(const Widget& widget, float dimmed);
    bool updateCardBack = false;
    bool showingMain = true;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void setGameData();
    void picsReqViewChange();
    /// Resets a team count that no longer fits the players, and dims the counts that do not.
    void updateTeamToggles();
    void dimTeamToggles();
    void refreshCardBackPreview();
    void fireLeave();
    void saveGame();
    Task leaveForCustomizing();
    Task leaveAfter(QString sceneName);
    [[nodiscard]] Game* game() const;

    Session& m_session;
    PrevGameDataLoader& m_prevGame;
    UserDataLoader& m_userData;
    QPointer<CardBackPicker> m_cardBacks;
    UISounds& m_sounds;
    ToggleRow m_cards;
    ToggleRow m_players;
    ToggleRow m_teams;
    NumberStepper m_cardStepper;
    NumberStepper m_playerStepper;
    NumberStepper m_teamStepper;
    bool m_leaving = false;
    bool m_mirroring = false; ///< the stored game is being shown: the teams are checked later
};

} // namespace vellomar
