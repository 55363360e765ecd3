#pragma once

#include "platform/Http.h"

#include <QNetworkAccessManager>
#include <QSet>
#include <QSslConfiguration>
#include <QString>

#include <chrono>

class QUrl;

namespace vellomar {

/// HTTPS through Qt Network. Certificates are verified against the system's authorities and,
/// for a private server, the extra one a setting names. Plain http goes to loopback only; no
/// cookie is sent or kept; a transfer silent for `silence` is a network error.
class QtHttpClient final : public HttpClient {
public:
    struct Options {
        QString extraCaFile; ///< PEM file of a private server's authority; empty for none
        std::chrono::milliseconds silence {60'000};
    };

    QtHttpClient(Scheduler& scheduler, Options options);
    ~QtHttpClient() override;
    QtHttpClient(const QtHttpClient&) = delete;
    QtHttpClient& operator=(const QtHttpClient&) = delete;

    [[nodiscard]] Pending<HttpReply> send(HttpRequest request) override;

    /// https anywhere, http to this machine only.
    [[nodiscard]] static bool fetchable(const QUrl& url);

private:
    Scheduler& m_scheduler;
    Options m_options;
    QSet<QString> m_refusedHosts; ///< hosts whose certificate the console has named already
    QNetworkAccessManager m_manager; ///< after the hosts: its replies, which note them, go first
    QSslConfiguration m_ssl;
};

} // namespace vellomar
