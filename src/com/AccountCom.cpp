/*
 * Builds the HTTP requests for users, players, logins, the version and shop purchases, and runs
 * them through a shared RequestFrame. A method describes its call (the request, an optional check
 * of the answer, the callback and a few flags) and returns the Task the frame gives back.
 * Overloads that take a plain Callback wrap it and go through the StatusCallback form, so each
 * such request is described once. The classes keep a reference to the frame, which must outlive
 * them.
 */
#include "com/AccountCom.h"

#include "com/Log.h"

namespace vellomar {

using namespace form;

// The paths are appended with their leading slash, so serverURL must come without one at its end.
// User 7 is then found under "/user/7/" and "/player/7/".
PlayerCom::PlayerCom(RequestFrame& frame, const std::string& serverURL)
    : m_frame(frame)
    , m_playerURL(serverURL + "/player/")
    , m_userURL(serverURL + "/user/")
{
}

// The common way for calls whose callback takes no status. An empty check leaves the answer's
// content unexamined. Among the callers here the GET requests set trailingFrame and the POST
// requests do not.
Task PlayerCom::send(
    HttpRequest request, Callback runWhenDone, bool trailingFrame, Dialog* connectionWarning, Check check)
{
    return m_frame.run({.warning = "CreateGame",
                           .request = always(std::move(request)),
                           .check = std::move(check),
                           .done = standard(std::move(runWhenDone)),
                           .trailingFrame = trailingFrame},
        connectionWarning);
}

Task PlayerCom::getUser(int userID, Callback runWhenDone, Dialog* connectionWarning)
{
    // The answer has to parse as UserData; the callback still receives the text, not the parsed
    // user.
    return send(get(m_userURL + id(userID) + "/"), std::move(runWhenDone), true, connectionWarning, parses<UserData>());
}

Task PlayerCom::updateUser(UserData user, Callback runWhenDone, Dialog* connectionWarning)
{
    // The id inside the user picks the address and the whole user is the body, so a wrong id would
    // address another account.
    return send(
        post(m_userURL + id(user.id) + "/update/", toJson(user)), std::move(runWhenDone), false, connectionWarning);
}

Task PlayerCom::createAccount(
    int id, std::string email, std::string pass, Callback runWhenDone, Dialog* connectionWarning)
{
    // withoutStatus turns the callback into a StatusCallback, which selects the overload below;
    // without the wrapping this call would pick itself again.
    return createAccount(
        id, std::move(email), std::move(pass), withoutStatus(std::move(runWhenDone)), connectionWarning);
}

Task PlayerCom::createAccount(
    int id, std::string email, std::string pass, StatusCallback runWhenDone, Dialog* connectionWarning)
{
    // The user's id travels in the body, not in the address. The parameter id also hides the
    // helper of that name, so id(...) cannot be used in this method.
    const UpgradeData upgrade {.user = id, .email = std::move(email), .password = std::move(pass)};
    return m_frame.run({.warning = "CreateGame",
                           .request = always(post(m_userURL + "upgrade/", toJson(upgrade))),
                           .check = parses<UserData>(),
                           .done = withStatus(std::move(runWhenDone)),
                           .trailingFrame = true},
        connectionWarning);
}

Task PlayerCom::addDeviceToUser(UserData user, Callback runWhenDone, Dialog* connectionWarning)
{
    // Id 0 stands for no user here, and nothing is sent. The callback, if there is one, gets
    // "user.id = 0" with the error flag set, so the caller still hears the outcome.
    if (user.id == 0)
        return m_frame.noRequest(
            [runWhenDone] {
                if (runWhenDone)
                    runWhenDone("user.id = 0", true);
            },
            false);
    return send(
        post(m_userURL + id(user.id) + "/device/", toJson(user)), std::move(runWhenDone), false, connectionWarning);
}

Task PlayerCom::trackScore(int userID, int score, Callback runWhenDone, Dialog* connectionWarning)
{
    // id() serves only to turn the number into text: a score of 15 gives the body {"score":15}.
    return send(post(m_userURL + id(userID) + "/score/", "{\"score\":" + id(score) + "}"), std::move(runWhenDone),
        false, connectionWarning);
}

Task PlayerCom::getPlayer(int userID, Callback runWhenDone, Dialog* connectionWarning)
{
    // Asks the same address as findSeat, but with no check on the answer and without handing on
    // the status.
    return send(get(m_playerURL + id(userID) + "/"), std::move(runWhenDone), true, connectionWarning);
}

Task PlayerCom::findSeat(int userID, StatusCallback runWhenDone, Dialog* connectionWarning)
{
    // A not-found answer has its own number of tries, kNoSeatTries. With failOnError off and the
    // status passed on, the caller decides what an error means; a good answer must parse as
    // PlayerData.
    return m_frame.run({.warning = "CreateGame",
                           .request = always(get(m_playerURL + id(userID) + "/")),
                           .notFoundTries = kNoSeatTries,
                           .check = parses<PlayerData>(),
                           .done = withStatus(std::move(runWhenDone)),
                           .failOnError = false,
                           .trailingFrame = true},
        connectionWarning);
}

Task PlayerCom::backupUserLogin(int userID, Callback runWhenDone, Dialog* connectionWarning)
{
    // A GET on "/user/7/email/" for user 7; the answer reaches the callback without a check.
    return send(get(m_userURL + id(userID) + "/email/"), std::move(runWhenDone), true, connectionWarning);
}

Task PlayerCom::easyLogin(UserData user, std::string session, Callback runWhenDone, Dialog* connectionWarning)
{
    // Only the id of the user is used. The literal puts no quotation marks around the session, so
    // jsonString has to supply them along with the escaping.
    return send(post(m_userURL + id(user.id) + "/login/", "{\"session\":" + jsonString(session) + "}"),
        std::move(runWhenDone), false, connectionWarning);
}

// The bare server address is kept beside the login address because the password calls go to paths
// under "/user/".
SponsorCom::SponsorCom(RequestFrame& frame, const std::string& serverURL)
    : m_frame(frame)
    , m_serverURL(serverURL)
    , m_loginURL(serverURL + "/login/")
{
}

Task SponsorCom::login(std::string email, std::string pass, Callback runWhenDone, Dialog* connectionWarning)
{
    // Wrapped for the same reason as in createAccount: the StatusCallback overload holds the only
    // description of the request.
    return login(std::move(email), std::move(pass), withoutStatus(std::move(runWhenDone)), connectionWarning);
}

Task SponsorCom::login(std::string email, std::string pass, StatusCallback runWhenDone, Dialog* connectionWarning)
{
    qCInfo(lcCom) << "sponsor_Com login";
    // The email is copied and not moved, because failureText below needs it again; the password
    // has no further use and is moved.
    const LoginData login {.email = email, .password = std::move(pass)};
    return m_frame.run(
        {.warning = "DeleteGame",
            .request = always(post(m_loginURL, toJson(login))),
            .check = parses<UserData>(),
            .done = withStatus(std::move(runWhenDone)),
            .failureText = [email](const Answer& answer) { return answer.text + "Failed login for Email: " + email; },
            .trailingFrame = true},
        connectionWarning);
}

Task SponsorCom::resetPass(int userID, std::string email, std::string oldPass, std::string newPass,
    Callback runWhenDone, Dialog* connectionWarning)
{
    // Old password before new, in the same order as the overload below. Both are plain strings, so
    // the compiler would not notice a swap.
    return resetPass(userID, std::move(email), std::move(oldPass), std::move(newPass),
        withoutStatus(std::move(runWhenDone)), connectionWarning);
}

Task SponsorCom::resetPass(int userID, std::string email, std::string oldPass, std::string newPass,
    StatusCallback runWhenDone, Dialog* connectionWarning)
{
    qCInfo(lcCom) << "sponsor_Com pass change";
    // password takes the new one and old_password the one being replaced, the reverse of the
    // parameter order.
    const PassChangeData change {.email = email, .password = std::move(newPass), .old_password = std::move(oldPass)};
    return m_frame.run(
        {.warning = "resetPass",
            .request = always(post(m_serverURL + "/user/" + id(userID) + "/password/", toJson(change))),
            .done = withStatus(std::move(runWhenDone)),
            .failureText
            = [email](const Answer& answer) { return answer.text + "Failed change password for Email: " + email; },
            .trailingFrame = true},
        connectionWarning);
}

Task SponsorCom::forgotPassword(std::string email, StatusCallback runWhenDone, Dialog* connectionWarning)
{
    const std::string url = m_serverURL + "/user/password/reset/";
    qCInfo(lcCom).noquote() << "Reset pass for email:" << QString::fromStdString(email);
    qCInfo(lcCom).noquote() << QString::fromStdString(url);
    // The callback is called by a lambda of its own instead of withStatus, which leaves room to
    // log the status of a failed request first. failOnError is off, as in findSeat.
    return m_frame.run({.warning = "DeleteGame",
                           .request = always(post(url, "{\"email\":" + jsonString(email) + "}")),
                           .done =
                               [runWhenDone = std::move(runWhenDone)](const Answer& answer) {
                                   if (answer.error)
                                       qCInfo(lcCom) << "Error:" << answer.status;
                                   // An empty callback is allowed; the outcome then shows in the
                                   // log only.
                                   if (runWhenDone)
                                       runWhenDone(answer.text, answer.error, answer.status);
                               },
                           .failOnError = false,
                           .trailingFrame = true},
        connectionWarning);
}

VersionCom::VersionCom(RequestFrame& frame, const std::string& serverURL)
    : m_frame(frame)
    , m_versionURL(serverURL + "/version/")
{
}

Task VersionCom::getVersion(Callback runWhenDone, Dialog* connectionWarning)
{
    // Without a check the version arrives as the plain text of the answer, and comparing it is up
    // to the caller.
    return m_frame.run({.warning = "PauseUnpauseGame",
                           .request = always(get(m_versionURL)),
                           .done = standard(std::move(runWhenDone)),
                           .trailingFrame = true},
        connectionWarning);
}

// Purchases belong to a user, so the base is the user path and the buyer's id is added for each
// call.
ShopCom::ShopCom(RequestFrame& frame, const std::string& serverURL)
    : m_frame(frame)
    , m_purchaseURL(serverURL + "/user/")
{
}

Task ShopCom::buyShopItem(int userID, ShopPurchase purchase, StatusCallback runWhenDone, Dialog* connectionWarning)
{
    // For user 7 the purchase is posted to "/user/7/micro/". The answer has to parse as UserShop,
    // not as the ShopPurchase that was sent, and the status goes to the callback with the text.
    return m_frame.run({.warning = "CreateGame",
                           .request = always(post(m_purchaseURL + id(userID) + "/micro/", toJson(purchase))),
                           .check = parses<UserShop>(),
                           .done = withStatus(std::move(runWhenDone)),
                           .trailingFrame = true},
        connectionWarning);
}

} // namespace vellomar
