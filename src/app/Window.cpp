/*
 * Loads the window's QML and ties it to the engine. Window owns the QML engine, the views and the
 * frame clock; WindowShell is the object through which QML reads state and sends input. A loaded
 * scene reaches Window::showScene, which passes its view's address and controller on as a signal
 * of the shell, while touches and the back key go the other way into the engine's input queue.
 * Construction and destruction both depend on their order, because QML, views and shell point at
 * one another.
 */
#include "app/Window.h"

#include "UtilsClasses/PopupBox.h"
#include "app/Application.h"
#include "presentation/ArtProvider.h"
#include "presentation/art/CardArtImages.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QScreen>

#include <utility>

Q_LOGGING_CATEGORY(lcApp, "vellomar.app", QtInfoMsg)

namespace vellomar {

namespace {

/// "image://pictures/<n>": the pictures of the application's shelf, as they are.
class ShelfImages final : public QQuickImageProvider {
public:
    // The QML engine owns the provider, which holds only a reference: the shelf must outlive it.
    explicit ShelfImages(const PictureShelf& shelf)
        : QQuickImageProvider(QQuickImageProvider::Image)
        , m_shelf(shelf)
    {
    }

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        QImage image = m_shelf.get(id);
        // Scales only when both sides asked for are above zero, and keeps the proportions: a 400 x
        // 200 picture asked for at 100 x 100 comes out 100 x 50.
        if (!image.isNull() && requestedSize.isValid() && !requestedSize.isEmpty())
            image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (size)
            *size = image.size();
        return image;
    }

private:
    const PictureShelf& m_shelf;
};

} // namespace

WindowShell::WindowShell(Application& app)
    : m_app(app)
{
    Engine& engine = app.engine();
    connect(&engine, &Engine::componentAdded, this, &WindowShell::onComponentAdded);
    connect(&engine, &Engine::componentRemoved, this, &WindowShell::onComponentRemoved);
}

QObject* WindowShell::theme() const
{
    return &m_app.theme();
}

QVariantList WindowShell::popups() const
{
    QVariantList list;
    // The entries are QPointers, which turn null when a component is destroyed; such an entry is
    // passed over.
    for (const auto& popup : m_popups)
        if (popup)
            list.push_back(QVariant::fromValue<QObject*>(popup.data()));
    return list;
}

QString WindowShell::sceneName() const
{
    // Without an active scene the name is empty.
    const Scene* scene = m_app.engine().activeScene();
    return scene ? scene->name() : QString();
}

double WindowShell::canvasScale() const
{
    return m_app.canvasScale();
}

void WindowShell::setCanvasScale(double scale)
{
    // Without this test a scale written back unchanged would emit again and could keep a QML
    // binding running in circles.
    if (scale == m_app.canvasScale())
        return;
    m_app.setCanvasScale(scale);
    emit canvasScaleChanged();
}

void WindowShell::setDrawn()
{
    // exchange returns the old value, so the signal goes out on the first call only; the flag
    // never falls back to false.
    if (std::exchange(m_drawn, true))
        return;
    emit drawnChanged();
}

void WindowShell::touch(double x, double y)
{
    m_app.engine().input().queueTouch({x, y});
}
void WindowShell::back()
{
    m_app.engine().input().queueKey(Input::Key::Back);
}

QQuickItem* WindowShell::makeView(const QUrl& url, QObject* controller, QQuickItem* parent)
{
    // There are no views while Main.qml loads, nor once the destructor has taken them away; QML
    // gets null then.
    return m_views ? m_views->make(url, controller, parent) : nullptr;
}

void WindowShell::retire(QQuickItem* view)
{
    if (m_views)
        m_views->retire(view);
}

void WindowShell::onComponentAdded(Component* component)
{
    if (qobject_cast<PopupBox*>(component)) {
        m_popups.push_back(component);
        emit popupsChanged();
    }
}

void WindowShell::onComponentRemoved(Component* component)
{
    // Compares pointers and needs no cast. A component that is no popup removes nothing and sends
    // no signal.
    if (m_popups.removeAll(component) > 0)
        emit popupsChanged();
}

Window::Window(Application& app)
    : m_app(app)
    , m_shell(app)
    , m_driver(app.engine())
{
    // The import path, the image providers and the shell property must all be in place before
    // load, which creates the root object and evaluates its bindings.
    m_qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_qml.addImageProvider(QStringLiteral("art"), new ArtProvider); // the engine owns it
    m_qml.addImageProvider(QStringLiteral("cards"), new CardArtImages(app.cardArt()));
    m_qml.addImageProvider(QLatin1String(PictureShelf::kProvider), new ShelfImages(app.pictureShelf()));
    m_qml.setInitialProperties({{QStringLiteral("shell"), QVariant::fromValue<QObject*>(&m_shell)}});
    m_qml.load(QUrl(QStringLiteral("qrc:/qt/qml/Vellomar/App/qml/Main.qml")));
    if (m_qml.rootObjects().isEmpty())
        qFatal("The window's QML could not be loaded");
    m_window = qobject_cast<QQuickWindow*>(m_qml.rootObjects().constFirst());
    m_window->installEventFilter(this);
    m_views = std::make_unique<ScreenViews>(*m_window);
    m_shell.setViews(m_views.get());

    // Portrait, 9:16, as large as the screen allows.
    if (const QScreen* screen = m_window->screen()) {
        const QRect free = screen->availableGeometry();
        // With 1000 free pixels the height is 920 and the width 517; with 1440 the limit of 960
        // applies and the width is 540.
        const int height = std::min(960, int(free.height() * 0.92));
        m_window->resize(height * 9 / 16, height);
    }
    // The engine steps no faster than the screen that shows the window draws.
    const auto paceToScreen = [this](QScreen* screen) {
        if (screen)
            m_driver.setDisplayRate(screen->refreshRate());
    };
    // screenChanged tells of later moves only, so the first screen is set by hand.
    paceToScreen(m_window->screen());
    connect(m_window, &QWindow::screenChanged, this, paceToScreen);
    // Every state other than minimised lets the engine run again.
    connect(m_window, &QWindow::windowStateChanged, this,
        [this](Qt::WindowState state) { m_app.engine().setPaused(state == Qt::WindowMinimized); });

    Engine& engine = app.engine();
    connect(&engine, &Engine::sceneLoaded, this, &Window::showScene);
    connect(&engine, &Engine::sceneUnloading, this, [this] { emit m_shell.sceneChanged(); });
    // A scene that became active before this connection sent its signal unheard, so it is shown
    // here.
    if (engine.activeScene())
        showScene(engine.activeScene());
}

Window::~Window()
{
    // No engine step may run while the views and the QML are taken down.
    m_driver.stop();
    // The screen's view leaves first and goes once the window has drawn without it; then the
    // window stops drawing (hiding it waits for the render thread's frame). Deleting a 3D view
    // that the render thread still draws frees materials and textures under it.
    emit m_shell.showScene(QString(), nullptr);
    m_views->flush();
    if (m_window)
        m_window->hide();
    // Carries out the pending deleteLater calls now instead of leaving them to a later turn of the
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The shell holds a bare pointer. Cleared before the reset, it turns later calls of makeView
    // and retire from QML into no-ops.
    m_shell.setViews(nullptr);
    m_views.reset();
    // The views go before the components they are bound to.
    m_qml.clearComponentCache();
    // The roots go while the shell they refer to is still alive. rootObjects returns a copy of the
    // list, so deleting a root does not disturb the loop.
    for (QObject* root : m_qml.rootObjects())
        delete root;
}

void Window::show()
{
    // frameSwapped comes from the render thread; the sounds start on this one.
    m_firstFrame = connect(
        m_window, &QQuickWindow::frameSwapped, this,
        [this] {
            disconnect(m_firstFrame);
            m_shell.setDrawn();
            m_app.sounds().prepareInBackground();
        },
        Qt::QueuedConnection);
    m_window->show();
    m_driver.start();
}

void Window::showScene(Scene* scene)
{
    emit m_shell.sceneChanged();
    // The new scene name has already been announced; without a view, no showScene signal follows.
    if (scene->viewUrl().isEmpty()) {
        qCWarning(lcApp) << "Scene" << scene->name() << "has no view";
        return;
    }
    emit m_shell.showScene(scene->viewUrl(), scene->controller());
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) {
            m_shell.back();
            return false; // controls may close themselves too
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vellomar
