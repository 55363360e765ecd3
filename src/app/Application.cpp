#include "app/Application.h"

#include "app/Scenes.h"

namespace vellomar {

Application::Application(Settings settings, std::uint64_t seed, OrientationSensor& orientation, AudioDevice& audio)
    : m_settings(std::move(settings))
    , m_engine(seed)
    , m_orientation(orientation)
    , m_sounds(audio)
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
