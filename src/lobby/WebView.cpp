/*
 * Shows one web page and leads back to the start scene. `m_shown` governs it: setPage sets it from
 * the address, leaving clears it, and pageChanged announces both so the view can make or drop the
 * browser. The done button and the back key both end in exitToMain, where `m_leaving` lets the
 * scene change start only once.
 */
#include "lobby/WebView.h"

#include "UtilsClasses/SceneNames.h"
#include "UtilsClasses/Utils.h"
#include "engine/Engine.h"
#include "lobby/Log.h"

namespace vellomar {

WebView::WebView(Scene& scene)
    : Component(scene)
{
    m_doneButton.setText(tr("Exit"));
    m_spinner.setVisible(false);
}

void WebView::setPage(const QUrl& url, const QString& problem)
{
    m_url = url;
    // A problem text is kept only when there is no address to show.
    m_problem = url.isEmpty() ? problem : QString();
    m_shown = !url.isEmpty();
    // The spinner shows from the start of the load; the view reports its end.
    m_spinner.setVisible(m_shown);
    emit pageChanged();
}

QObject* WebView::workObject() const
{
    return work;
}

void WebView::pageLoading(bool loading)
{
    // A loading report that arrives after the page was left cannot bring the spinner back.
    m_spinner.setVisible(m_shown && loading);
}

bool WebView::closeRequested()
{
    exitToMain();
    return true;
}

void WebView::exitToMain()
{
    if (m_leaving)
        return;
    m_leaving = true;
    // Comes before the scene change, so the view is told to drop the browser first.
    forgetView();
    Utils::goToScene(*this, QString(SceneNames::StartScreen));
}

void WebView::onUpdate()
{
    if (engine().input().backKeyDown())
        exitToMain();
}

void WebView::forgetView()
{
    if (!m_shown)
        return;
    m_shown = false;
    m_spinner.setVisible(false);
    emit pageChanged();
}

void WebViewWork::goToStart()
{
    Utils::goToScene(*this, QString(SceneNames::StartScreen));
}

void WebViewWork::messageFromWeb(const QString& message)
{
    qCDebug(lcLobby).noquote() << "Message from the page:" << message;
}

} // namespace vellomar
