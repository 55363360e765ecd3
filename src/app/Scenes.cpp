#include "app/Scenes.h"

#include "app/Application.h"
#include "app/LoadingScreen.h"

namespace vellomar {

namespace {
QString view(const char* file)
{
    return QStringLiteral("qrc:/qt/qml/Vellomar/App/qml/") + QLatin1String(file);
}
} // namespace

void registerScenes(Application& app)
{
    Engine& engine = app.engine();
    engine.registerScene(QString::fromLatin1(kFirstScene), [&app](Scene& scene) {
        auto& loading = scene.add<LoadingScreen>(app.startupProblem());
        scene.setView(view("Loading.qml"), loading);
    });
}

} // namespace vellomar
