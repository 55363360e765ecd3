/*
 * Holds the phone's screen picture and visibility, and signals the view only when one of them
 * really changes.
 */
#include "presentation/demo/PhoneSimulation.h"

#include "presentation/cards/CardDecor.h"
#include "session/Session.h"

namespace vellomar {

PhoneSimulation::PhoneSimulation(Scene& scene, Session& session)
    : Component(scene)
    , m_session(session)
{
    m_transform.setPosition(kCentre);
}

void PhoneSimulation::stop()
{
    // The cast gives null when the global is empty or holds another type, and nothing is hidden
    // then.
    if (auto* showcase = qobject_cast<CardDecor*>(m_session.threeDCardGlobal.data()))
        showcase->setShown(false);
}

void PhoneSimulation::setScreen(const QString& key)
{
    if (key == m_currentTex)
        return;
    m_currentTex = key;
    emit screenChanged();
}

void PhoneSimulation::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

} // namespace vellomar
