#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace vellomar {

/// The application's settings: `vellomar.ini` in the user's configuration folder, which the
/// command line overrides. Nothing secret is built in: an access value or password that is not
/// set stays empty, and what needs it says so.
struct Settings {
    /// The game server's base address, without a trailing slash. Empty: the game starts its own
    /// server on loopback.
    QString serverUrl;
    /// Where the local files live. Empty: a folder for the server address under the user's data
    /// location.
    QString dataDir;
    /// An extra certificate authority for a private server, as a PEM file.
    QString caFile;
    QString webSite; ///< the product's web site; invitation links use it when set
    QString documentHost; ///< host of the help guide, privacy policy and terms of use
    QString helpVideo; ///< the help video's address
    QString storePage; ///< the application store's page
    QString placeholderPage; ///< the page behind the main screen's sponsor and customise links
    QString designerAccessValue; ///< the card-back designer's access value
    QString accessPassword; ///< asked by the main screen on its first visit of a run; empty: never asked
    QString contactsFile; ///< a vCard file or folder that stands for the address book
    /// A fixed position for the location service, "latitude,longitude"; empty: the device's.
    QString fixedLocation;
    QString serverProgram; ///< the local server's program; empty: beside this one
    /// Set by the game, not read from the file: `serverUrl` is the server it started itself.
    bool localServer = false;

    /// `fixedLocation` as latitude and longitude in degrees; none when it is empty or is not two
    /// numbers within range.
    [[nodiscard]] std::optional<std::pair<float, float>> fixedPosition() const;

    /// Reads `path`, or the default file when `path` is empty. A missing file gives defaults.
    static Settings load(const QString& path = {});
    static QString defaultPath();
};

} // namespace vellomar
