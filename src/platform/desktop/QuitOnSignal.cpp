/*
 * Carries a signal out of its handler into the Qt event loop: the handler writes a byte to a pipe,
 * and a notifier on the other end wakes the loop, which then quits.
 */
#include "platform/desktop/QuitOnSignal.h"

#include <QCoreApplication>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace vellomar {

namespace {
// A signal handler can only reach a plain value; this one is set while a QuitOnSignal lives.
int signalPipe = -1;

void onSignal(int)
{
    const char byte = 1;
    if (signalPipe >= 0)
        (void)::write(signalPipe, &byte, 1);
}
} // namespace

QuitOnSignal::QuitOnSignal(QObject* parent)
    : QObject(parent)
{
    // Non-blocking, so the handler cannot stall on a full pipe and the draining read ends once the
    // pipe is empty. On failure no handler is installed.
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    signalPipe = m_pipe[1];
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        while (::read(m_pipe[0], &byte, 1) == 1) { }
        QCoreApplication::quit();
    });
    struct sigaction action { };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}

QuitOnSignal::~QuitOnSignal()
{
    // The default actions return before the pipe closes, so that a late signal does not write to a
    // closed descriptor.
    for (const int sig : {SIGTERM, SIGINT, SIGHUP})
        std::signal(sig, SIG_DFL);
    signalPipe = -1;
    for (const int fd : m_pipe)
        if (fd >= 0)
            ::close(fd);
}

} // namespace vellomar
