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
#include "presentation/demo/CardGameSimulation.h"

#include <QImage>

#include <map>

namespace vellomar {

class CardArtLibrary;
class GameCom;
class PictureCom;
class UserDataLoader;
struct Session;

class VazaRezuScript : public Component, public MatchChat {
    Q_OBJECT
    Q_PROPERTY(vellomar::CardStage* stage READ stage CONSTANT)
    Q_PROPERTY(vellomar::WaitingRoom* waitingRoom READ waitingRoom CONSTANT)
    Q_PROPERTY(vellomar::RosterModel* roster READ roster CONSTANT)
    Q_PROPERTY(vellomar::CardGameSimulation* cardFall READ cardFall CONSTANT)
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

    CardStage* stage() { return &m_stage; }
    WaitingRoom* waitingRoom() { return m_waitingRoom; }
    RosterModel* roster() { return &m_roster; }
    /// The waiting room's demo; it stops when the grid is laid out.
    CardGameSimulation* cardFall() { return m_cardFall; }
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

    /// Whether a panel covers the table (taps go to it, not to the cards).
    bool isPanelUp = false;

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void loadCardGrid(bool usePics);
    Task showRosterPanelSoon();

    Session& m_session;
    GameCom& m_games;
    PictureCom& m_pictures;
    PlayerListLoader& m_loader;
    CardStage m_stage;
    RosterModel m_roster;
    Table* m_table;
    WaitingRoom* m_waitingRoom;
    CardGameSimulation* m_cardFall;
    bool m_portrait = true;
    std::map<int, QImage> m_loadedPictures;
    std::map<int, std::string> m_pictureCaptions;
    bool m_picturesLoaded = false;
};

} // namespace vellomar
