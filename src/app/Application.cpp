/*
 * Builds one run of the game and takes it down again. Members are made in the order in which the
 * class declares them, so that the services, the engine's scheduler and the data folder exist
 * before the members that take them; reordering the declarations can break this. Then the scenes
 * are registered, and start() loads the first one.
 */
#include "app/Application.h"

#include "PersistentData/DataFolder.h"
#include "app/Scenes.h"

#include <QStandardPaths>

namespace vellomar {

QString Application::dataFolderFor(const Settings& settings)
{
    const DataFolder folders(settings.dataDir, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // A run on the local server passes no address, so a serverUrl that is also set does not pick
    // another server's folder.
    return folders.forServer(settings.localServer ? QString() : settings.serverUrl);
}

Application::Application(Settings settings, std::uint64_t seed, Services services)
    : m_settings(std::move(settings))
    , m_engine(seed)
    , m_services(std::move(services))
    , m_cacheFolder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
    , m_sounds(m_services.audio, m_services.soundRenders)
    , m_nativeRuntime(m_services.makeNativeRuntime ? m_services.makeNativeRuntime(m_engine.scheduler())
                                                   : std::make_unique<DesktopNativeRuntime>(m_engine.scheduler()))
    // The camera's shots are cut into slot pictures at once; the files are only passed through.
    , m_camera(m_engine.scheduler(),
          QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + '/'
              + QLatin1String(CameraSource::kCacheFolder))
    , m_filePicker(m_engine.scheduler())
    , m_files(dataFolderFor(m_settings), m_services.secrets)
    , m_server(m_engine, m_services.makeHttp(m_engine.scheduler()), m_session, m_settings.serverUrl.toStdString(),
          m_services.location)
    , m_push(m_files.folder)
    , m_addressBook(m_settings.contactsFile)
{
    // This comes last because it adds some components at once, and they take the server client,
    // the push client and the links.
    registerScenes(*this);
}

Application::~Application()
{
    // Screens go first: their tasks hold requests and files of the services below.
    m_engine.clearScenes();
}

void Application::start()
{
    // The first scene's builder reads startupProblem(), so a problem has to be set before this
    // call.
    m_engine.loadSceneNow(QString::fromLatin1(kFirstScene));
}

} // namespace vellomar
