#pragma once

#include "platform/Location.h"

#include <QGeoPositionInfoSource>

#include <memory>

namespace vellomar {

/// The machine's position service through Qt Positioning. Updates arrive on the main thread's
/// event loop; the game reads the last one when it wants it.
class PositionLocation final : public LocationService {
public:
    /// The machine's default source, or none when it has no position service.
    static std::unique_ptr<PositionLocation> open();

    [[nodiscard]] bool isEnabledByUser() const override;
    void start(float desiredAccuracy, float updateDistance) override;
    [[nodiscard]] Status status() const override { return m_status; }
    [[nodiscard]] Fix lastFix() const override { return m_fix; }
    void stop() override;

private:
    explicit PositionLocation(std::unique_ptr<QGeoPositionInfoSource> source);

    std::unique_ptr<QGeoPositionInfoSource> m_source;
    Status m_status = Status::Stopped;
    Fix m_fix;
};

} // namespace vellomar
