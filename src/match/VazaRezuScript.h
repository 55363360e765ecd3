#pragma once

// The match screen's controller. It owns its collaborators, each with its own state: the waiting
// room (polls and the start), the table (camera, cards, deal) and the roster panel; QML binds to
// them through it. The turn loop, pair settlement, caption panel, chat and game over join here.

#include "engine/Component.h"
#include "engine/Widgets.h"
#include "match/PlayerList/PlayerListLoader.h"
#include "match/PlayerList/RosterModel.h"
#include "match/Table.h"
#include "match/WaitingRoom.h"
#include "presentation/cards/CardStage.h"

#include <QImage>

#include <map>

namespace vellomar {

class CardArtLibrary;
class FriendCandidates;
class GameCom;
class KickPlayer;
class Messages;
class RejoinGame;
class SmsInvites;
class PictureCom;
class UserDataLoader;
struct Session;

class VazaRezuScript : public Component, public MatchChat {
    Q_OBJECT
    Q_PROPERTY(vellomar::CardStage* stage READ stage CONSTANT)
    Q_PROPERTY(vellomar::WaitingRoom* waitingRoom READ waitingRoom CONSTANT)
    Q_PROPERTY(vellomar::RosterModel* roster READ roster CONSTANT)
    Q_PROPERTY(vellomar::Messages* chat READ chat CONSTANT)
    Q_PROPERTY(vellomar::KickPlayer* kickPlayer READ kickPlayer CONSTANT)
    Q_PROPERTY(vellomar::RejoinGame* rejoin READ rejoin CONSTANT)
    Q_PROPERTY(vellomar::FriendCandidates* friendCandidates READ friendCandidates CONSTANT)
    Q_PROPERTY(vellomar::SmsInvites* sms READ sms CONSTANT)
    WIDGET(Label, gameName)
    WIDGET(Label, playerTurn)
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

    CardStage* stage() { return &m_stage; }
    WaitingRoom* waitingRoom() { return m_waitingRoom; }
    RosterModel* roster() { return &m_roster; }
    [[nodiscard]] Table& table() { return *m_table; }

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

    Q_INVOKABLE void toggleChatScreen();
    Q_INVOKABLE void showMessagesScreen();
    Q_INVOKABLE void hideMessagesScreen();
    Q_INVOKABLE void showPlayerListDropdown();
    Q_INVOKABLE void closePlayerListDropdown();

    /// Leaving: the friend requests first, when there is anybody to ask.
    Q_INVOKABLE void gotoMain();
    /// Leaves the game on the server and returns to the main screen, whatever the answer.
    void runGoToMain();

    /// Whether a panel covers the table (taps go to it, not to the cards).
    bool isPanelUp = false;

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void loadCardGrid(bool usePics);
    Task showRosterPanelSoon();
    Task leaveToMainScreen();
    /// Someone who reaches the scene neither seated nor watching is offered the seat again.
    void offerRejoinUnlessSeated();

    Session& m_session;
    GameCom& m_games;
    PictureCom& m_pictures;
    PlayerListLoader& m_loader;
    CardStage m_stage;
    RosterModel m_roster;
    Table* m_table;
    WaitingRoom* m_waitingRoom;
    bool m_portrait = true;
    std::map<int, QImage> m_loadedPictures;
    std::map<int, std::string> m_pictureCaptions;
    bool m_picturesLoaded = false;
    People m_people;
    std::optional<std::vector<PlayerData>> m_firstRoster; ///< as the scene's first answer listed it
    bool m_rejoinChecked = false;
    bool m_leaving = false;
};

} // namespace vellomar
