#pragma once

#include <QColor>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSize>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace vellomar::testing {

/// Looks at every frame that the window draws, as it draws it: on the render thread, once the
/// scene graph has recorded everything of a frame, the frame is read back from the window's own
/// framebuffer and judged there. A frame of one flat colour shows nothing but the window's fill (or a veil
/// over it): no screen was drawn in it. Sampling screenshots now and then would miss a single
/// such frame; this sees each.
class FrameRecorder {
public:
    struct Flat {
        int frame = 0; ///< its number among the frames recorded
        QColor colour;
    };

    explicit FrameRecorder(QQuickWindow& window)
        : m_window(window)
    {
        m_connection = QObject::connect(
            &window, &QQuickWindow::afterRenderPassRecording, &window, [this] { look(); }, Qt::DirectConnection);
    }
    /// Waits for a look that the render thread has begun.
    ~FrameRecorder()
    {
        QObject::disconnect(m_connection);
        const std::scoped_lock lock(m_mutex);
        m_gone = true;
    }
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    /// Frames looked at since the last `restart`.
    [[nodiscard]] int frames() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_frames;
    }
    /// Frames that could not be read back (no OpenGL context on the render thread).
    [[nodiscard]] int unreadable() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_unreadable;
    }
    [[nodiscard]] std::vector<Flat> flatFrames() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_flat;
    }
    /// The first flat frame, upright, for a failure's evidence.
    [[nodiscard]] QImage firstFlatFrame() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_firstFlat;
    }
    void restart()
    {
        const std::scoped_lock lock(m_mutex);
        m_frames = 0;
        m_unreadable = 0;
        m_flat.clear();
        m_firstFlat = {};
    }

private:
    /// On the render thread, at the end of the frame's one pass, while the GUI thread may run on.
    void look()
    {
        const std::scoped_lock lock(m_mutex);
        if (m_gone)
            return;
        QOpenGLContext* gl = QOpenGLContext::currentContext();
        if (!gl) {
            ++m_unreadable;
            return;
        }
        const QSize size = m_window.size() * m_window.effectiveDevicePixelRatio();
        QImage frame(size, QImage::Format_RGBA8888);
        // The renderer queues its commands until the frame ends; commands of our own inside the
        // pass first carry out what it has queued, so the read sees this frame as drawn.
        m_window.beginExternalCommands();
        QOpenGLFunctions* f = gl->functions();
        f->glBindFramebuffer(GL_FRAMEBUFFER, gl->defaultFramebufferObject());
        f->glPixelStorei(GL_PACK_ALIGNMENT, 4);
        f->glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, frame.bits());
        m_window.endExternalCommands();

        if (isFlat(frame)) {
            m_flat.push_back({m_frames, frame.pixelColor(0, 0)});
            if (m_firstFlat.isNull())
                m_firstFlat = frame.mirrored();
        }
        ++m_frames;
    }

    /// Whether every pixel of a grid over the frame has the first one's colour, give or take
    /// the rounding of a gradient's dithering.
    static bool isFlat(const QImage& frame)
    {
        constexpr int kStep = 4;
        constexpr int kTolerance = 3;
        const auto* first = frame.constScanLine(0);
        for (int y = 0; y < frame.height(); y += kStep) {
            const uchar* line = frame.constScanLine(y);
            for (int x = 0; x < frame.width(); x += kStep)
                for (int c = 0; c < 3; ++c)
                    if (std::abs(int(line[x * 4 + c]) - int(first[c])) > kTolerance)
                        return false;
        }
        return true;
    }

    QQuickWindow& m_window;
    QMetaObject::Connection m_connection;
    mutable std::mutex m_mutex;
    bool m_gone = false;
    int m_frames = 0;
    int m_unreadable = 0;
    std::vector<Flat> m_flat;
    QImage m_firstFlat;
};

} // namespace vellomar::testing
