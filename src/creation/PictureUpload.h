#pragma once

#include "DataStructs/Records.h"
#include "engine/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace vellomar {

class Dialog;
class GameCom;
class Label;
class PictureCom;
class PlayerDataLoader;
class PrevGameDataLoader;
struct Session;

/// Next on the picture screen: sets the game up on the server when its creator presses it (a
/// creator who plays creates and joins it, one who watches creates it with the pictures),
/// uploads the slots' pictures and hands over to the screen's way into the match. The picture
/// screen owns it and lends it its panels.
class PictureUpload : public Component {
    Q_OBJECT

public:
    struct Services {
        Session& session;
        GameCom& games;
        PictureCom& pictures;
        PlayerDataLoader& playerData;
        PrevGameDataLoader& prevGame;
    };
    /// The picture screen's panels that the flow shows and closes.
    struct Panels {
        Dialog& pleaseWait;
        Dialog& confirm; ///< nothing to upload: go on into the match or not
        Dialog& error;
        Label& errorText;
        Dialog& connectionWarning;
    };
    /// What the flow asks of the picture screen.
    struct Screen {
        std::function<std::vector<Picture>(int gameId)> readPicList;
        std::function<void()> enterMatch;
        std::function<void()> gotoMain;
    };

    static constexpr Seconds kJoinDelay {1};

    PictureUpload(Scene& scene, Services services, Panels panels, Screen screen);

    /// Starts the flow with the slots' pictures; does nothing while it runs.
    void start();
    /// The flow is under way: the slots take no pictures and Back does nothing.
    [[nodiscard]] bool running() const { return m_running; }

    // Completion calls of the server operations.
    bool gameCreated(const std::string& answer, bool error);
    bool gameJoined(const std::string& answer, bool error);
    bool doneLoadingCardBack();
    bool SaveImagesComplete(const std::string& answer, bool error);
    bool CreateGameAndSaveImagesComplete(const std::string& answer, bool error);

private:
    [[nodiscard]] int gameId() const;
    [[nodiscard]] bool gameCreatedOnServer() const;
    [[nodiscard]] bool joinedGame() const;
    void stampCreator();
    void failNext(const QString& message);
    Task GoToGameScreenIncludeCreator();
    Task createWatchedGame(std::vector<Picture> pictures);
    Task uploadPictures(std::vector<Picture> pictures);

    Session& m_session;
    GameCom& m_games;
    PictureCom& m_pictures;
    PlayerDataLoader& m_playerData;
    PrevGameDataLoader& m_prevGame;
    Panels m_panels;
    Screen m_screen;
    bool m_running = false;
    bool m_callOk = false; ///< what the last completion call said
};

} // namespace vellomar
