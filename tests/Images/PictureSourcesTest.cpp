/*
 * Runs the desktop versions of the gallery, the camera and the storage permissions without a
 * dialog or a real device. Gallery answers are written as text by galleryAnswer and read back by
 * readGalleryPayload, so the tests check both ends of the payload together. The camera case needs
 * an engine, because a component's task awaits the shot and the result is checked after a step.
 */
#include "engine/Engine.h"
#include "platform/GalleryPayload.h"
#include "platform/desktop/DesktopCamera.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/DesktopStoragePermissions.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace vellomar {
namespace {

TEST(DesktopGallery, AnswersWithAtMostTheMaximumOfFilesAndTheirTypes)
{
    const QStringList picked {QStringLiteral("/pictures/one.jpg"), QStringLiteral("/pictures/two.PNG"),
        QStringLiteral("/pictures/three.jpeg")};
    // The limit of 2 drops the third file and keeps the order of the rest. The type comes from the
    // ending in either case: two.PNG gives image/png.
    EXPECT_EQ(readGalleryPayload(galleryAnswer(picked, 2)),
        (std::vector<GalleryFile> {{"/pictures/one.jpg", "image/jpeg"}, {"/pictures/two.PNG", "image/png"}}));
    EXPECT_EQ(readGalleryPayload(galleryAnswer(picked, 5)).size(), 3U);
    EXPECT_EQ(readGalleryPayload(galleryAnswer(picked, 0)).size(), 1U); // one is always allowed
    EXPECT_EQ(galleryAnswer({}, 3), "[]");
}

TEST(DesktopGallery, TheRuntimeHasThePickerAndTheActivityOnly)
{
    Engine engine {1};
    DesktopNativeRuntime runtime(engine.scheduler(), QStringLiteral("/pictures"));
    EXPECT_NE(runtime.staticObject(GalleryPickerNames::pickerClass, GalleryPickerNames::pickerField), nullptr);
    EXPECT_NE(runtime.staticObject(GalleryPickerNames::playerClass, GalleryPickerNames::activityField), nullptr);
    // Class and field must both match: the picker's class with another field gives null.
    EXPECT_EQ(runtime.staticObject(GalleryPickerNames::pickerClass, "other"), nullptr);
    EXPECT_EQ(runtime.staticObject("com.example.Camera", "instance"), nullptr);
}

/// Awaits one photo.
class PhotoAsker : public Component {
    Q_OBJECT
public:
    using Component::Component;
    std::optional<CameraShot> shot;
    // The task holds the camera by reference, so the camera must live until the task ends. Until
    // the answer comes, shot stays empty, which tells no answer from a failed one.
    Task ask(CameraSource& camera)
    {
        Pending<CameraShot> taken = camera.takePhoto();
        shot = co_await taken;
    }
};

TEST(DesktopCamera, WithoutACameraTheSourceIsUnavailableAndNothingIsLoaded)
{
    Engine engine {1};
    QTemporaryDir folder;
    // The device list comes from a function, so the result is the same on a machine that has a
    // camera.
    DesktopCamera camera(engine.scheduler(), folder.path(), [] { return QList<QCameraDevice> {}; });
    EXPECT_FALSE(camera.available());

    PhotoAsker* asker = nullptr;
    engine.registerScene("Camera", [&asker](Scene& scene) { asker = &scene.add<PhotoAsker>(); });
    engine.loadSceneNow("Camera");
    asker->run(asker->ask(camera));
    // With no camera, neither call may load anything or change the failure that the task receives.
    camera.shutter();
    camera.cancel();
    engine.step(Seconds {1.0 / 60});
    ASSERT_TRUE(asker->shot.has_value());
    EXPECT_EQ(asker->shot->outcome, CameraShot::Outcome::Failed);
    EXPECT_EQ(asker->shot->message, "this device has no camera");
    EXPECT_FALSE(camera.loaded());
}

TEST(DesktopStoragePermissions, AreAlwaysGranted)
{
    DesktopStoragePermissions permissions;
    permissions.request("android.permission.WRITE_EXTERNAL_STORAGE");
    // Granting does not depend on a request: the read permission below was not asked for.
    EXPECT_TRUE(permissions.granted("android.permission.WRITE_EXTERNAL_STORAGE"));
    EXPECT_TRUE(permissions.granted("android.permission.READ_EXTERNAL_STORAGE"));
}

} // namespace
} // namespace vellomar

#include "PictureSourcesTest.moc"
