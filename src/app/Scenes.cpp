#include "app/Scenes.h"

#include "PersistentData/Clock.h"
#include "PersistentData/StoreError.h"
#include "UtilsClasses/SceneNames.h"
#include "UtilsClasses/Tiltable.h"
#include "app/Application.h"
#include "app/LoadingScreen.h"
#include "creation/CardBackPicker.h"
#include "creation/CustomizeGameScript.h"
#include "creation/InitGameScipt.h"
#include "match/PlayerList/FriendCandidates.h"
#include "match/PlayerList/KickPlayer.h"
#include "match/PlayerList/Messages.h"
#include "match/PlayerList/PlayerListLoader.h"
#include "match/PlayerList/RejoinGame.h"
#include "match/SmsInvites.h"
#include "match/VazaRezuScript.h"
#include "presentation/audio/CardSounds.h"
#include "presentation/audio/GameSounds.h"
#include "presentation/audio/UISounds.h"
#include "presentation/theme/ThemeHandler.h"

#include <QCoreApplication>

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

    // The match in both orientations; the watcher reloads it in the other when the device turns.
    for (const char* orientation : {"Portrait", "Landscape"}) {
        const QString name = QString(SceneNames::Match) + QLatin1String(orientation);
        engine.registerScene(name, [&app, &loader, name](Scene& scene) {
            Session& session = app.session();
            scene.add<ThemeHandler>(session, app.theme());
            scene.add<Tiltable>(app.orientation());
            auto& ui = scene.add<UISounds>(session, app.sounds());
            ui.setButtonThemeSound(session.user);
            auto& sounds = scene.add<GameSounds>(session, app.sounds());
            auto& match = scene.add<VazaRezuScript>(VazaRezuScript::Services {
                .session = session,
                .games = app.server().games,
                .pictures = app.server().pictures,
                .loader = loader,
                .art = app.cardArt(),
                .saveAdImage =
                    [&app](const QImage& back) {
                        try {
                            app.files().userData.saveAdImage(back);
                        } catch (const StoreError& failure) {
                            qWarning() << "The card back was not kept:" << failure.what();
                        }
                    },
                .friends = &app.server().friends,
                .players = &app.server().players,
                .sounds = &sounds,
                .saveStats =
                    [&app](const UserStats& stats) {
                        try {
                            app.files().userData.saveStatData(stats);
                        } catch (const StoreError& failure) {
                            qWarning() << "The statistics were not kept:" << failure.what();
                        }
                    },
                .clearPlayerData = [&app] { app.files().playerData.clearPlayerData(); },
                .quit = [] { QCoreApplication::quit(); },
                .now = [] { return localNow(); },
            });
            match.table().setSounds(&sounds);
            match.setPeople({
                .chat = &scene.add<Messages>(session, app.server().chat),
                .kickPlayer = &scene.add<KickPlayer>(session, app.server().games),
                .rejoin = &scene.add<RejoinGame>(session, app.server().games, app.server().pictures,
                    [&app](const PlayerData& player) {
                        try {
                            app.files().playerData.savePlayerData(player);
                        } catch (const StoreError& failure) {
                            qWarning() << "The player was not kept:" << failure.what();
                        }
                    }),
                .friendCandidates = &scene.add<FriendCandidates>(session, app.server().friends),
                .sms = &scene.add<SmsInvites>(session, app.urlOpener(), app.settings().webSite),
            });
            scene.setView(view("Match", (name + QStringLiteral(".qml")).toLatin1().constData()), match);
        });
    }
}

} // namespace vellomar
