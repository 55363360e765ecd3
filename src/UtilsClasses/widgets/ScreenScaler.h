#pragma once

#include "engine/Component.h"

#include <QObject>
#include <QRectF>
#include <QSize>
#include <QString>

namespace vellomar {

/// Fits a camera's picture to a 9:16 frame: bands left and right on a wider screen; on a
/// narrower one, bands above and below in the match only. The match held sideways is laid out
/// for the frame turned over, 16:9, and is fitted to that. The view that shows the camera gives
/// the screen's size, again whenever the window changes shape, and draws its picture in
/// `viewport`.
class ScreenScaler : public Component {
    Q_OBJECT
    Q_PROPERTY(QRectF viewport READ viewport NOTIFY viewportChanged)
    Q_PROPERTY(QSize screen READ screen WRITE setScreen NOTIFY screenChanged)

public:
    explicit ScreenScaler(Scene& scene, QSize screen = {});

    /// The viewport in parts of the screen (x, y, width, height from 0 to 1; y from the top,
    /// the bands being even).
    static QRectF viewportFor(QSize screen, bool inMatch, bool sideways = false);
    [[nodiscard]] QRectF viewport() const { return m_viewport; }
    [[nodiscard]] QSize screen() const { return m_screen; }
    void setScreen(QSize screen);

signals:
    void viewportChanged();
    void screenChanged();

protected:
    void onStart() override;

private:
    void fit();

    QSize m_screen;
    QRectF m_viewport {0, 0, 1, 1};
    bool m_started = false;
};

/// Renders the background and main cameras into one target of the screen's size (16-bit
/// depth, 8-bit RGBA colour) and draws it to the screen through a full-screen material.
class PostProcessCamera : public Component {
    Q_OBJECT
    Q_PROPERTY(QString postProcessMaterial READ postProcessMaterial CONSTANT)
    Q_PROPERTY(QSize targetSize READ targetSize NOTIFY targetChanged)

public:
    static constexpr int kDepthBits = 16;
    static constexpr int kColourBits = 8;

    PostProcessCamera(Scene& scene, QString material, QSize screen);

    [[nodiscard]] const QString& postProcessMaterial() const { return m_material; }
    [[nodiscard]] QSize targetSize() const { return m_target; }

signals:
    void targetChanged();

protected:
    void onStart() override;

private:
    QString m_material;
    QSize m_screen;
    QSize m_target;
};

} // namespace vellomar
