#include "app/Scenes.h"

#include "UtilsClasses/SceneNames.h"
#include "app/Application.h"
#include "app/LoadingScreen.h"
#include "creation/CardBackPicker.h"
#include "creation/CustomizeGameScript.h"
#include "creation/InitGameScipt.h"
#include "presentation/audio/CardSounds.h"
#include "presentation/audio/UISounds.h"
#include "presentation/theme/ThemeHandler.h"

namespace vellomar {

namespace {
QString view(const char* file)
{
    return QStringLiteral("qrc:/qt/qml/Vellomar/App/qml/") + QLatin1String(file);
}
QString creationView(const char* file)
{
    return QStringLiteral("qrc:/qt/qml/Vellomar/Creation/qml/") + QLatin1String(file);
}
} // namespace

void registerScenes(Application& app)
{
    Engine& engine = app.engine();
    engine.registerScene(QString::fromLatin1(kFirstScene), [&app](Scene& scene) {
        auto& loading = scene.add<LoadingScreen>(app.startupProblem());
        scene.setView(view("Loading.qml"), loading);
    });
    engine.registerScene(QString(SceneNames::CreateGame), [&app](Scene& scene) {
        Session& session = app.session();
        scene.add<ThemeHandler>(session, app.theme());
        auto& sounds = scene.add<UISounds>(session, app.sounds());
        auto& backs = scene.add<CardBackPicker>(session, app.cardArt());
        auto& options = scene.add<InitGameScipt>(session, app.files().prevGame, app.files().userData, backs, sounds);
        scene.setView(creationView("CreateGame.qml"), options);
    });
    engine.registerScene(QString(SceneNames::CustomizeGame), [&app](Scene& scene) {
        Session& session = app.session();
        scene.add<ThemeHandler>(session, app.theme());
        auto& sounds = scene.add<UISounds>(session, app.sounds());
        auto& cardSounds = scene.add<CardSounds>(session, app.sounds());
        auto& backs = scene.add<CardBackPicker>(session, app.cardArt());
        auto& customize = scene.add<CustomizeGameScript>(session, app.files().prevGame, backs, sounds, app.cardArt());
        customize.stage()->setSounds(&cardSounds);
        scene.setView(creationView("CustomizeGame.qml"), customize);
    });
}

} // namespace vellomar
