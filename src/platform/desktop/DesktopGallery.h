#pragma once

#include "platform/NativeBridge.h"

#include <QFileDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

namespace vellomar {

/// The answer text for files picked in the dialog: the first `max` of them (at least one), each
/// with its MIME type, as the gallery picker answers.
[[nodiscard]] std::string galleryAnswer(const QStringList& files, int max);

/// The desktop's gallery: a file dialog that picks several pictures, opening in the user's
/// pictures folder. It answers "MultipleImage_CallBack" with the picked files, or
/// "Gallery_Cancel" when closed.
class DesktopGalleryPicker final : public NativeObject {
public:
    DesktopGalleryPicker(NativeMailbox& mailbox, QString folder, bool nativeDialog);
    ~DesktopGalleryPicker() override;
    DesktopGalleryPicker(const DesktopGalleryPicker&) = delete;
    DesktopGalleryPicker& operator=(const DesktopGalleryPicker&) = delete;

    void call(const std::string& method, const std::vector<NativeArgument>& arguments) override;
    /// The open dialog, if any (tests pick files in it).
    [[nodiscard]] QFileDialog* dialog() const { return m_dialog; }

private:
    void select(const std::string& object, int max);

    NativeMailbox& m_mailbox;
    QString m_folder;
    bool m_nativeDialog;
    QPointer<QFileDialog> m_dialog;
};

/// The device runtime of a desktop: the gallery picker's class and the current activity exist,
/// nothing else does.
class DesktopNativeRuntime final : public NativeRuntime {
public:
    /// `folder` is where the gallery opens; the user's pictures folder unless a test names one.
    explicit DesktopNativeRuntime(Scheduler& scheduler, QString folder = picturesFolder(), bool nativeDialog = true);

    std::shared_ptr<NativeObject> staticObject(const std::string& className, const std::string& field) override;
    Pending<NativeMessage> nextMessage(const std::string& object) override { return m_mailbox.next(object); }

    [[nodiscard]] DesktopGalleryPicker& picker() { return *m_picker; }
    /// The user's pictures folder, or the home folder when there is none.
    [[nodiscard]] static QString picturesFolder();

private:
    NativeMailbox m_mailbox;
    std::shared_ptr<DesktopGalleryPicker> m_picker;
    std::shared_ptr<NativeObject> m_activity;
};

} // namespace vellomar
