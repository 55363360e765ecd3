#pragma once

namespace vellomar {

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

/// How the device is held. On a desktop, a window wider than tall is landscape.
class OrientationSensor {
public:
    virtual ~OrientationSensor() = default;
    [[nodiscard]] virtual DeviceOrientation orientation() const = 0;
};

/// An orientation that a test or the window sets.
class FixedOrientation final : public OrientationSensor {
public:
    explicit FixedOrientation(DeviceOrientation orientation = DeviceOrientation::Portrait)
        : m_orientation(orientation)
    {
    }
    void set(DeviceOrientation orientation) { m_orientation = orientation; }
    [[nodiscard]] DeviceOrientation orientation() const override { return m_orientation; }

private:
    DeviceOrientation m_orientation;
};

} // namespace vellomar
