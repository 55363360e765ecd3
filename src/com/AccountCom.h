#pragma once

// The account side of the game server: users, e-mail logins and passwords, the server's
// version and the chip shop. The bodies of these operations carry passwords and sessions: none
// is ever written to the log.

#include "DataStructs/Records.h"
#include "com/Requests.h"

namespace vellomar {

/// Looks users up, saves them, upgrades device accounts, adds devices and reports scores.
class PlayerCom {
public:
    PlayerCom(RequestFrame& frame, const std::string& serverURL);

    Task getUser(int userID, Callback runWhenDone, Dialog* connectionWarning);
    Task updateUser(UserData user, Callback runWhenDone, Dialog* connectionWarning);
    /// Turns the device account `id` into an e-mail account.
    Task createAccount(int id, std::string email, std::string pass, Callback runWhenDone, Dialog* connectionWarning);
    /// The same, with the status for a caller that tells a refusal from a fault.
    Task createAccount(
        int id, std::string email, std::string pass, StatusCallback runWhenDone, Dialog* connectionWarning);
    /// A user the server does not know yet (id 0) is refused without a request.
    Task addDeviceToUser(UserData user, Callback runWhenDone, Dialog* connectionWarning);
    Task trackScore(int userID, int score, Callback runWhenDone, Dialog* connectionWarning);
    Task getPlayer(int userID, Callback runWhenDone, Dialog* connectionWarning);
    /// The user's seat in the newest game that is still on, as `getPlayer` asks for it. "Not
    /// found" is an answer here: the callback has the error flag and the status (the game
    /// server's 410, or 404 after `kNoSeatTries` of them), and the run ends normally.
    Task findSeat(int userID, StatusCallback runWhenDone, Dialog* connectionWarning);
    static constexpr int kNoSeatTries = 3;
    Task backupUserLogin(int userID, Callback runWhenDone, Dialog* connectionWarning);
    Task easyLogin(UserData user, std::string session, Callback runWhenDone, Dialog* connectionWarning);

private:
    Task send(
        HttpRequest request, Callback runWhenDone, bool trailingFrame, Dialog* connectionWarning, Check check = {});

    RequestFrame& m_frame;
    const std::string m_playerURL;
    const std::string m_userURL;
};

/// E-mail logins and passwords.
class SponsorCom {
public:
    SponsorCom(RequestFrame& frame, const std::string& serverURL);

    Task login(std::string email, std::string pass, Callback runWhenDone, Dialog* connectionWarning);
    /// The same, with the status for a caller that tells a refusal from a fault.
    Task login(std::string email, std::string pass, StatusCallback runWhenDone, Dialog* connectionWarning);
    Task resetPass(int userID, std::string email, std::string oldPass, std::string newPass, Callback runWhenDone,
        Dialog* connectionWarning);
    Task resetPass(int userID, std::string email, std::string oldPass, std::string newPass, StatusCallback runWhenDone,
        Dialog* connectionWarning);
    /// Asks for a reset mail; an HTTP error reaches the callback with its status and no failure.
    Task forgotPassword(std::string email, StatusCallback runWhenDone, Dialog* connectionWarning);

private:
    RequestFrame& m_frame;
    const std::string m_serverURL;
    const std::string m_loginURL;
};

class VersionCom {
public:
    VersionCom(RequestFrame& frame, const std::string& serverURL);

    /// The answer is the server's version, as a quoted text or a bare one: any good answer is
    /// the version, and only an HTTP error fails.
    Task getVersion(Callback runWhenDone, Dialog* connectionWarning);

private:
    RequestFrame& m_frame;
    const std::string m_versionURL;
};

class ShopCom {
public:
    ShopCom(RequestFrame& frame, const std::string& serverURL);

    /// On success the answer is the user's new `UserShop`; the status reaches the callback.
    Task buyShopItem(int userID, ShopPurchase purchase, StatusCallback runWhenDone, Dialog* connectionWarning);

private:
    RequestFrame& m_frame;
    const std::string m_purchaseURL;
};

} // namespace vellomar
