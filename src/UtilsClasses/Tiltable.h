#pragma once

#include "engine/Component.h"
#include "platform/Orientation.h"

#include <QString>

#include <optional>

namespace vellomar {

/// Reloads the screen in its other orientation when the device turns. A screen that carries it
/// exists as its base name followed by "Portrait" and by "Landscape".
class Tiltable : public Component {
    Q_OBJECT

public:
    static constexpr Seconds CHECK_DELAY {0.5};

    Tiltable(Scene& scene, const OrientationSensor& sensor);

    /// The portrait scene of a base name: every "Landscape" and "Portrait" removed, then
    /// "Portrait" appended. Every entry to the match goes through it.
    static QString sceneWithTilt(QString scene);
    /// A scene name with every "Landscape" and then every "Portrait" removed.
    static QString baseName(QString scene);

    void onPortrait();
    void onLandscape();
    [[nodiscard]] const QString& sceneName() const { return m_sceneName; }

protected:
    void onStart() override;

private:
    Task watch();

    const OrientationSensor& m_sensor;
    std::optional<DeviceOrientation> m_orientation; ///< the last accepted reading
    QString m_sceneName;
};

} // namespace vellomar
