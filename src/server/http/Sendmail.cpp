#include "server/http/Sendmail.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace vellomar::server {

namespace {

/// A header value may not carry a line break, or it could add headers of its own.
bool safeHeader(const std::string& value)
{
    return value.find_first_of("\r\n") == std::string::npos;
}

} // namespace

bool sendmail(const std::string& program, const std::string& to, const std::string& subject, const std::string& text)
{
    // The program reads the recipients from the "To:" line: one address, no list.
    if (!safeHeader(to) || !safeHeader(subject) || to.find_first_of(",;") != std::string::npos)
        return false;
    // Close-on-exec, so that a program started meanwhile by another thread holds no copy of the
    // write end and this one still sees the end of its input; dup2 clears the flag on its stdin.
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    // The server ignores SIGPIPE (a program that quits early must not end it); the program gets
    // the default back.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::string path = program;
    std::string t = "-t";
    std::string oi = "-oi";
    std::vector<char*> argv {path.data(), t.data(), oi.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(pipeFds[0]);
    if (spawned != 0) {
        close(pipeFds[1]);
        return false;
    }
    const std::string message
        = "To: " + to + "\nSubject: " + subject + "\nContent-Type: text/plain; charset=utf-8\n\n" + text;
    std::size_t written = 0;
    while (written < message.size()) {
        const ssize_t n = write(pipeFds[1], message.data() + written, message.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    close(pipeFds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    return written == message.size() && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace vellomar::server
