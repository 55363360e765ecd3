/*
 * Settles at start which user the session holds and which screen follows, from the local files
 * first and the server after. A stored user with an id is checked with the server, the back-up is
 * tried when no user was stored, and otherwise the name entry opens. Answers arrive in the result
 * callbacks, which put the user into the session through adopt; a lookup or check that fails
 * without a clear "not found" is scheduled again. setScreen must come before loadUserData, because
 * CreateName, ShowScreen and loadPrevGameData are called without testing that they are set.
 */
#include "lobby/StartUp.h"

#include "PersistentData/StoreError.h"
#include "PersistentData/UserDataLoader.h"
#include "com/AccountCom.h"
#include "com/NotifCom.h"
#include "engine/Widgets.h"
#include "lobby/Log.h"
#include "session/Session.h"

namespace vellomar {

namespace {
/// The server's answer for a user it does not know.
bool saysNotFound(const std::string& answer)
{
    // Matches the phrase anywhere in the answer, with this exact case and full stop.
    return answer.find("Not found.") != std::string::npos;
}
} // namespace

StartUp::StartUp(Scene& scene, Session& session, UserDataLoader& userData, PlayerCom& players, SponsorCom& sponsors,
    NotifCom& notifications, Dialog& connectionWarning)
    : Component(scene)
    , m_session(session)
    , m_userData(userData)
    , m_players(players)
    , m_sponsors(sponsors)
    , m_notifications(notifications)
    , m_connectionWarning(connectionWarning)
{
}

void StartUp::callLater(const char* name, Seconds delay, const std::function<void()>& call)
{
    // A screen hook that was left unset is skipped here, so nothing empty gets scheduled.
    if (call)
        invoke(name, delay, call);
}

void StartUp::saveUser()
{
    if (!m_session.user)
        return;
    // A failed write is only logged; the start goes on with the user held in memory.
    try {
        m_userData.saveUserData(*m_session.user);
    } catch (const StoreError& failure) {
        qCWarning(lcLobby) << "The user was not saved:" << failure.what();
    }
}

void StartUp::loadUserData()
{
    m_session.user = m_userData.getUserData();
    m_session.settingsUser = m_userData.getUserSettings();
    m_session.userStats = m_userData.getStatData();
    if (m_screen.setBackground)
        m_screen.setBackground(m_session.settingsUser->theme);

    // Remembered before the reset below. A stored user with an empty friend code leaves the
    // session empty but loaded true, so it skips the back-up and goes to the name entry.
    const bool loaded = m_session.user.has_value();
    if (loaded && m_session.user->friend_code.empty()) {
        // A device user that never reached the server: its name is asked for again.
        m_userData.clearUserData();
        m_session.user.reset();
    }
    if (m_session.user && m_session.user->id != 0) {
        run(checkUserExists(m_session.user->id));
        return;
    }
    if (!loaded && runBackupUserCheck())
        return;
    m_screen.CreateName();
}

bool StartUp::runBackupUserCheck()
{
    const std::optional<BackupUser> backup = m_userData.getBackupData();
    // An id of zero or less counts as no back-up, and the caller goes on to the name entry.
    if (!backup || backup->id <= 0)
        return false;
    // Without an e-mail the id is all there is to look the user up by; with one, the login below
    // is used instead.
    if (backup->email.empty()) {
        // Kept in a member because the result callback receives only the answer, and a retry needs
        // the id.
        m_backupID = backup->id;
        run(m_players.getUser(
            backup->id, [this](const std::string& d, bool e) { return getUserResult(d, e); }, &m_connectionWarning));
        return true;
    }
    // Placed in the session before the login, since doneLogin takes the password from there. Its
    // other fields keep their defaults until the answer is adopted.
    UserData user;
    user.email = backup->email;
    user.password = backup->password;
    m_session.user = user;
    login(backup->email, backup->password);
    return true;
}

void StartUp::endForReplacedUser()
{
    stopAllTasks(); // aborts a request under way, so its answer never arrives
    // Delayed calls are cancelled by name, so these strings must match the ones given to invoke
    // and callLater.
    for (const char* name : {"checkUserExists", "runBackupLookup", "showLoginPanel", "advertiseButtonClick"})
        cancelInvoke(name);
}

bool StartUp::getUserResult(const std::string& data, bool error)
{
    if (error) {
        if (saysNotFound(data)) {
            m_userData.clearUserData();
            m_userData.clearBackupData();
            m_screen.CreateName();
            return true;
        }
        // The server is there but would not say: the account stays, and is looked up again.
        qCWarning(lcLobby) << "The back-up user could not be looked up; trying again";
        // Copied into the lambda, so the retry asks for this id even if the member has changed by
        // then.
        const int id = m_backupID;
        invoke("runBackupLookup", kFailDelay, [this, id] {
            run(m_players.getUser(
                id, [this](const std::string& d, bool e) { return getUserResult(d, e); }, &m_connectionWarning));
        });
        return true;
    }
    const std::optional<UserData> found = tryFromJson<UserData>(data);
    if (!found)
        return false;
    // Adopted before the check starts, because userExists reads the local e-mail, password and id
    // from the session.
    adopt(*found);
    run(checkUserExists(found->id));
    return true;
}

Task StartUp::checkUserExists(int userID)
{
    co_await wait(kCheckDelay);
    const Callback done = [this](const std::string& r, bool e) { return userExists(r, e); };
    co_await m_notifications.getUser(userID, done, &m_connectionWarning);
}

bool StartUp::userExists(const std::string& res, bool error)
{
    // An error and an unreadable answer both end up as no server user and are handled alike below.
    const std::optional<UserData> server = error ? std::nullopt : tryFromJson<UserData>(res);
    if (!server) {
        if (saysNotFound(res)) {
            // Only the server's own word that the user is gone drops the account.
            m_userData.clearUserData();
            m_screen.CreateName();
            return true;
        }
        qCWarning(lcLobby) << "The stored user could not be checked; trying again";
        // Without a held user with a positive id there is nothing to ask about, so no retry is
        // scheduled.
        if (m_session.user && m_session.user->id > 0) {
            const int id = m_session.user->id;
            invoke("checkUserExists", kFailDelay, [this, id] { run(checkUserExists(id)); });
        }
        return true;
    }

    // Copied now because adopt replaces the session's user, while the login at the end still needs
    // the local e-mail and password.
    const UserData local = m_session.user.value_or(UserData {});
    if (server->email.empty()) {
        // The server's record has no e-mail, so the local credentials are carried over; otherwise
        // saveUser would store the user without them.
        UserData adopted = *server;
        adopted.email = local.email;
        adopted.password = local.password;
        adopt(adopted);
        addDevice();
        saveUser();
        m_screen.loadPrevGameData();
        // After adopt this is the local e-mail. If it is empty the start ends here; if it is set,
        // control falls through to the login.
        if (m_session.user->email.empty()) {
            if (m_session.suggestToCreateAccount) {
                // Lowered before scheduling, so a later answer on this path does not suggest an
                // account again.
                m_session.suggestToCreateAccount = false;
                callLater("advertiseButtonClick", kSuggestDelay, m_screen.advertiseButtonClick);
            }
            return true;
        }
    } else if (local.email.empty()) {
        if (m_session.suggestToCreateAccount)
            callLater("advertiseButtonClick", kSuggestDelay, m_screen.advertiseButtonClick);
        return true;
    }
    login(local.email, local.password);
    return true;
}

void StartUp::login(const std::string& email, const std::string& password)
{
    run(m_sponsors.login(
        email, password, [this](const std::string& d, bool e) { return doneLogin(d, e); }, &m_connectionWarning));
}

bool StartUp::doneLogin(const std::string& data, bool error)
{
    if (error) {
        callLater("showLoginPanel", kLoginPanelDelay, m_screen.showLoginPanel);
        return true;
    }
    std::optional<UserData> user = tryFromJson<UserData>(data);
    if (!user)
        return false;
    // The password that was used for the login is kept over the one in the answer. This has to
    // precede adopt, which overwrites the held user.
    if (m_session.user)
        user->password = m_session.user->password;
    adopt(*user);
    addDevice();
    saveUser();
    callLater("deepLinkingCheck", kDeepLinkDelay, m_screen.deepLinkingCheck);
    return true;
}

void StartUp::adopt(UserData adopted)
{
    // The held user is still the old one here, so its session can be read before the move below
    // replaces it.
    if (adopted.current_session.empty() && m_session.user)
        adopted.current_session = m_session.user->current_session;
    m_session.user = std::move(adopted);
}

void StartUp::addDevice()
{
    // Dereferences the session's user, so one must be held; both callers adopt a user just before.
    run(m_players.addDeviceToUser(
        *m_session.user, [this](const std::string& d, bool e) { return doneAddingDevice(d, e); },
        &m_connectionWarning));
}

bool StartUp::doneAddingDevice(const std::string& data, bool error)
{
    if (error)
        qCWarning(lcLobby).noquote() << "The device was not added to the user:" << QString::fromStdString(data);
    m_screen.ShowScreen();
    return true;
}

} // namespace vellomar
