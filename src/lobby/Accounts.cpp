/*
 * Drives the account dialogs from the typed fields to the stored user. A button handler checks its
 * fields and starts a request; the completion method then either reports through setErrorPanel or
 * updates m_session.user, saves it and leaves the dialog. Two members carry the way back between
 * calls: m_errorType tells closeErrorPanel what to bring back, and m_openedFromMenu tells
 * backFromAccountDialogs whether to return to the menu or the screen. The completion methods read
 * the input fields again when the reply arrives, so the fields may be cleared only after that.
 */
#include "lobby/Accounts.h"

#include "DataStructs/Json.h"
#include "DataStructs/TextLimits.h"
#include "PersistentData/PlayerDataLoader.h"
#include "PersistentData/StoreError.h"
#include "PersistentData/UserDataLoader.h"
#include "UtilsClasses/BadWordFilter.h"
#include "com/AccountCom.h"
#include "com/RequestFrame.h"
#include "lobby/AccountChecks.h"
#include "lobby/InviteLinks.h"
#include "lobby/Log.h"

namespace vellomar {

namespace {

/// What a failed account request says when the server gave no verdict (a fault of the server or
/// of a gateway, or an answer that does not read): the reason it names would be a guess.
QString unknownError()
{
    return Accounts::tr("An unknown error occurred. Please try again later.");
}

/// The server holds back the login and the password change of an account after several wrong
/// passwords: the password just typed was not judged, so it is not called wrong.
constexpr std::int64_t kTooManyTries = 429;

QString tooManyTries()
{
    return Accounts::tr("Too many tries. Please wait a while and try again.");
}

} // namespace

// Apart from the access password, which is moved into a member of its own, the services and the
// host are kept as references and have to outlive this component.
Accounts::Accounts(Scene& scene, Services services, AccountsHost& host)
    : Component(scene)
    , m_session(services.session)
    , m_players(services.players)
    , m_sponsors(services.sponsors)
    , m_userFiles(services.userFiles)
    , m_prevGame(services.prevGame)
    , m_links(services.links)
    , m_accessPassword(std::move(services.accessPassword))
    , m_host(host)
{
    for (InputField* secret : {&m_sponsorPassword, &m_pass1, &m_pass2, &m_opw1, &m_npw1, &m_npw2, &m_password})
        secret->setPassword(true);
    // The account's texts, held to what the game server takes; the access password stays here.
    m_playerName.setCharacterLimit(static_cast<int>(kTextLimits.loginName));
    for (InputField* email : {&m_sponsorUsername, &m_em1, &m_em2, &m_forgotPassEmail})
        email->setCharacterLimit(static_cast<int>(kTextLimits.email));
    for (InputField* secret : {&m_sponsorPassword, &m_pass1, &m_pass2, &m_opw1, &m_npw1, &m_npw2})
        secret->setCharacterLimit(static_cast<int>(kTextLimits.password));
    m_playerName.setPlaceholder(tr("Your name"));
    m_sponsorUsername.setPlaceholder(tr("Email"));
    m_sponsorPassword.setPlaceholder(tr("Password"));
    m_em1.setPlaceholder(tr("Email"));
    m_em2.setPlaceholder(tr("Email again"));
    m_pass1.setPlaceholder(tr("Password"));
    m_pass2.setPlaceholder(tr("Password again"));
    m_opw1.setPlaceholder(tr("Old password"));
    m_npw1.setPlaceholder(tr("New password"));
    m_npw2.setPlaceholder(tr("New password again"));
    m_forgotPassEmail.setPlaceholder(tr("Email"));
    m_password.setPlaceholder(tr("Access password"));
    m_termsOfUseToggle.setText(tr("I accept the Terms of Use"));
}

// Closes the dialog that the message belongs to, so that the two do not show together;
// closeErrorPanel reopens it from the kind stored here. Kinds without a case leave the dialogs
// alone: a General message during the name entry or the forgotten-password dialog shows while that
// dialog stays open.
void Accounts::setErrorPanel(const QString& errorMessage, ErrorType myErrorType)
{
    m_errorType = myErrorType;
    switch (myErrorType) {
    case ErrorType::CreateGame:
        m_host.createGamePanel().close();
        break;
    case ErrorType::JoinGame:
        m_host.joinGamePanel().close();
        break;
    case ErrorType::Terms:
        m_userNameSelModal.close();
        break;
    case ErrorType::CreateAccount:
        m_createAccountPanel.close();
        break;
    case ErrorType::ChangePassword:
        m_changePasswordPanel.close();
        break;
    default:
        break;
    }
    m_errorText.setText(errorMessage);
    m_errorPanel.show();
    if (myErrorType == ErrorType::Notice)
        run(autoCloseErrorPanel());
}

// Closes the dialog directly instead of through closeErrorPanel, so a notice that runs out leaves
// the background, the card and the other dialogs as they are.
Task Accounts::autoCloseErrorPanel()
{
    co_await wait(kNoticeShows);
    m_errorPanel.close();
}

void Accounts::closeErrorPanel()
{
    m_errorPanel.close();
    // The kind is taken and reset in one step, so it applies to one closing only; a further call
    // without a new message is treated as General.
    const ErrorType type = std::exchange(m_errorType, ErrorType::General);
    // During the first-run name entry there is no user yet: the way back is the name entry
    // and nothing behind it.
    if (runningCreateName && (type == ErrorType::General || type == ErrorType::Terms)) {
        m_userNameSelModal.show();
        return;
    }
    // Cases that break go on to show the background and card below. Those that return must not:
    // the creation and password dialogs are shown without the background, Message leaves the
    // screen untouched, and Login lets backFromAccountDialogs choose between menu and screen.
    switch (type) {
    case ErrorType::CreateGame:
        m_host.createGamePanel().show();
        break;
    case ErrorType::JoinGame:
        m_host.joinGamePanel().show();
        break;
    case ErrorType::Login:
        backFromAccountDialogs();
        return;
    case ErrorType::Terms:
        m_userNameSelModal.show();
        break;
    case ErrorType::ChipsNoAccount:
        m_host.menuPanel().show();
        break;
    case ErrorType::CreateAccount:
        m_createAccountPanel.show();
        return;
    case ErrorType::ChangePassword:
        m_changePasswordPanel.show();
        return;
    case ErrorType::Message:
        return;
    default:
        break;
    }
    m_host.showBackgroundAndCard();
}

// Finishes the first-run name entry. Nothing is stored until both the terms and the name pass, and
// a refusal leaves runningCreateName set, so that closing the message leads back to the name
// entry.
void Accounts::savePlayerData()
{
    if (!m_termsOfUseToggle.isOn()) {
        setErrorPanel(tr("Please read our Terms of Use."), ErrorType::Terms);
        return;
    }
    if (!accounts::nameLongEnough(m_playerName.text())) {
        setErrorPanel(tr("Please enter a username that is at least 2 characters."), ErrorType::General);
        return;
    }
    // Cleared before the host goes on, because closeErrorPanel would otherwise keep sending
    // General messages back to the name entry.
    runningCreateName = false;
    m_userNameSelModal.close();
    UserData user;
    // The length was checked on the text as typed; the filter runs afterwards, and its result is
    // the name that is kept.
    user.login_name = replaceBadWords(m_playerName.text()).toStdString();
    // This replaces the whole session user with one that has only a login name filled in, and it
    // has to come before saveUser, which writes whatever the session holds.
    m_session.user = user;
    saveUser();
    m_host.loadPrevGameData();
    m_host.showCreateButton();
    m_host.ShowScreen();
    invoke("advertiseButtonClick", kSuggestAfter, [this] { advertiseButtonClick(); });
}

void Accounts::advertiseButtonClick()
{
    if (m_host.offersCreateAccount()) {
        showLoginPanel();
        return;
    }
    // Without a session user the dialog still opens, with an empty name and e-mail.
    const UserData user = m_session.user.value_or(UserData {});
    m_loggedInAsName.setText(tr("Logged in as ") + QString::fromStdString(user.login_name));
    m_loggedInAsEmail.setText(QString::fromStdString(user.email));
    showLoggedInAsPanel();
}

void Accounts::showLoginPanel()
{
    // The last game is marked before the dialog shows, and the mark is written to disk. A failed
    // write is only logged: the mark stays in memory and the login dialog opens all the same.
    if (m_session.game) {
        m_session.game->password_needed = true;
        try {
            m_prevGame.saveGameData(*m_session.game);
        } catch (const StoreError& failure) {
            qCWarning(lcLobby) << "The last game was not kept:" << failure.what();
        }
    }
    // Read before the menu is closed below; afterwards it would be false, and
    // backFromAccountDialogs would never return to the menu.
    m_openedFromMenu = m_host.menuPanel().isVisible();
    m_host.hideBackgroundAndCard();
    m_host.menuPanel().close();
    m_settingsPasswordPanel.show();
}

void Accounts::closeLoginPanel()
{
    m_settingsPasswordPanel.close();
    // A failed start-up login of the back-up's e-mail account holds that login and nothing else:
    // the screen goes on, the account button offers the login again, and the back-up stays for
    // the next start to try (the name entry would replace it with a user the server never knew).
    // Only with nothing to try at all does the name entry lead on.
    const bool nothingHeld = !m_session.user
        || (m_session.user->id == 0 && m_session.user->login_name.empty() && m_session.user->email.empty());
    if (nothingHeld) {
        m_host.CreateName();
        return;
    }
    // With a link pending, the link check takes over; neither the background nor the polling is
    // started from here.
    if (m_links.pending()) {
        invoke("deepLinkingCheck", kLinkCheckAfter, [this] { m_links.deepLinkingCheck(); });
        return;
    }
    m_host.showBackgroundAndCard();
    invoke("checkAgain", kPollAfter, [this] { m_host.checkAgain(); });
}

void Accounts::showLoggedInAsPanel()
{
    m_openedFromMenu = m_host.menuPanel().isVisible();
    m_host.hideBackgroundAndCard();
    m_host.menuPanel().close();
    m_loggedInAs.show();
}

void Accounts::closeLoggedInAsPanel()
{
    m_loggedInAs.close();
    m_host.showBackgroundAndCard();
}

void Accounts::SponsorLogin()
{
    // An empty field ends the attempt without a message, and the dialog stays open.
    if (m_sponsorUsername.text().isEmpty() || m_sponsorPassword.text().isEmpty())
        return;
    run(m_sponsors.login(
        m_sponsorUsername.text().toStdString(), m_sponsorPassword.text().toStdString(),
        [this](
            const std::string& data, bool error, std::int64_t status) { return doneSponsorLogin(data, error, status); },
        m_host.connectionWarning()));
}

// Completes the login. Unlike createNewSponsorAccount, which updates the session user in place,
// this puts the answered user in its place and only adds what the answer lacks.
bool Accounts::doneSponsorLogin(const std::string& data, bool error, std::int64_t status)
{
    // Good or failed, the polling starts and a pending link is read.
    deepLinkingCheckSoon();
    // A failed request and an answer that does not parse both end up as nullopt and share the
    // branch below.
    std::optional<UserData> answer = error ? std::nullopt : tryFromJson<UserData>(data);
    if (!answer) {
        // setErrorPanel has no case for Login, so the login dialog has to be closed here. The
        // status 429 is tested first, so that it gets its own text whatever isRefusal makes of it.
        m_settingsPasswordPanel.close();
        setErrorPanel(status == kTooManyTries ? tooManyTries()
                : isRefusal(error, status)    ? tr("The username or password you entered was incorrect.")
                                              : unknownError(),
            ErrorType::Login);
        return false;
    }
    // An answer without a session takes over the one held so far. This has to happen before
    // m_session.user is overwritten below.
    if (answer->current_session.empty() && m_session.user)
        answer->current_session = m_session.user->current_session;
    // The e-mail and password come from the fields as typed, so this must run before
    // clearLoginAndCreateFields empties them; the saved user would otherwise lose both.
    answer->email = m_sponsorUsername.text().toStdString();
    answer->password = m_sponsorPassword.text().toStdString();
    // The host ends its start-up work for the old user before the new one is put in place.
    m_host.userReplaced();
    m_session.user = *answer;
    m_host.setLoginButton();
    m_host.setSettingsUsername(QString::fromStdString(answer->login_name));
    run(m_players.addDeviceToUser(
        *answer, [this](const std::string& reply, bool failed) { return doneAddingDevice(reply, failed); },
        m_host.connectionWarning()));
    saveUser();
    clearLoginAndCreateFields();
    m_settingsPasswordPanel.close();
    backFromAccountDialogs();
    return true;
}

// The login already stands when this runs. A device that could not be added is therefore only
// logged, and the screen is revealed in both cases.
bool Accounts::doneAddingDevice(const std::string& data, bool error)
{
    if (error)
        qCWarning(lcLobby) << "The device was not added to the account:" << QString::fromStdString(data);
    m_host.ShowScreen();
    return !error;
}

void Accounts::ShowCreateAccountPanel()
{
    // The login dialog's typing is carried over, so that nothing is typed twice.
    if (!m_sponsorUsername.text().isEmpty())
        m_em1.setText(m_sponsorUsername.text());
    // Only the first field of each pair is filled; the repeat fields are left alone, so the
    // confirmation still has to be typed.
    if (!m_sponsorPassword.text().isEmpty())
        m_pass1.setText(m_sponsorPassword.text());
    m_settingsPasswordPanel.close();
    m_createAccountPanel.show();
}

void Accounts::closeCreateAccountPanel()
{
    m_createAccountPanel.close();
    m_settingsPasswordPanel.show();
}

// A failed check also closes the creation dialog, through setErrorPanel. The fields keep their
// text, so closing the message brings the dialog back as it was filled in.
bool Accounts::hasCreateError()
{
    const std::optional<QString> problem
        = accounts::createAccountProblem(m_em1.text(), m_em2.text(), m_pass1.text(), m_pass2.text());
    if (problem)
        setErrorPanel(*problem, ErrorType::CreateAccount);
    return problem.has_value();
}

void Accounts::createAccount()
{
    // The check runs first, so its message appears even without a session user; with good fields
    // and no user, nothing is sent.
    if (hasCreateError() || !m_session.user)
        return;
    // The request carries the id of the present user. Only the first e-mail and password go out,
    // as the check has found the repeats equal to them, the e-mails apart from letter case.
    run(m_players.createAccount(
        m_session.user->id, m_em1.text().toLower().toStdString(), m_pass1.text().toStdString(),
        [this](const std::string& data, bool error, std::int64_t status) {
            return createNewSponsorAccount(data, error, status);
        },
        m_host.connectionWarning()));
}

bool Accounts::createNewSponsorAccount(const std::string& data, bool error, std::int64_t status)
{
    const std::optional<UserData> answer = error ? std::nullopt : tryFromJson<UserData>(data);
    // The user is tested again, because the session may have changed since the request was sent
    // and the code below works on it by reference.
    if (!answer || !m_session.user) {
        setErrorPanel(isRefusal(error, status) ? tr("The email you entered is already in use.") : unknownError(),
            ErrorType::CreateAccount);
        return false;
    }
    // Changed in place: members not assigned below keep their values, including current_session
    // when the answer brings none.
    UserData& user = *m_session.user;
    // The local user keeps the address as the server keeps it: in lower case.
    user.email = m_em1.text().toLower().toStdString();
    user.password = m_pass1.text().toStdString();
    user.id = answer->id;
    user.login_name = answer->login_name;
    user.friend_code = answer->friend_code;
    if (!answer->current_session.empty())
        user.current_session = answer->current_session; // purchases need it
    // The settings hold a user of their own, which would go on showing the former name without
    // this.
    if (m_session.settingsUser)
        m_session.settingsUser->login_name = user.login_name;
    m_host.setLoginButton();
    m_host.setSettingsUsername(QString::fromStdString(user.login_name));
    run(m_players.addDeviceToUser(
        user, [this](const std::string& reply, bool failed) { return doneAddingDeviceAfterCreate(reply, failed); },
        m_host.connectionWarning()));
    // Saved once the id, name, e-mail and password are all set; the fields they came from are
    // emptied only afterwards.
    saveUser();
    clearLoginAndCreateFields();
    deepLinkingCheckSoon();
    m_createAccountPanel.close();
    backFromAccountDialogs();
    return true;
}

// Only logs a failure. Unlike doneAddingDevice it does not call ShowScreen, and
// createNewSponsorAccount has by then already left the dialog.
bool Accounts::doneAddingDeviceAfterCreate(const std::string& data, bool error)
{
    if (error)
        qCWarning(lcLobby) << "The device was not added to the new account:" << QString::fromStdString(data);
    return !error;
}

void Accounts::backFromAccountDialogs()
{
    // Reading the flag also clears it, so a visit that began in the menu does not decide where a
    // later one ends.
    if (std::exchange(m_openedFromMenu, false)) {
        m_host.hideBackgroundAndCard();
        m_host.menuPanel().show();
        return;
    }
    m_host.showBackgroundAndCard();
}

void Accounts::clearLoginAndCreateFields()
{
    for (InputField* field : {&m_sponsorUsername, &m_sponsorPassword, &m_em1, &m_em2, &m_pass1, &m_pass2})
        field->setText({});
}

void Accounts::ShowChangePasswordPanel()
{
    // The flag is kept if it is already set. When the signed-in dialog was opened from the menu,
    // it has closed the menu, so visibility alone would give false here and lose the way back.
    m_openedFromMenu = m_openedFromMenu || m_host.menuPanel().isVisible();
    m_host.hideBackgroundAndCard();
    m_host.menuPanel().close();
    m_changePasswordPanel.show();
}

void Accounts::closeChangePasswordPanel()
{
    // Leaving the dialog discards the typed passwords, while an error message keeps them for
    // another try.
    clearChangePasswordFields();
    m_changePasswordPanel.close();
    backFromAccountDialogs();
}

bool Accounts::hasChangePasswordError()
{
    const std::optional<QString> problem = accounts::changePasswordProblem(m_opw1.text(), m_npw1.text(), m_npw2.text());
    if (problem)
        setErrorPanel(*problem, ErrorType::ChangePassword);
    return problem.has_value();
}

void Accounts::changePassword()
{
    if (hasChangePasswordError() || !m_session.user)
        return;
    // The id and e-mail come from the session, not from a field; the old password is sent as typed
    // for the server to judge.
    run(m_sponsors.resetPass(
        m_session.user->id, m_session.user->email, m_opw1.text().toStdString(), m_npw1.text().toStdString(),
        [this](const std::string& data, bool error, std::int64_t status) {
            return changePasswordSuccess(data, error, status);
        },
        m_host.connectionWarning()));
}

bool Accounts::changePasswordSuccess(const std::string& /*data*/, bool error, std::int64_t status)
{
    if (error || !m_session.user) {
        setErrorPanel(status == kTooManyTries        ? tooManyTries()
                : !error || isRefusal(error, status) ? tr("The old password you entered is invalid.")
                                                     : unknownError(),
            ErrorType::ChangePassword);
        return false;
    }
    // The new password is taken from the field, so it must be read before
    // clearChangePasswordFields, and set before saveUser so that the stored user has it too.
    m_session.user->password = m_npw1.text().toStdString();
    saveUser();
    clearChangePasswordFields();
    m_changePasswordPanel.close();
    backFromAccountDialogs();
    return true;
}

void Accounts::clearChangePasswordFields()
{
    for (InputField* field : {&m_opw1, &m_npw1, &m_npw2})
        field->setText({});
}

void Accounts::showForgotPasswordPanel()
{
    // The address from the login dialog fills in only an empty field, so one typed here earlier is
    // not overwritten.
    if (m_forgotPassEmail.text().isEmpty())
        m_forgotPassEmail.setText(m_sponsorUsername.text());
    m_settingsPasswordPanel.close();
    m_forgotPassPanel.show();
}

void Accounts::closeForgotPasswordPanel()
{
    m_forgotPassPanel.close();
    m_settingsPasswordPanel.show();
}

void Accounts::forgotPassword()
{
    // Only an empty address is stopped here; its form is not checked before sending.
    if (m_forgotPassEmail.text().isEmpty()) {
        setErrorPanel(tr("Please type the email that you've forgotten the password for."), ErrorType::General);
        return;
    }
    run(m_sponsors.forgotPassword(
        m_forgotPassEmail.text().toStdString(),
        [this](
            const std::string& data, bool error, std::int64_t code) { return forgotPasswordResult(data, error, code); },
        m_host.connectionWarning()));
}

bool Accounts::forgotPasswordResult(const std::string& /*data*/, bool error, std::int64_t code)
{
    if (!error) {
        // On success the dialog is closed before the message shows. On failure it stays open
        // behind the message with its text, so the address can be corrected.
        m_forgotPassPanel.close();
        setErrorPanel(tr("Your password has been reset. Please check your email."), ErrorType::General);
        return true;
    }
    // Two statuses have a text of their own, 412 for an unknown address and 403 for an unverified
    // account; other failures get the general message.
    if (code == 412)
        setErrorPanel(tr("No user was found for the email address you entered, please try again."), ErrorType::General);
    else if (code == 403)
        setErrorPanel(tr("Please verify the account to reset the password."), ErrorType::General);
    else
        setErrorPanel(unknownError(), ErrorType::General);
    return false;
}

bool Accounts::back()
{
    // The order matters: the first visible dialog is the one that is left. The error panel comes
    // first because it can show over another dialog, for example over the forgotten-password
    // dialog after a failed request.
    const std::pair<Dialog*, void (Accounts::*)()> ways[] = {
        {&m_errorPanel, &Accounts::closeErrorPanel},
        {&m_createAccountPanel, &Accounts::closeCreateAccountPanel},
        {&m_forgotPassPanel, &Accounts::closeForgotPasswordPanel},
        {&m_changePasswordPanel, &Accounts::closeChangePasswordPanel},
        {&m_loggedInAs, &Accounts::closeLoggedInAsPanel},
        {&m_settingsPasswordPanel, &Accounts::closeLoginPanel},
    };
    for (const auto& [dialog, leave] : ways) {
        if (dialog->isVisible()) {
            (this->*leave)();
            // One call leaves one dialog. Going on would undo the step: closeCreateAccountPanel
            // shows the login dialog, which stands last in the list and would be closed in the
            // same pass.
            return true;
        }
    }
    return false;
}

void Accounts::openPassBox()
{
    if (!m_accessPassword.isEmpty())
        m_passBox.show();
}

void Accounts::checkPassword()
{
    // The comparison is exact, including letter case. An empty access password is ruled out first,
    // as an empty field would equal it. After a wrong entry the box stays open with its text.
    if (!m_accessPassword.isEmpty() && m_password.text() == m_accessPassword) {
        m_password.setText({});
        m_passBox.close();
    }
}

// Without a user there is nothing to write. A StoreError is logged and goes no further, so callers
// carry on with the user in memory, and the file keeps up only if this is called after the user
// has been changed.
void Accounts::saveUser()
{
    if (!m_session.user)
        return;
    try {
        m_userFiles.saveUserData(*m_session.user);
    } catch (const StoreError& failure) {
        qCWarning(lcLobby) << "The account was not kept on this device:" << failure.what();
    }
}

// doneSponsorLogin calls this whatever the outcome, createNewSponsorAccount only after success.
void Accounts::deepLinkingCheckSoon()
{
    invoke("deepLinkingCheck", kLinkCheckAfter, [this] { m_links.deepLinkingCheck(); });
}

} // namespace vellomar
