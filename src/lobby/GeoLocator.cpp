/*
 * Gets the device's position and keeps the newest one through the user files. On start,
 * startLocationSetup starts the service and polls it once a second until it leaves its
 * initializing state or the waits run out, then stores a fix that came. getLocationInfo can be
 * asked at any time and falls back to the stored location.
 */
#include "lobby/GeoLocator.h"

#include "PersistentData/StoreError.h"
#include "PersistentData/UserDataLoader.h"
#include "lobby/Log.h"

namespace vellomar {

GeoLocator::GeoLocator(Scene& scene, LocationService& service, UserDataLoader& userFiles)
    : Component(scene)
    , m_service(service)
    , m_userFiles(userFiles)
{
}

void GeoLocator::onStart()
{
    // The set-up at start takes the long wait and has no callback, so its only results are the
    // running service and the stored location.
    run(startLocationSetup(false, {}));
}

Task GeoLocator::startLocationSetup(bool shorten, std::function<bool(bool)> runWhenDone)
{
    m_service.start(kDesiredAccuracyMetres, kUpdateDistanceMetres);
    qCDebug(lcLobby) << "Location service allowed:" << m_service.isEnabledByUser();
    int waitsLeft = shorten ? kShortenedWaits : kWaits;
    // Polling stops as soon as the status changes, so a service that fails at once costs no wait.
    // Each pass takes 1 s, which makes 20 s, or 5 s when shortened.
    while (m_service.status() == LocationService::Status::Initializing && waitsLeft > 0) {
        co_await wait(1s);
        --waitsLeft;
    }
    if (m_service.status() == LocationService::Status::Initializing || waitsLeft <= 0)
        qCInfo(lcLobby) << "Location timed out";
    if (m_service.status() == LocationService::Status::Failed)
        qCInfo(lcLobby) << "Failed to get location";
    const LocationService::Fix fix = m_service.lastFix();
    const bool found = fix.latitude != 0 && fix.longitude != 0;
    if (found)
        keep(LastLoc(fix.latitude, fix.longitude));
    // The callback runs last, after a fix has been handed to the user files, and is told false
    // when there was none.
    if (runWhenDone)
        runWhenDone(found);
}

LastLoc GeoLocator::getLocationInfo()
{
    const LocationService::Fix fix = m_service.lastFix();
    // A fix of 0, 0 counts as no fix. The stored location is returned then, or 0, 0 when nothing
    // is stored, and nothing is written.
    if (fix.latitude == 0 && fix.longitude == 0)
        return m_userFiles.getLastLocation().value_or(LastLoc(0, 0));
    const LastLoc location(fix.latitude, fix.longitude);
    keep(location);
    return location;
}

bool GeoLocator::locationServicesOn() const
{
    return m_service.isEnabledByUser() && m_service.status() == LocationService::Status::Running;
}

bool GeoLocator::LocationOnNotRunning() const
{
    // Both this and locationServicesOn are false when the user has not enabled the service; when
    // it is enabled, exactly one of them is true.
    return m_service.isEnabledByUser() && m_service.status() != LocationService::Status::Running;
}

bool GeoLocator::HasLastLoc()
{
    return m_userFiles.getLastLocation().has_value();
}

void GeoLocator::keep(const LastLoc& location)
{
    // A failed write is only logged, so the caller still gets its location and the set-up still
    // reaches its callback.
    try {
        m_userFiles.saveLastLocData(location);
    } catch (const StoreError& failure) {
        qCWarning(lcLobby) << "The last location was not kept:" << failure.what();
    }
}

} // namespace vellomar
