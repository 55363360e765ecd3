#pragma once

#include "DataStructs/Records.h"
#include "com/Requests.h"

namespace vellomar {

/// The server user behind the device's push registration. These operations await their request
/// directly: no warning budget, and the dialog they are given is never shown or closed.
class NotifCom {
public:
    NotifCom(RequestFrame& frame, const std::string& serverURL);

    Task createUser(CreateUser user, Callback runWhenDone, Dialog* connectionWarning);
    Task updateUser(int id, CreateUser user, Callback runWhenDone, Dialog* connectionWarning);
    /// An answer that holds "Not found." means the server has no such user.
    Task getUser(int id, Callback runWhenDone, Dialog* connectionWarning);

private:
    Task send(HttpRequest request, Callback runWhenDone, Dialog* connectionWarning);

    RequestFrame& m_frame;
    const std::string m_createUserURL;
    const std::string m_updateUserPart1;
};

} // namespace vellomar
