#include "app/ScreenViews.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTimer>

#include <algorithm>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcApp)

namespace vellomar {

namespace {
/// How long `flush` gives a window that draws for its one frame.
constexpr int kFlushMs = 2000;
} // namespace

ScreenViews::ScreenViews(QQuickWindow& window)
    : m_window(window)
{
    // Direct: on the render thread while the GUI thread waits, so a count read on the GUI
    // thread afterwards is of a synchronisation that began after the view had left.
    connect(
        &m_window, &QQuickWindow::afterSynchronizing, this,
        [this] {
            m_syncs.fetch_add(1);
            if (m_pending.load())
                QMetaObject::invokeMethod(this, &ScreenViews::collect, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

ScreenViews::~ScreenViews()
{
    deleteNow();
}

QQuickItem* ScreenViews::make(const QUrl& url, QObject* controller, QQuickItem* parent)
{
    QQmlContext* outer = qmlContext(parent);
    if (!outer)
        return nullptr;
    QQmlComponent component(outer->engine(), url);
    auto context = std::make_unique<QQmlContext>(outer);
    QObject* made = component.createWithInitialProperties(
        {{QStringLiteral("controller"), QVariant::fromValue(controller)}}, context.get());
    auto* view = qobject_cast<QQuickItem*>(made);
    if (!view) {
        qCWarning(lcApp) << "The view" << url << "could not be made:" << component.errorString();
        delete made;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    view->setParent(this);
    view->setParentItem(parent);
    m_made.push_back({view, std::move(context)});
    return view;
}

void ScreenViews::retire(QQuickItem* view)
{
    const auto made = std::ranges::find_if(m_made, [view](const Made& m) { return m.view == view; });
    if (!view || made == m_made.end())
        return;
    // Its bindings end here, before its controller goes with the scene. Hidden, it leaves the
    // frames that are synchronised from now on; it stays in the window meanwhile, which still
    // knows it (a hover that leaves it).
    m_made.erase(made);
    view->setVisible(false);
    view->setEnabled(false);
    m_retired.push_back({view, m_syncs.load()});
    m_pending.store(true);
    m_window.update();
}

void ScreenViews::collect()
{
    const unsigned long long syncs = m_syncs.load();
    std::vector<Retired> kept;
    for (Retired& retired : m_retired) {
        if (!retired.view)
            continue;
        if (syncs > retired.after)
            delete retired.view.data();
        else
            kept.push_back(retired);
    }
    m_retired = std::move(kept);
    m_pending.store(!m_retired.empty());
    emit collected();
}

void ScreenViews::flush()
{
    if (!m_retired.empty() && m_window.isVisible() && m_window.isExposed()) {
        QEventLoop loop;
        connect(this, &ScreenViews::collected, &loop, [this, &loop] {
            if (m_retired.empty())
                loop.quit();
        });
        // A window that stops drawing meanwhile lets its views go below all the same.
        QTimer::singleShot(kFlushMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    deleteNow();
}

void ScreenViews::deleteNow()
{
    m_pending.store(false);
    if (m_retired.empty())
        return;
    if (m_window.isVisible())
        m_window.hide();
    for (Retired& retired : m_retired)
        delete retired.view.data();
    m_retired.clear();
}

} // namespace vellomar
