#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <atomic>
#include <memory>
#include <vector>

namespace vellomar {

/// The views of the window's screens: made in a context of their own, and when they leave,
/// hidden at once, their bindings ended with that context (their controller goes with its
/// scene), and deleted once the window has synchronised a frame without them. The render
/// thread draws one frame while the next is prepared: a 3D view deleted before the window has
/// let go of it frees the materials and textures that the render thread is drawing. A view
/// that leaves while the window draws no frames (hidden, minimised) waits for `flush`.
class ScreenViews : public QObject {
    Q_OBJECT

public:
    explicit ScreenViews(QQuickWindow& window);
    ~ScreenViews() override;

    /// The view of `url` bound to `controller`, in `parent`; null, with a warning, if it
    /// cannot be made.
    QQuickItem* make(const QUrl& url, QObject* controller, QQuickItem* parent);
    /// Hides `view` now and deletes it once a frame without it is synchronised.
    void retire(QQuickItem* view);
    /// Views that have left and wait for their frame.
    [[nodiscard]] int waiting() const { return int(m_retired.size()); }
    /// Before the window goes: lets a window that still draws synchronise once without the
    /// views that have left, then stops its drawing and deletes them.
    void flush();

signals:
    void collected();

private:
    struct Made {
        QPointer<QQuickItem> view;
        std::unique_ptr<QQmlContext> context;
    };
    struct Retired {
        QPointer<QQuickItem> view;
        unsigned long long after = 0; ///< the synchronisations counted when it left
    };
    void collect();
    /// Hides the window, which waits for the render thread to end its frame, and deletes every
    /// view that has left.
    void deleteNow();

    QQuickWindow& m_window;
    std::vector<Made> m_made;
    std::vector<Retired> m_retired;
    /// Counted on the render thread, at the end of each synchronisation (the GUI thread waits
    /// meanwhile).
    std::atomic<unsigned long long> m_syncs {0};
    /// Whether views wait: the render thread asks for a collection only then.
    std::atomic<bool> m_pending {false};
};

} // namespace vellomar
