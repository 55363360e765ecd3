#pragma once

// What the main screen hands to the panels and services that open from it. Each panel fills in
// its interface and the scene assembly gives it to the main screen; a hook that is not given
// leaves its button doing only the main screen's own part.

#include "DataStructs/Records.h"

#include <functional>

namespace vellomar {

/// The game information panel as it shows an invitation.
class InvitationPanel {
public:
    virtual ~InvitationPanel() = default;
    /// Shows `game`, to which the user is invited: through inbox invitation `inviteID`, or
    /// through a text-message link (`fromSMS`, `inviteID` 0). The game is the panel's until the
    /// user joins it; the held game of the session stays as it is until then.
    virtual void displayInvitation(const Game& game, int inviteID, bool fromSMS) = 0;
    /// The panel is fully shown (no longer easing in).
    [[nodiscard]] virtual bool fullyShown() const = 0;
    /// The user is joining the game shown, which no other invitation may replace meanwhile.
    [[nodiscard]] virtual bool joining() const = 0;
};

/// The list of the game search dialog.
class GameSearchList {
public:
    virtual ~GameSearchList() = default;
    virtual void setSearchByLocation(bool byLocation) = 0;
};

/// The friends panels: the pending friend request that the main screen's poll found.
class FriendRequestHandler {
public:
    virtual ~FriendRequestHandler() = default;
    virtual bool processRequest(const FriendRequest& request) = 0;
};

/// The device location as the main screen and the game search read it.
class LocationSource {
public:
    virtual ~LocationSource() = default;
    /// Enabled by the user and running.
    [[nodiscard]] virtual bool locationServicesOn() const = 0;
    /// Enabled by the user but not running.
    [[nodiscard]] virtual bool LocationOnNotRunning() const = 0;
    /// A last location is stored.
    [[nodiscard]] virtual bool HasLastLoc() const = 0;
    /// The device's fix, else the stored last location, else (0, 0).
    [[nodiscard]] virtual LastLoc getLocationInfo() = 0;
    /// Starts the service again, waiting at most a few seconds for a fix, and then calls
    /// `runWhenDone` with whether one was found.
    virtual void restartShortened(std::function<bool(bool)> runWhenDone) = 0;
};

} // namespace vellomar
