#pragma once

#include "platform/FilePicker.h"

#include <QFileDialog>
#include <QPointer>

namespace vellomar {

/// The open-file dialog of a desktop. It opens in the folder the dialog last used.
class DesktopFilePicker final : public FilePicker {
public:
    explicit DesktopFilePicker(Scheduler& scheduler, bool nativeDialog = true);
    ~DesktopFilePicker() override;
    DesktopFilePicker(const DesktopFilePicker&) = delete;
    DesktopFilePicker& operator=(const DesktopFilePicker&) = delete;

    [[nodiscard]] Pending<std::string> openFile(
        const std::string& title, const std::string& filterName, const std::vector<std::string>& extensions) override;
    /// The open dialog, if any (tests pick a file in it).
    [[nodiscard]] QFileDialog* dialog() const { return m_dialog; }

private:
    Scheduler& m_scheduler;
    bool m_nativeDialog;
    QPointer<QFileDialog> m_dialog;
};

} // namespace vellomar
