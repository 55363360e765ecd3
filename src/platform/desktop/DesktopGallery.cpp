/*
 * Serves gallery calls, made by class, field and method name, with a desktop file dialog. The
 * runtime finds the picker by name, call() checks the method and its arguments, and select() opens
 * the dialog without waiting. The answer comes later, as a message posted to the runtime's mailbox
 * under the object name the caller gave.
 */
#include "platform/desktop/DesktopGallery.h"

#include "platform/GalleryPayload.h"
#include "platform/Log.h"

#include <QDir>
#include <QFileDialog>
#include <QMimeDatabase>
#include <QStandardPaths>

#include <algorithm>

namespace vellomar {

namespace {

/// The activity a desktop has none of; calls to it do nothing.
class DesktopActivity final : public NativeObject {
public:
    void call(const std::string& /*method*/, const std::vector<NativeArgument>& /*arguments*/) override { }
};

} // namespace

std::string galleryAnswer(const QStringList& files, int max)
{
    const QMimeDatabase types;
    std::vector<GalleryFile> picked;
    // The limit is never below one: five files with max 3 give 3, with max 0 they give 1, and an
    // empty list gives none.
    const auto count = std::min<qsizetype>(files.size(), std::max(max, 1));
    for (qsizetype i = 0; i < count; ++i) {
        const QString path = QDir::cleanPath(QFileInfo(files[i]).absoluteFilePath());
        picked.push_back({path.toStdString(), types.mimeTypeForFile(path).name().toStdString()});
    }
    return writeGalleryPayload(picked);
}

DesktopGalleryPicker::DesktopGalleryPicker(NativeMailbox& mailbox, QString folder, bool nativeDialog)
    : m_mailbox(mailbox)
    , m_folder(std::move(folder))
    , m_nativeDialog(nativeDialog)
{
}

DesktopGalleryPicker::~DesktopGalleryPicker()
{
    delete m_dialog;
}

void DesktopGalleryPicker::call(const std::string& method, const std::vector<NativeArgument>& arguments)
{
    if (method == "MediaPickerInit")
        return;
    // Argument 0 names the object to answer and argument 2 is the largest number of pictures;
    // argument 1 is not read. If either is missing or of another type its pointer is null, and the
    // call is logged with no answer posted.
    const auto* object = arguments.empty() ? nullptr : std::get_if<std::string>(arguments.data());
    const auto* max = arguments.size() < 3 ? nullptr : std::get_if<std::int32_t>(&arguments[2]);
    if (method == "SelectMultipleImage" && object && max) {
        select(*object, *max);
        return;
    }
    qCInfo(lcPlatform) << "the desktop gallery has no" << method.c_str();
}

void DesktopGalleryPicker::select(const std::string& object, int max)
{
    if (m_dialog) { // a new ask replaces one left open, which answers as closed
        // reject() makes the old dialog emit finished, which posts Gallery_Cancel to the object
        // that opened it; delete alone would skip that answer.
        m_dialog->reject();
        delete m_dialog;
    }
    auto* dialog = new QFileDialog(
        nullptr, QObject::tr("Select Pictures"), m_folder, QObject::tr("Images (*.png *.jpg *.jpeg)"));
    m_dialog = dialog;
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setOption(QFileDialog::DontUseNativeDialog, !m_nativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    NativeMailbox* mailbox = &m_mailbox;
    // Shared by both handlers: a pick emits filesSelected before finished, so the flag is set by
    // then and no Gallery_Cancel follows the files.
    const auto answered = std::make_shared<bool>(false);
    QObject::connect(
        dialog, &QFileDialog::filesSelected, dialog, [mailbox, object, max, answered](const QStringList& files) {
            *answered = true;
            mailbox->post({object, "MultipleImage_CallBack", galleryAnswer(files, max)});
        });
    QObject::connect(dialog, &QFileDialog::finished, dialog, [mailbox, object, answered](int /*result*/) {
        if (!*answered)
            mailbox->post({object, "Gallery_Cancel", "closed"});
    });
    dialog->open();
}

// The picker keeps a reference to the mailbox, so m_mailbox must stay declared before m_picker.
DesktopNativeRuntime::DesktopNativeRuntime(Scheduler& scheduler, QString folder, bool nativeDialog)
    : m_mailbox(scheduler)
    , m_picker(std::make_shared<DesktopGalleryPicker>(m_mailbox, std::move(folder), nativeDialog))
    , m_activity(std::make_shared<DesktopActivity>())
{
}

std::shared_ptr<NativeObject> DesktopNativeRuntime::staticObject(const std::string& className, const std::string& field)
{
    if (className == GalleryPickerNames::pickerClass && field == GalleryPickerNames::pickerField)
        return m_picker;
    if (className == GalleryPickerNames::playerClass && field == GalleryPickerNames::activityField)
        return m_activity;
    return nullptr;
}

QString DesktopNativeRuntime::picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The system can name a pictures folder that does not exist, hence the check.
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace vellomar
