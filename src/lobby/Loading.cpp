/*
 * Hands the showcase card to the session, marks it and the other kept objects to outlive the
 * scene, and starts the delayed move to the main screen unless a problem was given.
 */
#include "lobby/Loading.h"

#include "UtilsClasses/SceneNames.h"
#include "UtilsClasses/Utils.h"
#include "engine/Engine.h"
#include "lobby/Log.h"
#include "session/Session.h"

namespace vellomar {

Loading::Loading(Scene& scene, Session& session, Component& threeDCard, std::vector<Component*> keep, QString problem)
    : Component(scene)
    , m_session(session)
    , m_threeDCard(threeDCard)
    , m_keep(std::move(keep))
    , m_problem(std::move(problem))
{
    m_status.setText(m_problem.isEmpty() ? tr("Getting the cards ready…") : m_problem);
}

void Loading::onStart()
{
    m_session.threeDCardGlobal = &m_threeDCard;
    m_session.fromLoadingScreen = true;
    // The objects must be marked before the scene is left, so this comes ahead of the task that
    // leaves it.
    engine().keepAcrossScenes(m_threeDCard);
    for (Component* kept : m_keep)
        engine().keepAcrossScenes(*kept);
    if (!m_problem.isEmpty()) {
        qCWarning(lcLobby).noquote() << "The game cannot start:" << m_problem;
        return;
    }
    run(goToMainScreen());
}

Task Loading::goToMainScreen()
{
    co_await wait(kStartDelay);
    co_await Utils::goToScene(engine(), QString(SceneNames::StartScreen));
}

} // namespace vellomar
