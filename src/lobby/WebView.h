#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QUrl>

namespace vellomar {

class WebViewWork;

/// A web page shown inside the game as a scene of its own: its address, the toolbar's done
/// button, the spinner while the page loads, and the way back to the main screen. The view makes
/// the browser only while `shown` holds, so that nothing of the browser engine loads before the
/// scene opens, and drops it once the page is left.
class WebView : public Component {
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url NOTIFY pageChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY pageChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY pageChanged)
    Q_PROPERTY(QObject* work READ workObject CONSTANT)
    WIDGET(Button, doneButton)
    WIDGET(Widget, spinner)

public:
    explicit WebView(Scene& scene);

    /// The page to show; an empty address shows `problem` in its place.
    void setPage(const QUrl& url, const QString& problem = {});
    [[nodiscard]] QUrl url() const { return m_url; }
    [[nodiscard]] bool shown() const { return m_shown; }
    [[nodiscard]] QString problem() const { return m_problem; }

    /// The page's buttons and console; set by the scene before its view is made.
    WebViewWork* work = nullptr;
    [[nodiscard]] QObject* workObject() const;

    /// The view's page started or stopped loading.
    Q_INVOKABLE void pageLoading(bool loading);
    /// The toolbar's done button: forgets the view and returns to the main screen. Returns
    /// whether the page may close, which it always may.
    Q_INVOKABLE bool closeRequested();
    /// The back key: the same way out.
    Q_INVOKABLE void exitToMain();

signals:
    void pageChanged();

protected:
    void onUpdate() override;

private:
    void forgetView();

    QUrl m_url;
    QString m_problem;
    bool m_shown = false;
    bool m_leaving = false;
};

/// What the buttons and the console of a plain web page reach: the way back to the main screen,
/// and the page's own messages, which go to the log.
class WebViewWork : public Component {
    Q_OBJECT

public:
    using Component::Component;

    Q_INVOKABLE void goToStart();
    Q_INVOKABLE void messageFromWeb(const QString& message);
};

} // namespace vellomar
