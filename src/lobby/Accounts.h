#pragma once

// The main screen's account dialogs: the first-run name entry, the login dialog (which the
// account suggestion opens), account creation, the password change, the forgotten password,
// the signed-in dialog, the access-password box and the error panel that all of them use.

#include "com/Requests.h"
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "session/Session.h"

#include <QString>

#include <cstdint>
#include <string>

namespace vellomar {

class InviteLinks;
class PlayerCom;
class PrevGameDataLoader;
class SponsorCom;
class UserDataLoader;

/// What the account dialogs need of the main screen.
class AccountsHost {
public:
    virtual ~AccountsHost() = default;
    /// Installs the last game and reveals the buttons.
    virtual void loadPrevGameData() = 0;
    /// Reveals the screen once a user is settled.
    virtual void ShowScreen() = 0;
    /// Shows the signed-in account on the account button.
    virtual void setLoginButton() = 0;
    /// Whether the account button still offers to create an account: no e-mail account is
    /// signed in.
    [[nodiscard]] virtual bool offersCreateAccount() const = 0;
    virtual void showBackgroundAndCard() = 0;
    virtual void hideBackgroundAndCard() = 0;
    virtual void showCreateButton() = 0;
    /// Opens the first-run name entry: the welcome, then the name dialog.
    virtual void CreateName() = 0;
    /// The settings panel's name field.
    virtual void setSettingsUsername(const QString& name) = 0;
    /// Lets the next invitation pass run (the start of polling).
    virtual void checkAgain() = 0;
    /// The player has signed in to an account: whatever the start-up still does for the user
    /// it replaces (a check that retries, a login, a login panel to come) ends.
    virtual void userReplaced() = 0;
    virtual Dialog& menuPanel() = 0;
    /// The create-game dialog of the shown theme, and the join-game dialog, which an error of
    /// theirs closes while it shows.
    virtual Dialog& createGamePanel() = 0;
    virtual Dialog& joinGamePanel() = 0;
    /// The dialog that every server operation of the screen shows when it takes long.
    virtual Dialog* connectionWarning() = 0;
};

/// The kinds of message of the error panel: what a message closes while it shows, and what
/// closing it brings back.
enum class ErrorType {
    General = 0, ///< a short name, the forgotten-password messages
    CreateGame = 1,
    JoinGame = 2,
    Login = 3, ///< a failed login from the login dialog
    Notice = 4, ///< closes by itself
    Terms = 5,
    ChipsNoAccount = 6,
    CreateAccount = 7,
    ChangePassword = 8,
    Message = 9, ///< waits for OK, then leaves the screen as it was (a page without an address)
};

class Accounts : public Component {
    Q_OBJECT
    // The error panel
    WIDGET(Dialog, errorPanel)
    WIDGET(Label, errorText)
    // The first-run name entry
    WIDGET(Dialog, welcomeText)
    WIDGET(Dialog, userNameSelModal)
    WIDGET(InputField, playerName)
    WIDGET(Toggle, termsOfUseToggle)
    // The login dialog, also the account suggestion
    WIDGET(Dialog, settingsPasswordPanel)
    WIDGET(InputField, sponsorUsername)
    WIDGET(InputField, sponsorPassword)
    // Account creation: the first e-mail and password fields are the ones kept
    WIDGET(Dialog, createAccountPanel)
    WIDGET(InputField, em1)
    WIDGET(InputField, em2)
    WIDGET(InputField, pass1)
    WIDGET(InputField, pass2)
    // The password change
    WIDGET(Dialog, changePasswordPanel)
    WIDGET(InputField, opw1)
    WIDGET(InputField, npw1)
    WIDGET(InputField, npw2)
    // The forgotten password
    WIDGET(Dialog, forgotPassPanel)
    WIDGET(InputField, forgotPassEmail)
    // The signed-in dialog
    WIDGET(Dialog, loggedInAs)
    WIDGET(Label, loggedInAsName)
    WIDGET(Label, loggedInAsEmail)
    // The access-password box
    WIDGET(Dialog, passBox)
    WIDGET(InputField, password)

public:
    static constexpr Seconds kNoticeShows = 2.5s;
    static constexpr Seconds kSuggestAfter = 3s;
    static constexpr Seconds kLinkCheckAfter = 1s;
    static constexpr Seconds kPollAfter = 3s;

    struct Services {
        Session& session;
        PlayerCom& players;
        SponsorCom& sponsors;
        UserDataLoader& userFiles;
        PrevGameDataLoader& prevGame;
        InviteLinks& links;
        /// The access password of `passBox`; empty: the box never opens.
        QString accessPassword;
    };
    Accounts(Scene& scene, Services services, AccountsHost& host);

    /// The first-run name entry is open.
    bool runningCreateName = false;
    [[nodiscard]] ErrorType errorType() const { return m_errorType; }

    // The error panel
    void setErrorPanel(const QString& errorMessage, ErrorType myErrorType);
    Q_INVOKABLE void closeErrorPanel();

    // The name entry's OK button
    Q_INVOKABLE void savePlayerData();

    /// The account button and the delayed account suggestion.
    Q_INVOKABLE void advertiseButtonClick();
    Q_INVOKABLE void showLoginPanel();
    Q_INVOKABLE void closeLoginPanel();
    Q_INVOKABLE void showLoggedInAsPanel();
    Q_INVOKABLE void closeLoggedInAsPanel();
    Q_INVOKABLE void SponsorLogin();

    Q_INVOKABLE void ShowCreateAccountPanel();
    /// The creation dialog's way back: to the login dialog.
    Q_INVOKABLE void closeCreateAccountPanel();
    Q_INVOKABLE void createAccount();
    /// Shows the first failing check as an error and says whether one failed.
    bool hasCreateError();
    void clearLoginAndCreateFields();

    Q_INVOKABLE void ShowChangePasswordPanel();
    Q_INVOKABLE void closeChangePasswordPanel();
    Q_INVOKABLE void changePassword();
    bool hasChangePasswordError();
    void clearChangePasswordFields();

    Q_INVOKABLE void showForgotPasswordPanel();
    Q_INVOKABLE void closeForgotPasswordPanel();
    Q_INVOKABLE void forgotPassword();

    /// The back key: leaves the topmost account dialog the way its own button does, and says
    /// whether there was one. The name entry, the welcome and the access box have no way back.
    Q_INVOKABLE bool back();

    /// Opens `passBox`, only when an access password is set.
    Q_INVOKABLE void openPassBox();
    Q_INVOKABLE void checkPassword();

    // Completion calls
    bool doneSponsorLogin(const std::string& data, bool error, std::int64_t status);
    bool createNewSponsorAccount(const std::string& data, bool error, std::int64_t status);
    bool doneAddingDevice(const std::string& data, bool error);
    bool doneAddingDeviceAfterCreate(const std::string& data, bool error);
    bool changePasswordSuccess(const std::string& data, bool error, std::int64_t status);
    bool forgotPasswordResult(const std::string& data, bool error, std::int64_t code);

private:
    Task autoCloseErrorPanel();
    void saveUser();
    /// Polling, and any pending invitation link, after a login from the dialog or a new
    /// account.
    void deepLinkingCheckSoon();
    /// Leaves the account dialogs for where the player opened them: the menu, or the screen.
    void backFromAccountDialogs();

    Session& m_session;
    PlayerCom& m_players;
    SponsorCom& m_sponsors;
    UserDataLoader& m_userFiles;
    PrevGameDataLoader& m_prevGame;
    InviteLinks& m_links;
    QString m_accessPassword;
    AccountsHost& m_host;
    ErrorType m_errorType = ErrorType::General;
    /// The account dialogs were opened from the menu, which they closed.
    bool m_openedFromMenu = false;
};

} // namespace vellomar
