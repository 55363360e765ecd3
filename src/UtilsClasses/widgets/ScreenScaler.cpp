#include "UtilsClasses/widgets/ScreenScaler.h"

#include "engine/Scene.h"

namespace vellomar {

namespace {
bool sceneHoldsMatch(const Scene& scene)
{
    for (const auto& component : scene.components())
        if (QString::fromLatin1(component->metaObject()->className()).endsWith(QStringLiteral("VazaRezuScript")))
            return true;
    return false;
}
} // namespace

ScreenScaler::ScreenScaler(Scene& scene, QSize screen)
    : Component(scene)
    , m_screen(screen)
{
}

QRectF ScreenScaler::viewportFor(QSize screen, bool inMatch)
{
    if (screen.isEmpty())
        return {0, 0, 1, 1};
    const double a = (double(screen.width()) / screen.height()) / 0.5625;
    if (a < 1)
        return inMatch ? QRectF(0, (1 - a) / 2, 1, a) : QRectF(0, 0, 1, 1);
    return {(1 - 1 / a) / 2, 0, 1 / a, 1};
}

void ScreenScaler::onStart()
{
    m_viewport = viewportFor(m_screen, sceneHoldsMatch(scene()));
    emit viewportChanged();
}

PostProcessCamera::PostProcessCamera(Scene& scene, QString material, QSize screen)
    : Component(scene)
    , m_material(std::move(material))
    , m_screen(screen)
{
}

void PostProcessCamera::onStart()
{
    m_target = m_screen;
    emit targetChanged();
}

} // namespace vellomar
