#include "app/Application.h"

#include "app/Scenes.h"

#include <QStandardPaths>

namespace vellomar {

Application::Application(Settings settings, std::uint64_t seed, OrientationSensor& orientation, AudioDevice& audio)
    : m_settings(std::move(settings))
    , m_engine(seed)
    , m_orientation(orientation)
    , m_sounds(audio)
    , m_nativeRuntime(m_engine.scheduler())
    // The camera's shots are cut into slot pictures at once; the files are only passed through.
    , m_camera(m_engine.scheduler(),
          QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/camera"))
{
    registerScenes(*this);
}

Application::~Application() = default;

void Application::start()
{
    m_sounds.prepareInBackground();
    m_engine.loadSceneNow(QString::fromLatin1(kFirstScene));
}

} // namespace vellomar
