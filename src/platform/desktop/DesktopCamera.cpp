/*
 * Takes one photo at a time. takePhoto() records the ask in m_asking and starts the camera,
 * shutter() has the picture written to a file, and the signals of the capture or the camera bring
 * the result to finish(), which stops the camera and answers. While m_asking is empty there is
 * nobody to answer.
 */
#include "platform/desktop/DesktopCamera.h"

#include <QCamera>
#include <QDir>
#include <QFileInfo>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoSink>

namespace vellomar {

DesktopCamera::DesktopCamera(Scheduler& scheduler, QString folder, DeviceList devices)
    : m_scheduler(scheduler)
    , m_folder(std::move(folder))
    , m_devices(devices ? std::move(devices) : DeviceList([] { return QMediaDevices::videoInputs(); }))
{
}

DesktopCamera::~DesktopCamera()
{
    // The pending photo can outlive this object, and its abandon handler captures this, so an
    // empty handler takes its place.
    if (m_asking)
        m_asking->onAbandon({});
}

bool DesktopCamera::available()
{
    return !m_devices().isEmpty();
}

void DesktopCamera::setViewfinder(QObject* videoSink)
{
    m_viewfinder = videoSink;
    if (m_session)
        m_session->setVideoOutput(videoSink);
}

Pending<CameraShot> DesktopCamera::takePhoto()
{
    // An ask still open is answered as cancelled before m_asking is overwritten; otherwise its
    // resolver would be dropped unanswered.
    cancel();
    auto [pending, resolver] = makePending<CameraShot>(m_scheduler);
    const QList<QCameraDevice> devices = m_devices();
    if (devices.isEmpty()) {
        resolver.resolve({CameraShot::Outcome::Failed, {}, 0, "this device has no camera"});
        return std::move(pending);
    }
    m_asking = resolver;
    // The task that waited went: the camera is not needed any more.
    resolver.onAbandon([this] {
        m_asking.reset();
        if (m_camera)
            m_camera->stop();
    });
    // The first device listed is loaded once; later asks only start it again.
    if (!m_camera)
        load(devices.front());
    m_camera->start();
    return std::move(pending);
}

void DesktopCamera::load(const QCameraDevice& device)
{
    m_session = std::make_unique<QMediaCaptureSession>();
    m_camera = std::make_unique<QCamera>(device);
    m_capture = std::make_unique<QImageCapture>();
    m_session->setCamera(m_camera.get());
    m_session->setImageCapture(m_capture.get());
    if (m_viewfinder)
        m_session->setVideoOutput(m_viewfinder);
    QObject::connect(
        m_capture.get(), &QImageCapture::imageSaved, m_capture.get(), [this](int /*id*/, const QString& path) {
            finish({CameraShot::Outcome::Saved, path.toStdString(), 0, {}});
        });
    QObject::connect(m_capture.get(), &QImageCapture::errorOccurred, m_capture.get(),
        [this](int /*id*/, QImageCapture::Error /*error*/, const QString& text) {
            finish({CameraShot::Outcome::Failed, {}, 0, text.toStdString()});
        });
    QObject::connect(
        m_camera.get(), &QCamera::errorOccurred, m_camera.get(), [this](QCamera::Error /*error*/, const QString& text) {
            finish({CameraShot::Outcome::Failed, {}, 0, text.toStdString()});
        });
}

void DesktopCamera::shutter()
{
    if (!m_asking || !m_capture)
        return;
    // A shutter pressed too early ends the ask as failed; it does not wait for the camera.
    if (!m_capture->isReadyForCapture()) {
        finish({CameraShot::Outcome::Failed, {}, 0, "the camera is not ready"});
        return;
    }
    const QDir folder(m_folder);
    folder.mkpath(QStringLiteral("."));
    QString path;
    // With photo-1.jpg and photo-2.jpg already in the folder, the first photo becomes photo-3.jpg.
    // The counter is kept between photos, so the next search starts at 4.
    do
        path = folder.filePath(QStringLiteral("photo-%1.jpg").arg(++m_photoNumber));
    while (QFileInfo::exists(path));
    m_capture->captureToFile(path);
}

void DesktopCamera::cancel()
{
    if (m_asking)
        finish({CameraShot::Outcome::Cancelled, {}, 0, {}});
}

void DesktopCamera::finish(CameraShot shot)
{
    if (m_camera)
        m_camera->stop();
    if (!m_asking)
        return;
    // m_asking is emptied before the answer goes out, so a second signal returns above and an ask
    // begun in response is not wiped.
    const Resolver<CameraShot> asking = *m_asking;
    m_asking.reset();
    asking.resolve(std::move(shot));
}

} // namespace vellomar
