#pragma once

#include "platform/Camera.h"

#include <QCameraDevice>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QCamera;
class QImageCapture;
class QMediaCaptureSession;

namespace vellomar {

/// The desktop's camera through Qt Multimedia. Nothing of the camera is loaded before a photo is
/// first asked for; without a camera the source is unavailable and an ask fails at once.
class DesktopCamera final : public CameraSource {
public:
    using DeviceList = std::function<QList<QCameraDevice>()>;

    /// Photos are saved in `folder`. `devices` lists the cameras (the system's, unless a test
    /// names others).
    DesktopCamera(Scheduler& scheduler, QString folder, DeviceList devices = {});
    ~DesktopCamera() override;
    DesktopCamera(const DesktopCamera&) = delete;
    DesktopCamera& operator=(const DesktopCamera&) = delete;

    [[nodiscard]] bool available() override;
    void setViewfinder(QObject* videoSink) override;
    [[nodiscard]] Pending<CameraShot> takePhoto() override;
    void shutter() override;
    void cancel() override;

    /// Whether the camera has been loaded.
    [[nodiscard]] bool loaded() const { return m_camera != nullptr; }

private:
    void load(const QCameraDevice& device);
    void finish(CameraShot shot);

    Scheduler& m_scheduler;
    QString m_folder;
    DeviceList m_devices;
    QPointer<QObject> m_viewfinder;
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QImageCapture> m_capture;
    std::optional<Resolver<CameraShot>> m_asking;
    int m_photoNumber = 0;
};

} // namespace vellomar
