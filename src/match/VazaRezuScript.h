#pragma once

// The match screen's controller. It owns its collaborators, each with its own state: the waiting
// room (polls and the start), the table (camera, cards, deal), the roster panel, the turn loop,
// the pair settlement with its caption panel, and the game over; QML binds to them through it.
// It is the table's screen for the cards, and hands each of their calls to the collaborator
// whose rule it is.

#include "engine/Component.h"
#include "engine/Widgets.h"
#include "match/GameOver.h"
#include "match/MatchCaption.h"
#include "match/MatchState.h"
#include "match/PairSettlement.h"
#include "match/PlayerList/PlayerListLoader.h"
#include "match/PlayerList/RosterModel.h"
#include "match/Table.h"
#include "match/TurnLoop.h"
#include "match/WaitingRoom.h"
#include "presentation/cards/CardStage.h"
#include "presentation/demo/CardGameSimulation.h"

#include <QImage>

#include <map>

namespace vellomar {

class CardArtLibrary;
class FriendCandidates;
class FriendCom;
class GameCom;
class GameSounds;
class UISounds;
class KickPlayer;
class Messages;
class PlayerCom;
class RejoinGame;
class ScreenSleep;
class SmsInvites;
class PictureCom;
class UserDataLoader;
struct Session;

class VazaRezuScript : public Component, public MatchChat, public CardTable {
    Q_OBJECT
    Q_PROPERTY(vellomar::CardStage* stage READ stage CONSTANT)
    Q_PROPERTY(vellomar::WaitingRoom* waitingRoom READ waitingRoom CONSTANT)
    Q_PROPERTY(vellomar::MatchCaption* matchCaption READ matchCaption CONSTANT)
    Q_PROPERTY(vellomar::MatchPopupBox* popupBox READ popupBox CONSTANT)
    Q_PROPERTY(vellomar::GameOver* gameOver READ gameOver CONSTANT)
    Q_PROPERTY(vellomar::RosterModel* roster READ roster CONSTANT)
    Q_PROPERTY(vellomar::CardGameSimulation* cardFall READ cardFall CONSTANT)
    Q_PROPERTY(vellomar::Messages* chat READ chat CONSTANT)
    Q_PROPERTY(vellomar::KickPlayer* kickPlayer READ kickPlayer CONSTANT)
    Q_PROPERTY(vellomar::RejoinGame* rejoin READ rejoin CONSTANT)
    Q_PROPERTY(vellomar::FriendCandidates* friendCandidates READ friendCandidates CONSTANT)
    Q_PROPERTY(vellomar::SmsInvites* sms READ sms CONSTANT)
    // The click of the match's buttons; null where the screen has none (a test's table).
    Q_PROPERTY(QObject* buttonSounds READ buttonSounds CONSTANT)
    WIDGET(Label, gameName)
    WIDGET(Label, playerTurn)
    /// The turn banner's image, which the theme gives its turn box.
    WIDGET(ImageWidget, playerTurnBox)
    WIDGET(Dialog, playerListPanel)
    WIDGET(Dialog, errorModal)
    WIDGET(Label, errorMessage)
    WIDGET(Button, errorButton)
    WIDGET(Button, warningButtons)
    WIDGET(Label, newMessagesNum)
    WIDGET(Dialog, connectionWarning)

public:
    struct Services {
        Session& session;
        GameCom& games;
        PictureCom& pictures;
        PlayerListLoader& loader;
        CardArtLibrary& art;
        std::function<void(const QImage&)> saveAdImage;
        // For the end of the match; unset ones do nothing.
        FriendCom* friends = nullptr;
        PlayerCom* players = nullptr;
        GameSounds* sounds = nullptr;
        UISounds* buttonSounds = nullptr;
        std::function<void(const UserStats&)> saveStats;
        std::function<void()> clearPlayerData;
        /// Keeps the game that the user only watches in the player file, for the way back.
        std::function<void(const PlayerData&)> savePlayerData;
        std::function<void()> quit;
        std::function<DateTime()> now;
        /// Kept awake from the start of the game until the scene leaves.
        ScreenSleep* screenSleep = nullptr;
    };
    VazaRezuScript(Scene& scene, Services services);
    ~VazaRezuScript() override;

    /// The panels for the people around the match, each a component of the scene; a screen
    /// without one of them does without (a test's table, say).
    struct People {
        Messages* chat = nullptr;
        KickPlayer* kickPlayer = nullptr;
        RejoinGame* rejoin = nullptr;
        FriendCandidates* friendCandidates = nullptr;
        SmsInvites* sms = nullptr;
    };
    /// Called once, when the scene is assembled, before its view shows.
    void setPeople(People people);
    Messages* chat() { return m_people.chat; }
    KickPlayer* kickPlayer() { return m_people.kickPlayer; }
    RejoinGame* rejoin() { return m_people.rejoin; }
    FriendCandidates* friendCandidates() { return m_people.friendCandidates; }
    SmsInvites* sms() { return m_people.sms; }
    QObject* buttonSounds() const;

    CardStage* stage() { return &m_stage; }
    WaitingRoom* waitingRoom() { return m_waitingRoom; }
    RosterModel* roster() { return &m_roster; }
    /// The waiting room's demo; it stops when the grid is laid out.
    CardGameSimulation* cardFall() { return m_cardFall; }
    [[nodiscard]] Table& table() { return *m_table; }
    MatchCaption* matchCaption() { return m_matchCaption; }
    MatchPopupBox* popupBox() { return m_popupBox; }
    GameOver* gameOver() { return m_gameOver; }
    [[nodiscard]] TurnLoop& turnLoop() { return *m_turnLoop; }
    [[nodiscard]] PairSettlement& settlement() { return *m_settlement; }
    [[nodiscard]] MatchState& state() { return m_state; }

    // The table's cards call these.
    CardTurnState& turnState() override { return m_state.cards; }
    bool canClickCard() override;
    void flipCardCall(Card& card) override;
    void cardClicked(const QString& cardValue) override;
    void firstCardShown() override;
    void secondCardShown() override { }
    void compareCards() override;
    Task waitForCardToTurn() override;
    bool canRevealCard() override { return !isPanelUp; }

    /// A tap on the table at `x`, `y` of a view `width` by `height` pixels large.
    Q_INVOKABLE void touch(qreal x, qreal y, qreal width, qreal height);

    /// The scene's name holds "Portrait": picks the camera table.
    [[nodiscard]] bool portrait() const { return m_portrait; }

    Q_INVOKABLE void togglePlayerList();
    Q_INVOKABLE void showPlayerList();
    Q_INVOKABLE void hidePlayerList();
    Q_INVOKABLE void hideError();
    /// The creator starts with seats free.
    Q_INVOKABLE void acceptWarning();
    void showError(const QString& message) { setErrorModalValues(message, true); }
    void showWarning(const QString& message) { setErrorModalValues(message, false); }
    void setErrorModalValues(const QString& message, bool error);

    /// Clears the table and loads what the deal needs: the pictures when the game has them.
    void newCardGame();

    void gotMessages(const std::vector<ChatMessageIn>& messages) override;
    /// A roster row other than the user's own: the kick panel for the creator before the start,
    /// else the chat to that player.
    void playerClicked(const PlayerData& player);

    /// A team header of the roster: puts the user's player into that team ("Unassigned": none).
    void joinTeam(int team);
    /// The server refused the join: the team has its share of the seats.
    void teamIsFull();
    /// A notice with an OK button in front of every panel of the screen, for a request that the
    /// server refused; the panel behind stays as it was.
    void tellPlayer(const QString& message);

    Q_INVOKABLE void toggleChatScreen();
    Q_INVOKABLE void showMessagesScreen();
    Q_INVOKABLE void hideMessagesScreen();
    Q_INVOKABLE void showPlayerListDropdown();
    Q_INVOKABLE void closePlayerListDropdown();

    /// Leaving: the friend requests first, when there is anybody to ask (the game over's flow).
    Q_INVOKABLE void gotoMain();
    /// The roster's leave button: a match under way asks first.
    Q_INVOKABLE void leaveMatch();

private:
    MatchState m_state;

public:
    /// Whether a panel covers the table (taps go to it, not to the cards).
    bool& isPanelUp = m_state.isPanelUp;

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    /// The back key closes the chat's dialog in front.
    void onBackKey();
    /// The chat in front of the panels, its recipient list in front of it.
    void raiseChat();
    void loadCardGrid(bool usePics);
    /// The roster, then the chat, above every other panel.
    void bringPanelsToFront();
    /// The pictures when the game has them and they are not loaded yet, then the deal.
    void loadPicturesAndDeal();
    Task showRosterPanelSoon();
    void wireTurns(const Services& services);
    void readFriends(FriendCom& friends);
    void watchAsCreator();
    void setBanner(const QString& text) { m_playerTurn.setText(text); }
    /// Someone who reaches the scene neither seated nor watching is offered the seat again.
    /// Asks for the screen's first roster until it comes or the seat is refused.
    void askFirstRoster();
    void offerRejoinUnlessSeated();
    /// A screen made anew over the same game goes on with what the last one counted.
    void goOnCounting();

    Session& m_session;
    GameCom& m_games;
    PictureCom& m_pictures;
    PlayerListLoader& m_loader;
    CardStage m_stage;
    RosterModel m_roster;
    Table* m_table;
    WaitingRoom* m_waitingRoom;
    CardGameSimulation* m_cardFall;
    TurnLoop* m_turnLoop;
    MatchCaption* m_matchCaption;
    MatchPopupBox* m_popupBox;
    PairSettlement* m_settlement;
    GameOver* m_gameOver = nullptr;
    QPointer<GameSounds> m_sounds;
    QPointer<UISounds> m_buttonSounds;
    ScreenSleep* m_screenSleep;
    std::function<void(const PlayerData&)> m_savePlayerData;
    bool m_portrait = true;
    std::map<int, QImage> m_loadedPictures;
    std::map<int, std::string> m_pictureCaptions;
    bool m_picturesLoaded = false;
    People m_people;
    std::optional<std::vector<PlayerData>> m_firstRoster; ///< as the scene's first answer listed it
    bool m_rejoinChecked = false;
    int m_gameId = 0; ///< the game this screen was made for
    int m_frontOrder = 0; ///< the stacking order last given to a panel brought to the front
};

} // namespace vellomar
