/*
 * Creates, updates and reads a user through one shared path: the three public operations build a
 * request and pass it to send(), which has the answer rewritten, checked and delivered to the
 * callback.
 */
#include "com/NotifCom.h"

#include "com/Log.h"

namespace vellomar {

namespace {

std::optional<std::string> userReads(std::string_view text)
{
    // A missing user is a valid outcome here, so the check accepts this text and run() leaves the
    // error flag unset.
    if (text.find("Not found.") != std::string_view::npos)
        return std::nullopt;
    return parses<UserData>()(text);
}

} // namespace

NotifCom::NotifCom(RequestFrame& frame, const std::string& serverURL)
    : m_frame(frame)
    , m_createUserURL(serverURL + "/user/create/")
    , m_updateUserPart1(serverURL + "/user/")
{
}

Task NotifCom::send(HttpRequest request, Callback runWhenDone, Dialog* connectionWarning)
{
    // The request is fixed when the operation is called, so a repetition sends the same one.
    return m_frame.run({.budget = Operation::Budget::None,
                           .request = always(std::move(request)),
                           .rewrite = rewritePhoneType,
                           .check = userReads,
                           .done = standard(std::move(runWhenDone))},
        connectionWarning);
}

Task NotifCom::createUser(CreateUser user, Callback runWhenDone, Dialog* connectionWarning)
{
    return send(form::post(m_createUserURL, toJson(user)), std::move(runWhenDone), connectionWarning);
}

Task NotifCom::updateUser(int id, CreateUser user, Callback runWhenDone, Dialog* connectionWarning)
{
    // The registration token names the device to the push service: it stays out of the log.
    CreateUser logged = user;
    // Clears the copy only; `user` keeps the values and goes to the server further down. A new
    // secret field in CreateUser must be cleared here too.
    logged.device_id.clear();
    logged.password.clear();
    logged.sponsor_password.clear();
    qCInfo(lcCom).noquote() << "Update User:" << QString::fromStdString(toJson(logged));
    return send(form::post(m_updateUserPart1 + vellomar::id(id) + "/update/", toJson(user)), std::move(runWhenDone),
        connectionWarning);
}

Task NotifCom::getUser(int id, Callback runWhenDone, Dialog* connectionWarning)
{
    return send(form::generalGet(m_updateUserPart1 + vellomar::id(id)), std::move(runWhenDone), connectionWarning);
}

} // namespace vellomar
