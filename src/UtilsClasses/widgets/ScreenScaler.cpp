/*
 * Works out which part of the screen, in fractions of its size, the scene is drawn in, and signals
 * when that changes. The fit is redone at start and on each later change of screen size; a second
 * component takes the screen size as its target at start.
 */
#include "UtilsClasses/widgets/ScreenScaler.h"

#include "engine/Scene.h"

namespace vellomar {

namespace {
bool sceneHoldsMatch(const Scene& scene)
{
    // className() includes the namespace, hence the match on the ending.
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

QRectF ScreenScaler::viewportFor(QSize screen, bool inMatch, bool sideways)
{
    if (screen.isEmpty())
        return {0, 0, 1, 1};
    const double frame = sideways ? 16.0 / 9.0 : 0.5625;
    const double a = (double(screen.width()) / screen.height()) / frame;
    if (a < 1)
        return inMatch ? QRectF(0, (1 - a) / 2, 1, a) : QRectF(0, 0, 1, 1);
    // Wider than the frame: 1200x1600 upright gives a = 0.75 / 0.5625 = 1.33, so the width is 0.75
    // with 0.125 left free on each side.
    return {(1 - 1 / a) / 2, 0, 1 / a, 1};
}

void ScreenScaler::setScreen(QSize screen)
{
    if (screen == m_screen)
        return;
    m_screen = screen;
    emit screenChanged();
    // Before the start only the size is kept; onStart does the first fit.
    if (m_started)
        fit();
}

void ScreenScaler::onStart()
{
    m_started = true;
    fit();
}

void ScreenScaler::fit()
{
    const bool inMatch = sceneHoldsMatch(scene());
    // The match screen knows its orientation by its scene's name, as the cards do.
    const bool sideways = inMatch && !scene().name().contains(QLatin1String("Portrait"), Qt::CaseInsensitive);
    const QRectF fitted = viewportFor(m_screen, inMatch, sideways);
    if (fitted == m_viewport)
        return;
    m_viewport = fitted;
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
