// The card-back designer in the real window, against a small designer page served on loopback.

#include "app/Application.h"
#include "app/Window.h"
#include "lobby/CardManager.h"
#include "lobby/WebView.h"
#include "presentation/theme/ThemeHandler.h"
#include "session/Session.h"
#include "support/FakeMachine.h"
#include "support/WindowDriver.h"

#include <QDesktopServices>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

namespace vellomar::testing {
namespace {

/// The designer page: it says that it is ready on the console, sends the game one message, then
/// tries, unasked, to open a mail program and, from a frame, a remote shell, and at last asks
/// for "/tried" to say that it has.
constexpr char kPage[] = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>Card backs</title></head>
<body style="margin:0;font:20px sans-serif;background:#f4efe6;color:#27324d">
<div style="padding:24px"><h1 style="margin:0 0 12px">Design a card back</h1>
<div style="width:175px;height:250px;border-radius:14px;border:6px solid white;
background:repeating-linear-gradient(45deg,#6b2737 0 12px,#8e3b4a 12px 24px);box-shadow:0 4px 12px #0005"></div>
<p>Pick a pattern and colours, then save the back to your account.</p></div>
<script>
console.log("designer ready");
setTimeout(function () { window.location.href = "vellomar://message?type=3&cardID=12&count=2&price=1.99"; }, 200);
setTimeout(function () { window.location.href = "mailto:ana@example.org?subject=hello"; }, 400);
setTimeout(function () {
  var frame = document.createElement("iframe");
  frame.style.display = "none";
  frame.src = "ssh://ana@example.org";
  document.body.appendChild(frame);
}, 600);
setTimeout(function () { new Image().src = "/tried"; }, 1000);
</script></body></html>)";

/// Serves the page on loopback, each answer after `delayMs`, and keeps the paths asked for.
class PageServer {
public:
    PageServer()
    {
        // One signal may stand for several connections, so the queue is emptied until it gives
        // null. The inner connection has the socket as its context and ends with it.
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
        // Port 0 lets the system pick a free one, so test runs side by side do not collide.
        // `address` asks the server for the number and is only useful after this call.
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    [[nodiscard]] QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    // Read when a request is answered, so a test sets it before it opens the page.
    int delayMs = 0;
    // In order of arrival and noted before the delay, so a path is listed even while its answer is
    // still pending.
    QStringList paths;

private:
    void answer(QTcpSocket* socket)
    {
        // A request may come in pieces: it is answered once its head is complete.
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        // The flag stops later data on the same connection from bringing a second answer, in
        // keeping with the "Connection: close" that is sent.
        if (!request.contains("\r\n\r\n") || socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        // "GET /tried HTTP/1.1" splits into three words and the second is the path. A first line
        // without a space leaves the path empty and gets the 404.
        const QList<QByteArray> words = request.left(request.indexOf('\n')).split(' ');
        const QByteArray path = words.size() > 1 ? words[1] : QByteArray();
        paths.push_back(QString::fromLatin1(path));
        const bool page = path.startsWith("/create-card-backs/");
        const QByteArray body = page ? QByteArray(kPage) : QByteArray("not here");
        const QByteArray reply = QByteArray(page ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n")
            + "Content-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        // With the socket as context, the reply is dropped if the socket is deleted during the
        // delay. `disconnectFromHost` closes only after the written bytes have gone out.
        QTimer::singleShot(delayMs, socket, [socket, reply] {
            socket->write(reply);
            socket->disconnectFromHost();
        });
    }

    // The last member is destroyed first, and its sockets, which are its children, go with it
    // while `paths` still exists.
    QTcpServer m_server;
};

/// Notes the addresses that the desktop is asked to open for the schemes it stands in for.
class DesktopHandlers : public QObject {
    Q_OBJECT

public:
    // Qt calls the handler by the slot's name, so "open" must stay in step with the slot below.
    // While it is set, `QDesktopServices::openUrl` for these schemes ends here and starts no
    // program.
    explicit DesktopHandlers(const QStringList& schemes)
        : m_schemes(schemes)
    {
        for (const QString& scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // The handlers are registered for the whole process, so they must be taken back before this
    // object is gone.
    ~DesktopHandlers() override
    {
        for (const QString& scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    DesktopHandlers(const DesktopHandlers&) = delete;
    DesktopHandlers& operator=(const DesktopHandlers&) = delete;

    QStringList opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url.toString()); }

private:
    QStringList m_schemes;
};

/// Whether this process has loaded the browser engine.
bool browserEngineLoaded()
{
    // On Linux this file lists the libraries mapped into the process. Where it cannot be opened,
    // the answer is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

struct DesignerWindowTest : ::testing::Test {
    FakeMachine machine;
    std::unique_ptr<Application> app;
    std::unique_ptr<Window> window;
    PageServer page;
    // Each `setFullScreen` call adds one entry, so a test can check the number and the order of
    // the calls.
    std::vector<bool> fullScreen;

    void SetUp() override
    {
        // The browser's sandbox does not run as root, as tests here may.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        // A display without a graphics card: the browser draws in software.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
        // Made once both variables are set, because the browser engine reads them when it starts.
        app = machine.makeApplication();
        app->engine().registerScene(QStringLiteral("StartScreenPortrait"), [](Scene&) {});
        UserData user;
        user.id = 4711;
        user.login_name = "Ana";
        user.email = "ana@example.org";
        app->session().user = user;
        // `open` writes the theme through `settingsUser` without checking it, so it has to hold a
        // value by then.
        app->session().settingsUser = UserSettings {};
    }
    void TearDown() override
    {
        // The window was built on the application, so it goes first.
        window.reset();
        app.reset();
    }
    // Registers the designer scene, loads it and only then makes the window, which so finds the
    // designer active. The returned driver holds the bare window pointer and is good until
    // `window` is reset.
    WindowDriver open(const QString& webSite, int theme)
    {
        app->session().settingsUser->theme = theme;
        Application* a = app.get();
        app->engine().registerScene(QStringLiteral("Designer"), [a, webSite, this](Scene& scene) {
            scene.add<ThemeHandler>(a->session(), a->theme());
            auto& work = scene.add<WebViewWork>();
            auto& designer = scene.add<CardManager>(CardManager::Services {.session = a->session(),
                .webSite = webSite,
                .accessValue = QStringLiteral("K3Y0F40UPPERCASELETTERSANDDIGITS00000000"),
                .setFullScreen = [this](bool on) { fullScreen.push_back(on); }});
            // The designer gets its worker before `setView` hands it to the QML view.
            designer.work = &work;
            scene.setView(QStringLiteral("qrc:/qt/qml/Vellomar/Lobby/qml/Designer.qml"), designer);
        });
        app->engine().loadSceneNow(QStringLiteral("Designer"));
        window = std::make_unique<Window>(*app);
        window->quickWindow()->resize(540, 960);
        window->show();
        return WindowDriver(window->quickWindow());
    }
    // Asks the active scene each time, so it is meant for use while the designer is the scene on
    // show.
    CardManager* designer() { return app->engine().activeScene()->find<CardManager>(); }
    QString sceneName() { return app->engine().activeScene()->name(); }
};

TEST_F(DesignerWindowTest, ShowsTheDesignerPageAndHearsItsMessages)
{
    // A loaded library stays mapped, so this must come before `open`, and the process must not
    // have used the browser earlier.
    EXPECT_FALSE(browserEngineLoaded()) << "nothing of the browser engine loads before the designer opens";
    const DesktopHandlers desktop({QStringLiteral("mailto"), QStringLiteral("ssh")});
    // Holds back each answer for 1.5 seconds, which keeps the loading text up long enough to be
    // found and pictured.
    page.delayMs = 1500;
    WindowDriver driver = open(page.address(), 0);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Loading the designer…"))) << driver.names().join(u',').toStdString();
    driver.settle(300);
    driver.save(QStringLiteral("designer-loading.png"));
    EXPECT_TRUE(browserEngineLoaded());

    // The limit covers the engine's start, the delayed answer and the page's own 200 ms timer. The
    // second entry, true, comes with the page's message, whose values 12, 2 and 1.99 are checked
    // next.
    ASSERT_TRUE(driver.waitUntil([this] { return fullScreen.size() == 2; }, 20000))
        << "the page's message; asked for: " << page.paths.join(u' ').toStdString();
    EXPECT_EQ(fullScreen, (std::vector<bool> {false, true}));
    EXPECT_EQ(designer()->uniEvent().getCardID(), 12);
    EXPECT_EQ(designer()->uniEvent().getCount(), 2);
    EXPECT_DOUBLE_EQ(designer()->uniEvent().getPrice(), 1.99);
    ASSERT_TRUE(driver.waitUntil([this] { return !designer()->spinner()->isVisible(); }));
    ASSERT_FALSE(page.paths.isEmpty());
    // The whole path is compared, so a query added to it would fail here.
    EXPECT_EQ(page.paths.front(), QStringLiteral("/create-card-backs/")) << "the user's part stays on the device";
    driver.settle(600);
    driver.save(QStringLiteral("designer-page.png"));

    // Only the game's own scheme passes the view; the page cannot start a program of the desktop.
    ASSERT_TRUE(driver.waitUntil([this] { return page.paths.contains(QStringLiteral("/tried")); }, 10000))
        << page.paths.join(u' ').toStdString();
    driver.settle(500);
    EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.join(u' ').toStdString();

    ASSERT_TRUE(driver.click(QStringLiteral("Exit")));
    ASSERT_TRUE(driver.waitUntil([this] { return sceneName() == QStringLiteral("StartScreenPortrait"); }));
}

TEST_F(DesignerWindowTest, SaysSoWithoutAWebSite)
{
    // Held in an `optional` so that it can be ended before the test does.
    std::optional<WarningGuard> guard(std::in_place);
    WindowDriver driver = open(QString(), 1);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Back to the Main Screen")));
    driver.settle(400);
    driver.save(QStringLiteral("designer-no-site.png"));
    EXPECT_FALSE(designer()->shown()) << "no browser is made";
    guard.reset(); // the stand-in main screen has no view
    ASSERT_TRUE(driver.click(QStringLiteral("Back to the Main Screen")));
    ASSERT_TRUE(driver.waitUntil([this] { return sceneName() == QStringLiteral("StartScreenPortrait"); }));
}

} // namespace
} // namespace vellomar::testing

#include "DesignerTest.moc"
