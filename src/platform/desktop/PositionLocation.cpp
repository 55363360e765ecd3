/*
 * Turns the updates of a Qt position source into a status and a last fix that the game polls. An
 * object exists only when a source was found, so the other methods use it unchecked. Starting and
 * stopping change the status too, but leave the fix alone.
 */
#include "platform/desktop/PositionLocation.h"

#include "platform/Log.h"

#include <QGeoCoordinate>

namespace vellomar {

std::unique_ptr<PositionLocation> PositionLocation::open()
{
    std::unique_ptr<QGeoPositionInfoSource> source(QGeoPositionInfoSource::createDefaultSource(nullptr));
    if (!source)
        return nullptr;
    return std::unique_ptr<PositionLocation>(new PositionLocation(std::move(source)));
}

PositionLocation::PositionLocation(std::unique_ptr<QGeoPositionInfoSource> source)
    : m_source(std::move(source))
{
    // The source is also the context object, so both connections end with it and the captured
    // pointer is not used afterwards.
    QObject::connect(m_source.get(), &QGeoPositionInfoSource::positionUpdated, m_source.get(),
        [this](const QGeoPositionInfo& update) {
            const QGeoCoordinate where = update.coordinate();
            // An invalid coordinate changes nothing: the earlier fix and status stand.
            if (!where.isValid())
                return;
            m_fix = {static_cast<float>(where.latitude()), static_cast<float>(where.longitude())};
            m_status = Status::Running;
        });
    QObject::connect(m_source.get(), &QGeoPositionInfoSource::errorOccurred, m_source.get(),
        [this](QGeoPositionInfoSource::Error error) {
            qCInfo(lcPlatform) << "The position service failed:" << error;
            m_status = Status::Failed;
        });
}

bool PositionLocation::isEnabledByUser() const
{
    return m_source->supportedPositioningMethods() != QGeoPositionInfoSource::NoPositioningMethods;
}

// An accuracy of 1000 or more leaves satellites out; 999 still allows every method.
void PositionLocation::start(float desiredAccuracy, float /*updateDistance: Qt sources update by time*/)
{
    // Coarse positions are all the game asks for: the network's suffice.
    m_source->setPreferredPositioningMethods(desiredAccuracy >= 1000
            ? QGeoPositionInfoSource::NonSatellitePositioningMethods
            : QGeoPositionInfoSource::AllPositioningMethods);
    // A second start while running keeps Running; from Stopped or Failed the status waits at
    // Initializing for a valid update.
    if (m_status != Status::Running)
        m_status = Status::Initializing;
    m_source->startUpdates();
}

void PositionLocation::stop()
{
    m_source->stopUpdates();
    m_status = Status::Stopped;
}

} // namespace vellomar
