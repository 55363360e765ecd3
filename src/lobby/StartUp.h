#pragma once

#include "DataStructs/Records.h"
#include "com/Requests.h"
#include "engine/Component.h"

namespace vellomar {

class Dialog;
class NotifCom;
class PlayerCom;
class SponsorCom;
class UserDataLoader;
struct Session;

/// The main screen's restore of the signed-in user: the local files, the server's check of a
/// stored user, the back-up login and the e-mail login at start. It ends in the name entry, in
/// the screen reveal, or in the login panel.
class StartUp : public Component {
    Q_OBJECT

public:
    static constexpr Seconds kCheckDelay {1};
    static constexpr Seconds kSuggestDelay {3};
    static constexpr Seconds kLoginPanelDelay {3};
    static constexpr Seconds kDeepLinkDelay {1};

    /// What the start-up asks of the main screen.
    struct Screen {
        std::function<void()> CreateName;
        std::function<void()> ShowScreen;
        std::function<void()> loadPrevGameData;
        std::function<void(int theme)> setBackground;
        std::function<void()> advertiseButtonClick; ///< the account suggestion
        std::function<void()> showLoginPanel;
        std::function<void()> deepLinkingCheck;
    };

    StartUp(Scene& scene, Session& session, UserDataLoader& userData, PlayerCom& players, SponsorCom& sponsors,
        NotifCom& notifications, Dialog& connectionWarning);
    void setScreen(Screen screen) { m_screen = std::move(screen); }

    /// Loads the user, settings and statistics, and goes on by what they hold.
    void loadUserData();
    /// Tries the back-up file; true when it took over.
    bool runBackupUserCheck();
    /// Asks the server, after a moment, whether the stored user still exists.
    Task checkUserExists(int userID);

    /// Ends every check, lookup and login of the held user, for one that the player has just
    /// signed in as: none of them may later adopt the old id or log in again.
    void endForReplacedUser();

    bool getUserResult(const std::string& data, bool error);
    bool userExists(const std::string& res, bool error);
    bool doneLogin(const std::string& data, bool error);
    bool doneAddingDevice(const std::string& data, bool error);

private:
    void saveUser();
    void login(const std::string& email, const std::string& password);
    void addDevice();
    /// `adopted` becomes the user; a session that the answer leaves out stays the held one.
    void adopt(UserData adopted);
    void callLater(const char* name, Seconds delay, const std::function<void()>& call);

    Session& m_session;
    UserDataLoader& m_userData;
    PlayerCom& m_players;
    SponsorCom& m_sponsors;
    NotifCom& m_notifications;
    Dialog& m_connectionWarning;
    Screen m_screen;
    int m_backupID = 0; ///< the back-up user being looked up
};

} // namespace vellomar
