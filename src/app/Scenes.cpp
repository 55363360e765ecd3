/*
 * Says what each screen of the game is made of. registerScenes runs once, from the application's
 * constructor: it gives the engine a builder for each scene name and adds to the persistent scene
 * the components that several screens share. A builder makes the screen's helpers before the
 * component that takes them, wires panels and hooks between them, and hands the main component to
 * its QML view last, when the wiring is complete. Builders hold the application by reference, and
 * what must outlast a screen lies there or in the persistent components.
 */
#include "app/Scenes.h"

#include "Images/MediaPicker_Android.h"
#include "PersistentData/Clock.h"
#include "PersistentData/StoreError.h"
#include "UtilsClasses/SceneNames.h"
#include "UtilsClasses/Tiltable.h"
#include "UtilsClasses/widgets/ScreenScaler.h"
#include "UtilsClasses/widgets/TextResizer.h"
#include "UtilsClasses/widgets/Toggles.h"
#include "app/Application.h"
#include "creation/CardBackPicker.h"
#include "creation/CustomizeGameScript.h"
#include "creation/Images.h"
#include "creation/InitGameScipt.h"
#include "engine/Widgets.h"
#include "lobby/CardManager.h"
#include "lobby/ContactsList.h"
#include "lobby/CustomCardLoader.h"
#include "lobby/DeepLinking.h"
#include "lobby/FallingCards.h"
#include "lobby/FriendLists.h"
#include "lobby/FriendRequests.h"
#include "lobby/GameInProgress.h"
#include "lobby/GameInfoScript.h"
#include "lobby/GameScrollList.h"
#include "lobby/GeoLocator.h"
#include "lobby/GraphScreen.h"
#include "lobby/Loading.h"
#include "lobby/LobbyPanels.h"
#include "lobby/MainScreen.h"
#include "lobby/MobileNotifications.h"
#include "lobby/ShopScript.h"
#include "lobby/Showcase.h"
#include "lobby/StatsScreen.h"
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
#include "presentation/cards/RotateCard.h"
#include "presentation/theme/ThemeHandler.h"

#include <QCoreApplication>

#include <cstdint>

namespace vellomar {

namespace {
/// The game's name in the application store.
constexpr auto kApplicationId = "org.vellomar.game";

/// The address of a view in a layer's QML module ("App", "Creation", "Match", ...).
QString view(const char* module, const char* file)
{
    // The module fills the first gap and the file the second: "Lobby" and "MainScreen.qml" end in
    // Lobby/qml/MainScreen.qml. A file that is not in that module's qml folder gives an address
    // that leads nowhere.
    return QStringLiteral("qrc:/qt/qml/Vellomar/%1/qml/%2").arg(QLatin1String(module), QLatin1String(file));
}
/// The panels that open from the main screen, handed to it through its hooks.
void addPanels(Application& app, Scene& scene, MainScreen& main)
{
    Session& session = app.session();
    ServerClient& server = app.server();
    // Both information panels below, for invitations and for the game in progress, work on this
    // same set of services.
    const GameInfoScript::Services infoServices {
        session, server.games, server.pictures, app.files().playerData, app.files().prevGame};
    auto& panels = scene.add<LobbyPanels>();
    // The main screen gets the collection while it is still empty; its pointers are filled in as
    // the panels are made, all before the builder sets the view.
    main.panels = &panels;

    // Every panel's requests show the screen's one connection warning, which its view draws.
    Dialog* warning = main.connectionWarning();

    // The invitation panel and the main screen's invitation list need each other: the list opens
    // the panel through setPanel, and the panel reports back through putAway with the game's
    // number. The hooks capture the main screen by reference, which holds because both belong to
    // this scene.
    auto& invitation = scene.add<GameInfoScript>(infoServices);
    invitation.panel = main.invitations()->gameInvitePanel();
    invitation.restoreBackground = [&main] { main.showBackgroundAndCard(); };
    invitation.putAway = [&main](int gameID) { main.invitations()->putAway(gameID); };
    invitation.connectionWarning = warning;
    main.invitations()->setPanel(&invitation);
    panels.invitation = &invitation;

    auto& friends = scene.add<MainScreenFriendList>(session, server.friends, app.files().userData);
    // The list and the panel that it is tied to are both the main screen's friends panel here; the
    // match ties its own friend list to that list's own panel instead.
    friends.shownWhile = main.friendsPanel();
    friends.friendsPanel = main.friendsPanel();
    friends.connectionWarning = warning;
    // The main screen does not know the friend list's type through this hook: it only calls it,
    // and the list works out what to remove.
    main.removeFriend = [&friends] { friends.removeFriendClick(); };
    auto& adder = scene.add<AddFriend>(session, server.friends);
    // Friend codes are upper-case letters and digits, which the server compares exactly.
    scene.add<UpperCaseEdit>(*adder.playerIdSearch());
    adder.friendsPanel = main.friendsPanel();
    adder.connectionWarning = warning;
    // A refusal that reaches the main screen is passed on to the add-friend component, so the
    // wording for a status is kept in one place.
    main.friendRequestRefused = [&adder](std::int64_t status) { adder.showRefusal(status, false); };
    auto& requests = scene.add<FriendRequestProcessor>(session, server.friends, server.players);
    requests.friendsPanel = main.friendsPanel();
    requests.connectionWarning = warning;
    // One hook serves both directions: true brings the main screen's background and card back,
    // false hides them.
    requests.showBackground = [&main](bool shown) {
        if (shown)
            main.showBackgroundAndCard();
        else
            main.hideBackgroundAndCard();
    };
    // The requests are handed over only now, after their panel, warning and background hook are
    // set, so the invitation list gets them ready for use.
    main.invitations()->setFriendRequests(&requests);
    panels.friends = &friends;
    panels.adder = &adder;
    panels.requests = &requests;

    // The graph is made first because the statistics screen takes it by reference. localNow is
    // passed as a function, not as a time, so the screen can ask for the present moment whenever
    // it needs it.
    auto& graph = scene.add<GraphScreen>(session);
    panels.stats = &scene.add<StatsScreen>(session, app.files().userData, graph, localNow);

    // A second information panel, apart from the invitation's, so that each keeps its own state.
    // It gets no putAway hook, since a game already in progress is not on the invitation list.
    auto& inProgress = scene.add<GameInfoScript>(infoServices);
    inProgress.connectionWarning = warning;
    auto& resume = scene.add<GameInProgress>(
        GameInProgress::Services {session, app.files().playerData, server.players, server.games});
    // The panel belongs to the resume component, so it can be set only once that exists; resume in
    // turn is given the information component that fills it.
    inProgress.panel = resume.inProgressPanel();
    inProgress.restoreBackground = [&main] { main.showBackgroundAndCard(); };
    resume.panel = &inProgress;
    resume.connectionWarning = main.connectionWarning();
    // Asked at the time of need: the screen counts as ready while the main screen's game buttons
    // are visible.
    resume.screenReady = [&main] { return main.gameButtons()->isVisible(); };
    resume.hideBackground = [&main] { main.hideBackgroundAndCard(); };
    panels.inProgress = &inProgress;
    // Either information panel can lead into a game, so both are asked, at the moment of the call,
    // whether one is on its way.
    main.leavingForGame = [&invitation, &inProgress] { return invitation.leaving() || inProgress.leaving(); };
    panels.resume = &resume;

    panels.contacts = &scene.add<ContactsList>(session, app.addressBook(), app.urlOpener(), app.settings().webSite);

    // The user's own card backs from the designer, for the pickers of a new game.
    scene.add<CustomCardLoader>(session, server.pictures).connectionWarning = main.connectionWarning();
}

} // namespace

// Call it when the application is fully built. The builders only run later, but the persistent
// components are made during this call and take the session, the server client, the links, the
// push client and the files at once.
void registerScenes(Application& app)
{
    Engine& engine = app.engine();
    engine.registerScene(QString(SceneNames::CreateGame), [&app](Scene& scene) {
        Session& session = app.session();
        scene.add<ThemeHandler>(session, app.theme());
        auto& sounds = scene.add<UISounds>(session, app.sounds());
        auto& backs = scene.add<CardBackPicker>(session, app.cardArt());
        // The card backs and the sounds come before the options, which take both by reference; the
        // options are the object that the view is bound to.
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
        // The stage comes with the customize component, so its sounds and scaler are attached
        // afterwards. The scaler starts without a screen size, which the view supplies.
        customize.stage()->setSounds(&cardSounds);
        customize.stage()->setScreenScaler(&scene.add<ScreenScaler>());
        // Both animation names share one maximum size, so that a long name does not leave the
        // other looking larger. The scale goes in as a reference to the application's own value,
        // which outlives the scene.
        scene.add<ResizeHeadersScript>(
            std::vector<Label*> {customize.currentAnimation(), customize.currentMatchAnimation()}, app.canvasScale());
        scene.setView(view("Creation", "CustomizeGame.qml"), customize);
    });

    engine.registerScene(QString(SceneNames::Images), [&app](Scene& scene) {
        Session& session = app.session();
        scene.add<ThemeHandler>(session, app.theme());
        auto& sounds = scene.add<UISounds>(session, app.sounds());
        // The gallery's answers are addressed to the screen's object.
        auto& picker = scene.add<MediaPicker_Android>(app.nativeRuntime(), "Images");
        LocalFiles& files = app.files();
        // The theme's sounds and the gallery picker are made for this visit; the camera, the file
        // dialog, the permissions, the picture shelf and the files are the application's and stay
        // when the screen goes.
        auto& images = scene.add<Images>(Images::Services {.session = session,
            .games = app.server().games,
            .pictures = app.server().pictures,
            .playerData = files.playerData,
            .prevGame = files.prevGame,
            .presets = files.imagesPresets,
            .sounds = sounds,
            .picker = picker,
            .camera = app.camera(),
            .files = app.filePicker(),
            .permissions = app.storagePermissions(),
            .shelf = app.pictureShelf()});
        scene.setView(view("Creation", "Images.qml"), images);
    });

    engine.registerScene(QString(SceneNames::Shop), [&app](Scene& scene) {
        Session& session = app.session();
        auto& theme = scene.add<ThemeHandler>(session, app.theme());
        auto& sounds = scene.add<UISounds>(session, app.sounds());
        auto& cardSounds = scene.add<CardSounds>(session, app.sounds());
        // The shop gets this scene's own theme handler and button sounds next to the application's
        // card art and files, so those two must be made before it.
        auto& shop = scene.add<ShopScript>(
            ShopScript::Services {session, app.server().shop, app.files().userData, theme, sounds, app.cardArt()});
        shop.stage()->setSounds(&cardSounds);
        shop.stage()->setScreenScaler(&scene.add<ScreenScaler>());
        scene.setView(view("Lobby", "ShopScene.qml"), shop);
    });

    // The card-back designer. Its view makes the browser, so the browser engine loads only here.
    engine.registerScene(QString(SceneNames::WebView), [&app](Scene& scene) {
        Session& session = app.session();
        scene.add<ThemeHandler>(session, app.theme());
        auto& work = scene.add<WebViewWork>();
        auto& designer = scene.add<CardManager>(CardManager::Services {.session = session,
            .webSite = app.settings().webSite,
            .accessValue = app.settings().designerAccessValue,
            // A desktop window is never full screen: there is no navigation bar to hide.
            .setFullScreen = {}});
        // The work object is a component of the same scene, so the pointer holds for as long as
        // the designer does.
        designer.work = &work;
        scene.setView(view("Lobby", "Designer.qml"), designer);
    });

    // The roster poll runs in every scene from the first on.
    auto& loader = engine.persistentScene().add<PlayerListLoader>(app.session(), app.server().games);
    // So do the services of the lobby: the link that opened the game is recorded before the
    // main screen is there to act on it, the push registration outlives every screen, and one
    // location helper serves the new-game screen and the game search.
    Scene& persistent = engine.persistentScene();
    persistent.add<DeepLinking>(app.session(), app.links());
    // Kept in a named reference because the first scene and the main screen below are both given
    // this same registration.
    auto& push = persistent.add<MobileNotifications>(
        app.session(), app.server().notifications, app.files().userData, app.push());
    auto& locator = persistent.add<GeoLocator>(app.location(), app.files().userData);
    // And the showcase card, turning on the main screen at every visit.
    auto& showcase = persistent.add<Showcase>(app.cardArt());
    // What the main screen asks the game search to look for, carried into the search's scene.
    auto& searchMode = persistent.add<GameSearchMode>();

    // The loader, the push registration and the showcase are captured through local references.
    // Such a capture refers to the component itself, not to the local name, so it still holds
    // after this function returns, as long as the persistent scene keeps the component.
    engine.registerScene(QString::fromLatin1(kFirstScene), [&app, &loader, &push, &showcase](Scene& scene) {
        auto& loading = scene.add<Loading>(
            app.session(), showcase, std::vector<Component*> {&push, &loader}, app.startupProblem());
        scene.setView(view("Lobby", "Loading.qml"), loading);
    });
    engine.registerScene(QString(SceneNames::StartScreen), [&app, &loader, &push, &locator, &searchMode](Scene& scene) {
        Session& session = app.session();
        auto& theme = scene.add<ThemeHandler>(session, app.theme());
        auto& sounds = scene.add<UISounds>(session, app.sounds());
        auto& gameSounds = scene.add<GameSounds>(session, app.sounds());
        const Settings& settings = app.settings();
        ServerClient& server = app.server();
        // The web addresses, the password and the cache folder are read from the application each
        // time this builder runs, so a cache folder set before the scene loads is the one used.
        // The locator and the push registration go in as pointers to the persistent components.
        auto& main = scene.add<MainScreen>(MainScreen::Services {
            .session = session,
            .userData = app.files().userData,
            .prevGame = app.files().prevGame,
            .players = server.players,
            .sponsors = server.sponsors,
            .versions = server.versions,
            .notifications = server.notifications,
            .games = server.games,
            .friends = server.friends,
            .loader = loader,
            .sounds = sounds,
            .gameSounds = gameSounds,
            .theme = theme,
            .links = app.links(),
            .push = &push,
            .locator = &locator,
            .accessPassword = settings.accessPassword,
            .cacheFolder = app.cacheFolder(),
            .web = {.documentHost = settings.documentHost,
                .webSite = settings.webSite,
                .helpVideo = settings.helpVideo,
                .placeholder = settings.placeholderPage,
                .storePage = settings.storePage,
                .applicationId = QString::fromLatin1(kApplicationId)},
            .openInBrowser = [&app](const QUrl& url) { app.urlOpener().openUrl(url.toString()); },
            .quit = app.services().quit,
            .appVersion = QCoreApplication::applicationVersion(),
        });
        // The panels are wired to the main screen's own widgets, such as its friends panel and its
        // connection warning, so the main screen has to exist first.
        addPanels(app, scene, main);
        // The theme names of the settings fit their tiles at one size, measured again in each
        // theme's font.
        scene.add<TextResizer>(main.settings()->themeNames(), app.canvasScale());
        // The main screen writes its choice into this persistent object; the builder of the search
        // scene reads it after the main screen has gone.
        main.gameSearchList = &searchMode;
        // The falling cards get a function rather than a text, so they can ask for the running
        // name whenever they need it.
        main.fallingCards = &scene.add<FallingCards>(app.cardArt(), [&main] { return main.runningCreateName(); });
        auto& pointer = scene.add<PointMovement>();
        // The direction is set before the main screen receives the pointer.
        pointer.moveDirection = PointerMoveDirection::DOWN;
        main.pointer = &pointer;
        scene.setView(view("Lobby", "MainScreen.qml"), main);
    });

    // The game search, by name or near the device as the main screen asked; a picked game opens
    // in the information panel, whose join leads on to the pictures or the match.
    engine.registerScene(QString(SceneNames::SearchGames), [&app, &locator, &searchMode](Scene& scene) {
        Session& session = app.session();
        ServerClient& server = app.server();
        scene.add<ThemeHandler>(session, app.theme());
        auto& sounds = scene.add<UISounds>(session, app.sounds());
        sounds.setButtonThemeSound(session.user);
        auto& info = scene.add<GameInfoScript>(GameInfoScript::Services {
            session, server.games, server.pictures, app.files().playerData, app.files().prevGame});
        // The search takes the information component in its constructor, while that component's
        // panel and warning belong to the search. So the information component is made first and
        // is completed below, once the search exists.
        auto& search = scene.add<GameScrollList>(*server.http, server.games.gameURL(), info, [&locator] {
            // The locator is asked each time the search wants a place, and its latitude and
            // longitude are repacked into the type that the search expects.
            const LastLoc place = locator.getLocationInfo();
            return LocationService::Fix {place.lat, place.lon};
        });
        // The choice is copied when the scene is built; a later change to the shared object does
        // not reach a search that is already open.
        search.searchByLocation = searchMode.searchByLocation;
        search.sounds = &sounds;
        info.panel = search.gameInfoModal();
        info.connectionWarning = search.connectionWarning();
        // Leaving the information panel leads back to the search window, where the main screen's
        // panels bring back its background instead.
        info.restoreBackground = [&search] { search.searchGameModal()->show(); };
        search.searchGameModal()->show();
        // The search window opens with its loading panel showing, both set before the view is
        // attached, so that the first picture is already the waiting one.
        search.loadingPanel()->show();
        scene.setView(view("Lobby", "SearchGames.qml"), search);
    });

    // The match in both orientations; the watcher reloads it in the other when the device turns.
    for (const char* orientation : {"Portrait", "Landscape"}) {
        // This one name serves twice, as the scene's name and, with ".qml" added, as the file of
        // its view. A new orientation therefore needs a view file named to match.
        const QString name = QString(SceneNames::Match) + QLatin1String(orientation);
        // The name is copied into the builder because it is a local of one turn of the loop; a
        // reference to it would dangle by the time the scene loads.
        engine.registerScene(name, [&app, &loader, name](Scene& scene) {
            Session& session = app.session();
            auto& theme = scene.add<ThemeHandler>(session, app.theme());
            scene.add<Tiltable>(app.orientation());
            auto& ui = scene.add<UISounds>(session, app.sounds());
            ui.setButtonThemeSound(session.user);
            auto& sounds = scene.add<GameSounds>(session, app.sounds());
            auto& cardSounds = scene.add<CardSounds>(session, app.sounds());
            // The player file: a seat taken again, or the game that the user only watches.
            const auto savePlayer = [&app](const PlayerData& player) {
                // A failed write costs only the stored copy: the error is logged and the match
                // goes on. Only StoreError is held back here; other exceptions pass through.
                try {
                    app.files().playerData.savePlayerData(player);
                } catch (const StoreError& failure) {
                    qWarning() << "The player was not kept:" << failure.what();
                }
            };
            // The match takes two kinds of sound here, the game's own and those of the buttons;
            // the card sounds are attached to its stage further down. Saving the card back and the
            // statistics follows the same rule as the player file: a StoreError is logged and does
            // not stop play.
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
                .buttonSounds = &ui,
                .saveStats =
                    [&app](const UserStats& stats) {
                        try {
                            app.files().userData.saveStatData(stats);
                        } catch (const StoreError& failure) {
                            qWarning() << "The statistics were not kept:" << failure.what();
                        }
                    },
                .clearPlayerData = [&app] { app.files().playerData.clearPlayerData(); },
                .savePlayerData = savePlayer,
                // The idle quit ends the run the way the run's owner asked for.
                .quit = app.services().quit,
                .now = [] { return localNow(); },
                .screenSleep = &app.screenSleep(),
            });
            // The lobby's invitation panels, reached from the waiting room's invite button.
            auto& contacts
                = scene.add<ContactsList>(session, app.addressBook(), app.urlOpener(), app.settings().webSite);
            auto& friendInvites = scene.add<FriendScrollList>(session, app.server().friends, app.files().userData);
            // The friend list here is tied to a panel of its own, as the match has no friends
            // panel like the main screen's.
            friendInvites.shownWhile = friendInvites.panel();
            friendInvites.connectionWarning = match.connectionWarning();
            // With no web site set, the game's own link scheme, as the contacts' invitations use.
            auto& sms = scene.add<SmsInvites>(session, app.urlOpener(), invitationBase(app.settings().webSite));
            // The text-message component holds the contacts and the friend list together with
            // their panels, and names the lobby's view that draws them. Both components must
            // therefore be made before this call.
            sms.setPanels({.contacts = &contacts,
                .contactsPanel = contacts.contactsPanel(),
                .friendInvites = &friendInvites,
                .friendInvitePanel = friendInvites.panel(),
                .view = view("Lobby", "MatchInvitePanels.qml")});
            // The box belongs to the match, so the theme handler, made at the top, can be given it
            // only now.
            theme.playerTurnBox = match.playerTurnBox();
            match.table().setSounds(&sounds);
            match.stage()->setSounds(&cardSounds); // the table's cards and the demo's
            match.stage()->setScreenScaler(&scene.add<ScreenScaler>());
            // The components are made inside the braces, and C++ evaluates such a list from left
            // to right, so they join the scene in the order written. Taking a seat again saves the
            // player through the same function as the match does, so both report a failed write
            // alike.
            match.setPeople({
                .chat = &scene.add<Messages>(session, app.server().chat),
                .kickPlayer = &scene.add<KickPlayer>(session, app.server().games),
                .rejoin = &scene.add<RejoinGame>(session, app.server().games, app.server().pictures, savePlayer),
                .friendCandidates = &scene.add<FriendCandidates>(session, app.server().friends),
                .sms = &sms,
            });
            // The temporary Latin-1 text lives until the end of this whole statement, so view()
            // can still read the pointer. Storing that pointer for a later line would leave it
            // dangling.
            scene.setView(view("Match", (name + QStringLiteral(".qml")).toLatin1().constData()), match);
        });
    }
}

} // namespace vellomar
