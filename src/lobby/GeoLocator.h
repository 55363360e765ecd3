#pragma once

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "platform/Location.h"

#include <functional>

namespace vellomar {

class UserDataLoader;

/// The device's location for the new-game screen and the game search: starts the location
/// service, waits a while for a fix, and keeps the newest fix in the last-location file. On a
/// device without a location service the set-up ends at once.
class GeoLocator : public Component {
    Q_OBJECT

public:
    static constexpr float kDesiredAccuracyMetres = 20000;
    static constexpr float kUpdateDistanceMetres = 20000;
    static constexpr int kWaits = 20;
    static constexpr int kShortenedWaits = 5;

    GeoLocator(Scene& scene, LocationService& service, UserDataLoader& userFiles);

    /// Starts the service and waits up to 20 s (5 s when `shorten`) for a fix; `runWhenDone`,
    /// when given, learns whether one came.
    Task startLocationSetup(bool shorten, std::function<bool(bool)> runWhenDone);
    /// The device's fix, kept as the last location; the last location when there is no fix.
    LastLoc getLocationInfo();
    [[nodiscard]] bool locationServicesOn() const;
    [[nodiscard]] bool LocationOnNotRunning() const;
    [[nodiscard]] bool HasLastLoc();

protected:
    void onStart() override;

private:
    void keep(const LastLoc& location);

    LocationService& m_service;
    UserDataLoader& m_userFiles;
};

} // namespace vellomar
