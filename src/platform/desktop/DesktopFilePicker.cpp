#include "platform/desktop/DesktopFilePicker.h"

#include <QStringList>

namespace vellomar {

DesktopFilePicker::DesktopFilePicker(Scheduler& scheduler, bool nativeDialog)
    : m_scheduler(scheduler)
    , m_nativeDialog(nativeDialog)
{
}

DesktopFilePicker::~DesktopFilePicker()
{
    delete m_dialog;
}

Pending<std::string> DesktopFilePicker::openFile(
    const std::string& title, const std::string& filterName, const std::vector<std::string>& extensions)
{
    if (m_dialog) { // a new ask replaces one left open, which answers nothing picked
        m_dialog->reject();
        delete m_dialog;
    }
    auto made = makePending<std::string>(m_scheduler);
    Pending<std::string> pending = std::move(made.first);
    const Resolver<std::string> resolver = made.second;
    QStringList patterns;
    for (const std::string& extension : extensions)
        patterns << QStringLiteral("*.") + QString::fromStdString(extension);
    auto* dialog = new QFileDialog(nullptr, QString::fromStdString(title), QString(),
        QString::fromStdString(filterName) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    m_dialog = dialog;
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setOption(QFileDialog::DontUseNativeDialog, !m_nativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The first of the two answers counts: a pick resolves before the dialog finishes.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
        [resolver](const QString& path) { resolver.resolve(path.toStdString()); });
    QObject::connect(dialog, &QFileDialog::finished, dialog, [resolver](int /*result*/) { resolver.resolve({}); });
    // The task that waited went: nobody needs the dialog any more.
    QPointer<QFileDialog> guard(dialog);
    resolver.onAbandon([guard] {
        if (guard)
            guard->deleteLater();
    });
    dialog->open();
    return pending;
}

} // namespace vellomar
