#include "app/Scenes.h"

#include "PersistentData/StoreError.h"
#include "UtilsClasses/SceneNames.h"
#include "app/Application.h"
#include "app/LoadingScreen.h"
#include "creation/CardBackPicker.h"
#include "creation/CustomizeGameScript.h"
#include "creation/InitGameScipt.h"
#include "match/PlayerList/PlayerListLoader.h"
#include "match/VazaRezuScript.h"
#include "presentation/audio/CardSounds.h"
#include "presentation/audio/GameSounds.h"
#include "presentation/audio/UISounds.h"
#include "presentation/theme/ThemeHandler.h"

namespace vellomar {

namespace {
/// The address of a view in a layer's QML module ("App", "Creation", "Match", ...).
QString view(const char* module, const char* file)
{
    return QStringLiteral("qrc:/qt/qml/Vellomar/%1/qml/%2").arg(QLatin1String(module), QLatin1String(file));
}
} // namespace

void registerScenes(Application& app)
{
    Engine& engine = app.engine();
    engine.registerScene(QString::fromLatin1(kFirstScene), [&app](Scene& scene) {
        auto& loading = scene.add<LoadingScreen>(app.startupProblem());
        scene.setView(view("App", "Loading.qml"), loading);
    });
    engine.registerScene(QString(SceneNames::CreateGame), [&app](Scene& scene) {
        Session& session = app.session();
        scene.add<ThemeHandler>(session, app.theme());
        auto& sounds = scene.add<UISounds>(session, app.sounds());
        auto& backs = scene.add<CardBackPicker>(session, app.cardArt());
        auto& options = scene.add<InitGameScipt>(session, app.files().prevGame, app.files().userData, backs, sounds);
        scene.setView(view("Creation", "CreateGame.qml"), options);
    });
    engine.registerScene(QString(SceneNames::CustomizeGame), [&app](Scene& scene) {
        Session& session = app.session();
        scene.add<ThemeHandler>(session, app.theme());
        auto& sounds = scene.add<UISounds>(session, app.sounds());
        auto& cardSounds = scene.add<CardSounds>(session, app.sounds());
        auto& backs = scene.add<CardBackPicker>(session, app.cardArt());
        auto& customize = scene.add<CustomizeGameScript>(session, app.files().prevGame, backs, sounds, app.cardArt());
        customize.stage()->setSounds(&cardSounds);
        scene.setView(view("Creation", "CustomizeGame.qml"), customize);
    });

    // The roster poll runs in every scene from the first on.
    auto& loader = engine.persistentScene().add<PlayerListLoader>(app.session(), app.server().games);

    engine.registerScene(QStringLiteral("VazaRezuPortrait"), [&app, &loader](Scene& scene) {
        scene.add<ThemeHandler>(app.session(), app.theme());
        auto& ui = scene.add<UISounds>(app.session(), app.sounds());
        ui.setButtonThemeSound(app.session().user);
        auto& sounds = scene.add<GameSounds>(app.session(), app.sounds());
        auto& cardSounds = scene.add<CardSounds>(app.session(), app.sounds());
        auto& match = scene.add<VazaRezuScript>(VazaRezuScript::Services {app.session(), app.server().games,
            app.server().pictures, loader, app.cardArt(), [&app](const QImage& back) {
                try {
                    app.files().userData.saveAdImage(back);
                } catch (const StoreError& failure) {
                    qWarning() << "The card back was not kept:" << failure.what();
                }
            }});
        match.table().setSounds(&sounds);
        match.stage()->setSounds(&cardSounds); // the table's cards and the demo's
        scene.setView(view("Match", "VazaRezuPortrait.qml"), match);
    });
}

} // namespace vellomar
