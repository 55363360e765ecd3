// vellomar-server --data-dir DIR [--listen HOST:PORT] [--public-url URL] [--cert FILE --key FILE]
//                 [--sendmail PROGRAM] [--designer-key-file FILE]

#include "server/api/Argon2Passwords.h"
#include "server/api/SystemRng.h"
#include "server/http/HttpServer.h"
#include "server/http/Sendmail.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace {

using namespace vellomar::server;

constexpr const char* kUsage
    = "usage: vellomar-server --data-dir DIR [--listen HOST:PORT] [--public-url URL] [--cert FILE --key FILE]\n"
      "                       [--sendmail PROGRAM] [--designer-key-file FILE]\n";

// The server gets this function itself as its clock, while the Api gets one reading of it at
// construction. It follows the system clock, so the value can jump when the machine's time is set.
Millis wallClock()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Trailing whitespace goes, so a key file that ends in a newline gives the bare key; leading
// whitespace stays. An empty file gives an empty string, and a file that cannot be opened throws.
std::string readTrimmed(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    std::string value = text.str();
    // The cast matters: std::isspace is undefined for a negative value, which a plain char above
    // 127 can be.
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
        value.pop_back();
    return value;
}

/// Holds the data folder for the life of the process; another server is refused it.
int lockDataDir(const std::filesystem::path& dir)
{
    const std::string path = (dir / "server.lock").string();
    // A flock belongs to the open file description, which a child process would share.
    // Close-on-exec keeps the mail program from holding the folder after the server has ended.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path);
    // LOCK_NB makes a second server fail at once with a message instead of waiting for the first
    // to end.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error("another server holds the data folder " + dir.string());
    // The lock lasts as long as this descriptor is open, so the caller has to keep it and not
    // close it early.
    return fd;
}

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> options;
    for (int i = 1; i < argc; ++i) {
        const std::string key = argv[i];
        // Arguments are read in pairs, so a name without a value after it, such as a final
        // "--listen", prints the usage and exits with 2. The value is taken as it stands, even if
        // it starts with "--"; of a repeated option the last one counts.
        if (key.rfind("--", 0) != 0 || i + 1 >= argc) {
            std::cerr << kUsage;
            return 2;
        }
        options[key.substr(2)] = argv[++i];
    }
    for (const auto& [key, value] : options)
        if (key != "data-dir" && key != "listen" && key != "public-url" && key != "cert" && key != "key"
            && key != "sendmail" && key != "designer-key-file") {
            std::cerr << "unknown option --" << key << "\n" << kUsage;
            return 2;
        }
    // The inequality is true when just one of cert and key is given, since neither is of use
    // alone.
    if (!options.contains("data-dir") || options.contains("cert") != options.contains("key")) {
        std::cerr << kUsage;
        return 2;
    }
    // A mail program that exits before reading its input would otherwise end the server on the
    // write; the write fails with EPIPE instead and the reset answers 503.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const std::filesystem::path dir = options["data-dir"];
        std::filesystem::create_directories(dir);
        // The folder must exist before the lock file can be made in it, and the lock must be held
        // before the database below is opened, so that two servers do not work on one file.
        const int lock = lockDataDir(dir);

        HttpConfig http;
        if (options.contains("listen")) {
            const std::string listen = options["listen"];
            // The last colon separates the port, as an IPv6 host has colons of its own:
            // "[::1]:8080" splits into "[::1]" and "8080", and the brackets are then cut to leave
            // "::1".
            const auto colon = listen.rfind(':');
            if (colon == std::string::npos)
                throw std::runtime_error("--listen takes HOST:PORT");
            http.host = listen.substr(0, colon);
            if (http.host.size() > 2 && http.host.front() == '[')
                http.host = http.host.substr(1, http.host.size() - 2);
            http.port = static_cast<unsigned short>(std::stoi(listen.substr(colon + 1)));
        }
        // For options that were not given, operator[] yields an empty string, which leaves the
        // server on plain HTTP.
        http.certFile = options["cert"];
        http.keyFile = options["key"];

        ApiConfig config;
        if (options.contains("designer-key-file"))
            config.designerKey = readTrimmed(options["designer-key-file"]);
        if (options.contains("sendmail")) {
            const std::string program = options["sendmail"];
            // The program's path is captured by value because the local string is gone by the time
            // a mail is sent.
            config.mailer = [program](const std::string& to, const std::string& subject, const std::string& text) {
                return sendmail(program, to, subject, text);
            };
        }

        Store store((dir / "vellomar.sqlite").string());
        Argon2Passwords passwords;
        SystemRng rng;
        Api api(store, passwords, config, wallClock());
        // Declared last, so it is destroyed first, before the Api and the random source it takes
        // by reference.
        HttpServer server(api, rng, wallClock, http);
        // This has to wait for the server: its constructor binds the port, and with port 0 the
        // real number is known only then.
        api.setPublicUrl(options.contains("public-url") ? options["public-url"] : server.url());
        std::cout << "listening on " << server.url() << std::endl;
        server.run();
        std::cout << "stopped" << std::endl;
        close(lock);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "vellomar-server: " << error.what() << "\n";
        return 1;
    }
}
