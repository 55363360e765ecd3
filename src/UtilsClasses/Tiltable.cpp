/*
 * Polls the orientation sensor from a task begun at start and loads the matching scene when an
 * accepted reading changes. The base name stored at start must be set before the task runs, since
 * both handlers build their target from it.
 */
#include "UtilsClasses/Tiltable.h"

#include "UtilsClasses/Utils.h"
#include "engine/Engine.h"

namespace vellomar {

Tiltable::Tiltable(Scene& scene, const OrientationSensor& sensor)
    : Component(scene)
    , m_sensor(sensor)
{
}

QString Tiltable::baseName(QString scene)
{
    return scene.remove(QStringLiteral("Landscape")).remove(QStringLiteral("Portrait"));
}

QString Tiltable::sceneWithTilt(QString scene)
{
    // Stripping first keeps suffixes from piling up: "VazaRezu" and "VazaRezuLandscape" both give
    // "VazaRezuPortrait".
    return baseName(std::move(scene)) + QStringLiteral("Portrait");
}

void Tiltable::onStart()
{
    m_sceneName = baseName(scene().name());
    run(watch());
}

Task Tiltable::watch()
{
    for (;;) {
        const DeviceOrientation reading = m_sensor.orientation();
        // A device lying flat does not tell portrait from landscape, so the last accepted reading
        // stands until a usable one differs.
        const bool usable = reading != DeviceOrientation::Unknown && reading != DeviceOrientation::FaceUp
            && reading != DeviceOrientation::FaceDown;
        if (usable && reading != m_orientation) {
            const bool first = !m_orientation.has_value();
            m_orientation = reading;
            // The first reading after the screen starts only tells where the device stands.
            if (!first) {
                if (reading == DeviceOrientation::Portrait || reading == DeviceOrientation::PortraitUpsideDown)
                    onPortrait();
                else
                    onLandscape();
            }
        }
        co_await wait(CHECK_DELAY);
    }
}

void Tiltable::onPortrait()
{
    if (!m_sceneName.isEmpty())
        Utils::goToScene(*this, m_sceneName + QStringLiteral("Portrait"));
}

void Tiltable::onLandscape()
{
    if (!m_sceneName.isEmpty())
        Utils::goToScene(*this, m_sceneName + QStringLiteral("Landscape"));
}

} // namespace vellomar
