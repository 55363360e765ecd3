#include "engine/Engine.h"
#include "platform/GalleryPayload.h"
#include "platform/desktop/DesktopCamera.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/DesktopStoragePermissions.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vellomar {
namespace {

TEST(DesktopGallery, AnswersWithAtMostTheMaximumOfFilesAndTheirTypes)
{
    const QStringList picked {QStringLiteral("/pictures/one.jpg"), QStringLiteral("/pictures/two.PNG"),
        QStringLiteral("/pictures/three.jpeg")};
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
    EXPECT_EQ(runtime.staticObject(GalleryPickerNames::pickerClass, "other"), nullptr);
    EXPECT_EQ(runtime.staticObject("com.example.Camera", "instance"), nullptr);
}

TEST(DesktopCamera, WithoutACameraTheSourceIsUnavailableAndNothingIsLoaded)
{
    Engine engine {1};
    QTemporaryDir folder;
    DesktopCamera camera(engine.scheduler(), folder.path(), [] { return QList<QCameraDevice> {}; });
    EXPECT_FALSE(camera.available());
    Pending<CameraShot> shot = camera.takePhoto();
    ASSERT_TRUE(shot.ready());
    camera.shutter();
    camera.cancel();
    EXPECT_FALSE(camera.loaded());
}

TEST(DesktopStoragePermissions, AreAlwaysGranted)
{
    DesktopStoragePermissions permissions;
    permissions.request("android.permission.WRITE_EXTERNAL_STORAGE");
    EXPECT_TRUE(permissions.granted("android.permission.WRITE_EXTERNAL_STORAGE"));
    EXPECT_TRUE(permissions.granted("android.permission.READ_EXTERNAL_STORAGE"));
}

} // namespace
} // namespace vellomar
