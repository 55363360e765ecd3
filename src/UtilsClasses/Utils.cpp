/*
 * Starts a scene load and waits for it without blocking.
 */
#include "UtilsClasses/Utils.h"

#include "UtilsClasses/Log.h"
#include "engine/Engine.h"

Q_LOGGING_CATEGORY(lcUtils, "vellomar.utils", QtInfoMsg)

namespace vellomar::Utils {

Task goToScene(Engine& engine, QString scene)
{
    const SceneLoad load = engine.loadScene(scene);
    while (!load.isDone()) {
        // Suspending between checks hands control back to the engine while the load is pending.
        WakeAt frame(engine.scheduler(), engine.time());
        co_await frame;
    }
}

void goToScene(Component& owner, const QString& scene)
{
    owner.run(goToScene(owner.engine(), scene));
}

} // namespace vellomar::Utils
