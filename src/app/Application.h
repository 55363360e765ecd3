#pragma once

#include "Images/PictureShelf.h"
#include "app/LocalFiles.h"
#include "app/ServerClient.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "engine/Engine.h"
#include "lobby/VCardBook.h"
#include "platform/Audio.h"
#include "platform/DeepLinks.h"
#include "platform/Orientation.h"
#include "platform/desktop/DesktopCamera.h"
#include "platform/desktop/DesktopFilePicker.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/DesktopStoragePermissions.h"
#include "platform/desktop/DesktopUrlOpener.h"
#include "platform/desktop/LocalPush.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/audio/SoundBank.h"
#include "presentation/theme/Theme.h"
#include "session/Session.h"

#include <memory>

namespace vellomar {

/// Everything one run of the game owns: settings, engine, session, theme and the device
/// services. It runs with or without a window; a test can hold several side by side.
class Application {
public:
    Application(Settings settings, std::uint64_t seed, Services services);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    [[nodiscard]] const Settings& settings() const { return m_settings; }
    Engine& engine() { return m_engine; }
    Session& session() { return m_session; }
    ThemeLook& theme() { return m_theme; }
    OrientationSensor& orientation() { return m_services.orientation; }
    LocationService& location() { return m_services.location; }
    /// The screen's sleep: the machine's, or one that changes nothing.
    ScreenSleep& screenSleep() { return m_services.screenSleep ? *m_services.screenSleep : m_unmanagedSleep; }
    /// The local files of the run's data folder.
    LocalFiles& files() { return m_files; }
    /// The game-server client.
    ServerClient& server() { return m_server; }
    /// The game's sounds on the audio device; every sound component plays from it.
    SoundBank& sounds() { return m_sounds; }
    /// The card art that every screen's cards and card-back pictures draw from.
    CardArtLibrary& cardArt() { return m_cardArt; }
    /// The picture sources: the gallery picker's runtime, the camera, the open-file dialog,
    /// storage permissions.
    NativeRuntime& nativeRuntime() { return *m_nativeRuntime; }
    CameraSource& camera() { return m_camera; }
    FilePicker& filePicker() { return m_filePicker; }
    StoragePermissions& storagePermissions() { return m_storagePermissions; }
    /// Web pages and text messages go to the desktop's programs; the clipboard stands in for a
    /// missing one.
    UrlOpener& urlOpener() { return m_urlOpener; }
    /// The in-memory pictures that screens show (slot pictures, set strips).
    PictureShelf& pictureShelf() { return m_pictureShelf; }
    /// Push messaging: a token of this data folder's own.
    PushClient& push() { return m_push; }
    /// Where invitation links arrive: the command line's, and those of later starts.
    DeepLinkReceiver& links() { return m_links; }
    /// The address book: the vCard file or folder that the settings name; with none, the
    /// contacts panel says so.
    AddressBook& addressBook() { return m_addressBook; }

    /// The data folder of a run with these settings: `--data-dir`, else one for each server
    /// address (no address: the local server's).
    static QString dataFolderFor(const Settings& settings);

    /// The machine's services; among them the end of the run.
    [[nodiscard]] const Services& services() const { return m_services; }

    /// The game's own cache folder, which the main screen empties of files at every start.
    [[nodiscard]] const QString& cacheFolder() const { return m_cacheFolder; }
    void setCacheFolder(QString folder) { m_cacheFolder = std::move(folder); }

    /// How much the window enlarges the 540 by 960 canvas; text groups measure with it. 1
    /// without a window.
    [[nodiscard]] const double& canvasScale() const { return m_canvasScale; }
    void setCanvasScale(double scale) { m_canvasScale = scale > 0 ? scale : 1.0; }

    /// Loads the first scene. The sounds are made when the window has drawn its first frame
    /// (Window::show); a run without a window makes each when it is first played.
    void start();

    /// What keeps the game from starting (the local server would not run), for the first
    /// screen to show; empty when all is well.
    void setStartupProblem(QString problem) { m_startupProblem = std::move(problem); }
    [[nodiscard]] const QString& startupProblem() const { return m_startupProblem; }

private:
    Settings m_settings;
    Engine m_engine;
    Session m_session;
    ThemeLook m_theme;
    Services m_services;
    UnmanagedScreenSleep m_unmanagedSleep;
    QString m_startupProblem;
    QString m_cacheFolder;
    SoundBank m_sounds;
    CardArtLibrary m_cardArt;
    double m_canvasScale = 1.0;
    std::unique_ptr<NativeRuntime> m_nativeRuntime;
    DesktopCamera m_camera;
    DesktopFilePicker m_filePicker;
    DesktopStoragePermissions m_storagePermissions;
    DesktopUrlOpener m_urlOpener;
    PictureShelf m_pictureShelf;
    LocalFiles m_files;
    ServerClient m_server;
    LocalPush m_push;
    DeepLinkReceiver m_links;
    VCardBook m_addressBook;
};

} // namespace vellomar
