#pragma once

#include "app/FrameDriver.h"
#include "app/ScreenViews.h"

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QVariantList>

#include <memory>

namespace vellomar {

class Application;
class Component;
class Scene;

/// What the window's QML reaches of the application: the theme, the scale of the canvas, the
/// popups of the scene, and the touch and back entries.
class WindowShell : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* theme READ theme CONSTANT)
    Q_PROPERTY(QVariantList popups READ popups NOTIFY popupsChanged)
    Q_PROPERTY(QString sceneName READ sceneName NOTIFY sceneChanged)
    Q_PROPERTY(double canvasScale READ canvasScale WRITE setCanvasScale NOTIFY canvasScaleChanged)
    Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged)

public:
    explicit WindowShell(Application& app);

    QObject* theme() const;
    [[nodiscard]] QVariantList popups() const;
    [[nodiscard]] QString sceneName() const;
    [[nodiscard]] double canvasScale() const;
    /// The window tells how much it enlarges the canvas.
    void setCanvasScale(double scale);
    /// Whether the window has drawn its first frame: what needs not be in it follows then.
    [[nodiscard]] bool drawn() const { return m_drawn; }
    void setDrawn();

    /// A press that no control took: a touch for the game.
    Q_INVOKABLE void touch(double x, double y);
    /// The back key.
    Q_INVOKABLE void back();
    /// The view of a screen, bound to its controller, in `parent`; and when it leaves, the
    /// window deletes it once it no longer draws it.
    Q_INVOKABLE QQuickItem* makeView(const QUrl& url, QObject* controller, QQuickItem* parent);
    Q_INVOKABLE void retire(QQuickItem* view);
    /// The window's views, once it has them.
    void setViews(ScreenViews* views) { m_views = views; }

signals:
    void popupsChanged();
    void sceneChanged();
    void canvasScaleChanged();
    void drawnChanged();
    /// The window shows this scene's view bound to its controller.
    void showScene(const QString& url, QObject* controller);

private:
    void onComponentAdded(Component* component);
    void onComponentRemoved(Component* component);

    Application& m_app;
    ScreenViews* m_views = nullptr;
    QList<QPointer<Component>> m_popups;
    bool m_drawn = false;
};

/// The game's window: a resizable portrait window that fits the screen, drawing the active
/// scene's view. Escape is the back key; minimising pauses the game.
class Window : public QObject {
    Q_OBJECT

public:
    explicit Window(Application& app);
    ~Window() override;

    [[nodiscard]] QQuickWindow* quickWindow() const { return m_window; }
    [[nodiscard]] WindowShell& shell() { return m_shell; }
    QQmlApplicationEngine& qml() { return m_qml; }
    /// The views of screens that have left, until the window has drawn without them.
    [[nodiscard]] const ScreenViews& screenViews() const { return *m_views; }
    /// Shows the window and starts the frame clock. Once the first frame is on screen, the
    /// game's sounds are made in the background: the first frame has the machine to itself.
    void show();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showScene(Scene* scene);

    Application& m_app;
    WindowShell m_shell;
    QQmlApplicationEngine m_qml;
    QPointer<QQuickWindow> m_window;
    std::unique_ptr<ScreenViews> m_views;
    FrameDriver m_driver;
    QMetaObject::Connection m_firstFrame;
};

} // namespace vellomar
