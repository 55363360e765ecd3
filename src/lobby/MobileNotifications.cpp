#include "lobby/MobileNotifications.h"

#include "DataStructs/Json.h"
#include "PersistentData/StoreError.h"
#include "PersistentData/UserDataLoader.h"
#include "com/NotifCom.h"
#include "com/RequestFrame.h"
#include "lobby/Log.h"

namespace vellomar {

MobileNotifications::MobileNotifications(
    Scene& scene, Session& session, NotifCom& notif, UserDataLoader& userFiles, PushClient& push)
    : Component(scene)
    , m_session(session)
    , m_notif(notif)
    , m_userFiles(userFiles)
    , m_push(push)
{
}

void MobileNotifications::init(const UserData& given)
{
    user = given;
    if (!ranInit) {
        ranInit = true;
        m_push.subscribe({.tokenReceived = [this](const QString& token) { OnTokenReceived(token); },
            .messageReceived = [this](const QString& sender) { OnMessageReceived(sender); }});
        return;
    }
    // A user handed over later may need the token that an earlier one did not.
    if (m_token && !busy())
        judge(*m_token);
}

void MobileNotifications::OnTokenReceived(const QString& token)
{
    m_token = token;
    if (!busy())
        judge(token);
}

void MobileNotifications::OnMessageReceived(const QString& sender)
{
    qCInfo(lcLobby) << "A push message arrived from" << sender;
}

void MobileNotifications::judge(const QString& token)
{
    cancelInvoke("retryCreate");
    const std::optional<UserData>& signedIn = m_session.user ? m_session.user : user;
    if (!signedIn)
        return; // the token waits for a user
    if (signedIn->id > 0) {
        if (QString::fromStdString(signedIn->device_id) != token)
            run(updateUser(token));
        return;
    }
    run(createUser(token));
}

CreateUser MobileNotifications::makeCreateData(const QString& token) const
{
    CreateUser data;
    if (m_session.user)
        data.login_name = m_session.user->login_name;
    data.tier = 0;
    data.active = true;
    data.device_type = PhoneType::ANDROID;
    data.device_id = token.toStdString();
    return data;
}

Task MobileNotifications::createUser(QString token)
{
    Request request {.create = true, .userId = 0, .email = m_session.user ? m_session.user->email : "", .token = token};
    return send(std::move(request));
}

Task MobileNotifications::updateUser(QString token)
{
    const UserData& signedIn = m_session.user ? *m_session.user : *user;
    Request request {.create = false, .userId = signedIn.id, .email = signedIn.email, .token = token};
    return send(std::move(request));
}

Task MobileNotifications::send(Request request)
{
    m_request = request;
    co_await wait(kRequestAfter);
    const CreateUser body = makeCreateData(request.token);
    Callback done = [this](const std::string& res, bool error) { return userCreated(res, error); };
    try {
        if (request.create)
            co_await m_notif.createUser(body, std::move(done), nullptr);
        else
            co_await m_notif.updateUser(request.userId, body, std::move(done), nullptr);
    } catch (const ComFailure&) {
        // userCreated has had the answer
    }
}

bool MobileNotifications::userCreated(const std::string& res, bool error)
{
    if (!m_request)
        return false;
    const Request request = *std::exchange(m_request, std::nullopt);
    const std::optional<UserData> answer = error ? std::nullopt : tryFromJson<UserData>(res);
    if (!answer) {
        qCWarning(lcLobby) << "The push registration failed:" << QString::fromStdString(res);
        finished(true);
        return false;
    }
    // Someone else may have signed in while the request was away: their account stays.
    const bool sameUser = m_session.user && m_session.user->id == request.userId
        && (request.create || m_session.user->email == request.email);
    if (!sameUser) {
        qCInfo(lcLobby) << "A push registration answer came for a user who is no longer signed in; it is dropped";
        finished(false);
        return false;
    }
    UserData registered = *answer;
    registered.email = m_session.user->email;
    registered.password = m_session.user->password;
    // The server keeps the device's token to itself; the user record keeps the one it took.
    if (registered.device_id.empty())
        registered.device_id = request.token.toStdString();
    if (registered.current_session.empty())
        registered.current_session = m_session.user->current_session;
    try {
        m_userFiles.saveUserData(registered);
    } catch (const StoreError& failure) {
        qCWarning(lcLobby) << "The account was not kept on this device:" << failure.what();
    }
    m_session.user = registered;
    user = registered;
    // A new account's held game (the first run's, made before the user had an id) is the new
    // id's. An update keeps the id, and a game that another player created keeps its creator.
    if (m_session.game && request.create)
        m_session.game->creator = registered.id;
    finished(false);
    return true;
}

void MobileNotifications::finished(bool failed)
{
    if (!m_token)
        return;
    const bool stillNoServerUser = m_session.user && m_session.user->id == 0;
    if (failed && stillNoServerUser) {
        invoke("retryCreate", kCreateRetryAfter, [this] {
            if (m_token && !busy())
                judge(*m_token);
        });
        return;
    }
    // A token that came meanwhile, or the user that changed meanwhile, is judged now; an
    // update that failed waits for the next token.
    if (!failed)
        judge(*m_token);
}

} // namespace vellomar
