/*
 * Routes Qt's log messages into the one LogCapture that g_capture points to, from its construction
 * to its destruction, and switches the debug output of vellomar.com on for that time.
 */
#include "ComFixture.h"

namespace vellomar::testing {

namespace {
LogCapture* g_capture = nullptr; // the message handler of Qt is a plain function
} // namespace

LogCapture::LogCapture()
    : m_previous(qInstallMessageHandler(&LogCapture::handler))
{
    g_capture = this;
    QLoggingCategory::setFilterRules(QStringLiteral("vellomar.com.debug=true"));
}

LogCapture::~LogCapture()
{
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(m_previous);
    g_capture = nullptr;
}

void LogCapture::handler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    // Null between installing the handler and setting the pointer; a message arriving then is
    // dropped.
    if (g_capture)
        g_capture->m_lines.push_back(message);
}

int LogCapture::count(const QString& text) const
{
    return static_cast<int>(
        std::count_if(m_lines.begin(), m_lines.end(), [&](const QString& line) { return line.contains(text); }));
}

bool LogCapture::mentions(const QString& text) const
{
    return count(text) > 0;
}

} // namespace vellomar::testing
