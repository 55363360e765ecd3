// The desktop gallery: the real file dialog behind the gallery picker's names.

#include "Images/MediaPicker_Android.h"
#include "engine/Engine.h"
#include "platform/GalleryPayload.h"
#include "platform/desktop/DesktopFilePicker.h"
#include "platform/desktop/DesktopGallery.h"

#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vellomar {
namespace {

using namespace std::chrono_literals;

// Members are built in this order and destroyed in reverse: the runtime takes the engine's
// scheduler and the folder's path, so both must stay declared above it. With the native dialog
// off, the tests get a QFileDialog whose child widgets they can find and fill in.
struct GalleryDialogTest : ::testing::Test {
    QTemporaryDir pictures;
    Engine engine {1};
    DesktopNativeRuntime runtime {engine.scheduler(), pictures.path(), /*nativeDialog=*/false};
    MediaPicker_Android* bridge = nullptr;
    std::vector<std::string> answers;

    void SetUp() override
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // The files must really exist, because in these file modes the dialog's accept() refuses
        // names it cannot find. The suffix also picks the format QImage writes.
        for (const char* name : {"a.jpg", "b.png", "c.jpeg"})
            picture.save(pictures.filePath(QString::fromLatin1(name)));
        engine.registerScene("Pictures", [this](Scene& scene) {
            bridge = &scene.add<MediaPicker_Android>(runtime, "ImagesScreen");
            bridge->gotImagesAction = [this](const std::string& text) { answers.push_back(text); };
        });
        engine.loadSceneNow("Pictures");
        frames(1);
    }
    void frames(int n)
    {
        // The engine is stepped by hand, 1/60 s at a time, so a test runs frames after closing a
        // dialog and only then reads the answers.
        for (int i = 0; i < n; ++i)
            engine.step(1.0s / 60);
    }
    QFileDialog& openDialog(int max)
    {
        bridge->multiSelectMax = max;
        bridge->SelectMultipleImage();
        QFileDialog* dialog = runtime.picker().dialog();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
};

TEST_F(GalleryDialogTest, PicksSeveralPicturesFromTheFolderUpToTheMaximum)
{
    QFileDialog& dialog = openDialog(2);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFiles);
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(pictures.path()).canonicalPath());

    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    // Several names go into the field quoted and parted by spaces. Three are given against a
    // maximum of 2, so c.jpeg and a.jpg come back in the order typed and b.png is dropped.
    name->setText(QStringLiteral("\"c.jpeg\" \"a.jpg\" \"b.png\""));
    // QFileDialog keeps its accept() protected; through the QDialog base it can be called, and
    // being virtual it still runs the file dialog's version.
    static_cast<QDialog&>(dialog).accept(); // as the dialog's Open button does
    frames(2);

    ASSERT_EQ(answers.size(), 1U);
    const std::string folder = QDir(pictures.path()).absolutePath().toStdString();
    EXPECT_EQ(readGalleryPayload(answers[0]),
        (std::vector<GalleryFile> {{folder + "/c.jpeg", "image/jpeg"}, {folder + "/a.jpg", "image/jpeg"}}));
}

TEST_F(GalleryDialogTest, ClosingTheDialogAnswersNothingToTheScreen)
{
    openDialog(3).reject();
    frames(2);
    EXPECT_TRUE(answers.empty());

    // The next ask still works.
    QFileDialog& dialog = openDialog(1);
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("b.png"));
    static_cast<QDialog&>(dialog).accept(); // as the dialog's Open button does
    frames(2);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(readGalleryPayload(answers[0]).size(), 1U);
}

/// Awaits one open-file answer.
class FileAsker : public Component {
    Q_OBJECT
public:
    using Component::Component;
    // Unset until the picker answers, so that a dialog closed without a pick, which gives an empty
    // string, can be told from no answer yet.
    std::optional<std::string> answer;
    Task ask(FilePicker& picker)
    {
        const std::vector<std::string> extensions {"png", "jpg", "jpeg"};
        Pending<std::string> picked = picker.openFile("Open File", "Image Files", extensions);
        answer = co_await picked;
    }
};

struct OpenFileTest : GalleryDialogTest {
    DesktopFilePicker files {engine.scheduler(), /*nativeDialog=*/false};
    FileAsker* asker = nullptr;

    // Adds a new component for each ask and moves asker on to it, so a test that still needs the
    // earlier one must keep its pointer first.
    QFileDialog& ask()
    {
        asker = &bridge->scene().add<FileAsker>();
        asker->run(asker->ask(files));
        EXPECT_NE(files.dialog(), nullptr);
        return *files.dialog();
    }
};

TEST_F(OpenFileTest, OpensOnePictureOrNothing)
{
    QFileDialog& dialog = ask();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open File"));
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog.nameFilters(), QStringList {QStringLiteral("Image Files (*.png *.jpg *.jpeg)")});
    // This picker was given no folder, so the dialog is pointed at the pictures before a bare name
    // is typed.
    dialog.setDirectory(pictures.path());
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("b.png"));
    static_cast<QDialog&>(dialog).accept();
    frames(2);
    ASSERT_TRUE(asker->answer.has_value());
    EXPECT_EQ(QDir(QString::fromStdString(*asker->answer)).canonicalPath(),
        QDir(pictures.filePath(QStringLiteral("b.png"))).canonicalPath());

    ask().reject();
    frames(2);
    EXPECT_EQ(asker->answer, std::string());

    // An ask left open answers nothing picked when the next one comes.
    ask();
    FileAsker* first = asker;
    ask().reject();
    frames(2);
    // The second ask settles the first with an empty string; an optional still unset would not
    // compare equal to it.
    EXPECT_EQ(first->answer, std::string());
}

} // namespace
} // namespace vellomar

#include "GalleryDialogTest.moc"
