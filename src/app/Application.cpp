#include "app/Application.h"

#include "app/Scenes.h"

namespace vellomar {

Application::Application(Settings settings, std::uint64_t seed, OrientationSensor& orientation)
    : m_settings(std::move(settings)), m_engine(seed), m_orientation(orientation)
{
    registerScenes(*this);
}

Application::~Application() = default;

void Application::start() { m_engine.loadSceneNow(QString::fromLatin1(kFirstScene)); }

} // namespace vellomar
