#include "platform/desktop/QtHttpClient.h"

#include "platform/Log.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QPointer>
#include <QSslError>
#include <QUrl>

#include <memory>

namespace vellomar {

namespace {

/// Keeps nothing and offers nothing: the game server names users by id, never by cookie.
class NoCookies final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

HttpReply failed(HttpReply::Failure failure, std::string text)
{
    HttpReply reply;
    reply.failure = failure;
    reply.errorText = std::move(text);
    return reply;
}

} // namespace

QtHttpClient::QtHttpClient(Scheduler& scheduler, Options options)
    : m_scheduler(scheduler)
    , m_options(std::move(options))
    , m_ssl(QSslConfiguration::defaultConfiguration())
{
    m_manager.setCookieJar(new NoCookies(&m_manager));
    m_manager.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    if (!m_options.extraCaFile.isEmpty() && !m_ssl.addCaCertificates(m_options.extraCaFile))
        qCWarning(lcPlatform) << "No certificate could be read from" << m_options.extraCaFile;
}

QtHttpClient::~QtHttpClient() = default;

bool QtHttpClient::fetchable(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

Pending<HttpReply> QtHttpClient::send(HttpRequest request)
{
    auto made = makePending<HttpReply>(m_scheduler);
    Pending<HttpReply> pending = std::move(made.first);
    const Resolver<HttpReply> resolver = made.second; // named, since lambdas cannot capture a binding in clang
    const QUrl url(QString::fromStdString(request.url), QUrl::StrictMode);
    if (!fetchable(url)) {
        resolver.resolve(failed(HttpReply::Failure::Refused, "not fetched: only https, or http to this machine"));
        return pending;
    }

    QNetworkRequest out(url);
    out.setTransferTimeout(static_cast<int>(m_options.silence.count()));
    out.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    out.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    out.setSslConfiguration(m_ssl);
    for (const auto& [name, value] : request.headers)
        out.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));

    const QByteArray method = QByteArray::fromStdString(request.method);
    QNetworkReply* reply = request.hasBody
        ? m_manager.sendCustomRequest(out, method, QByteArray::fromStdString(request.body))
        : m_manager.sendCustomRequest(out, method);

    // Why the reply was aborted here, when it was.
    auto refusal = std::make_shared<HttpReply::Failure>(HttpReply::Failure::None);
    const std::size_t cap = request.maxBytes;
    if (cap > 0) {
        QObject::connect(
            reply, &QNetworkReply::downloadProgress, reply, [reply, refusal, cap](qint64 received, qint64 total) {
                if (std::cmp_greater(received, cap) || std::cmp_greater(total, cap)) {
                    *refusal = HttpReply::Failure::TooLarge;
                    reply->abort();
                }
            });
    }
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, refusal](const QUrl& target) {
        if (fetchable(target)) {
            emit reply->redirectAllowed();
        } else {
            *refusal = HttpReply::Failure::Refused;
            reply->abort();
        }
    });
    // A refused certificate fails every repetition of the request alike and the screen shows no
    // more than a wait: the console names the host once.
    QObject::connect(
        reply, &QNetworkReply::sslErrors, reply, [this, host = url.host()](const QList<QSslError>& errors) {
            if (errors.isEmpty() || m_refusedHosts.contains(host))
                return;
            m_refusedHosts.insert(host);
            qCWarning(lcPlatform).noquote()
                << "The certificate of" << host << "is refused:" << errors.first().errorString();
        });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, refusal, resolver] {
        reply->deleteLater();
        if (resolver.abandoned())
            return;
        if (*refusal == HttpReply::Failure::TooLarge) {
            resolver.resolve(failed(*refusal, "the answer is larger than allowed"));
            return;
        }
        if (*refusal == HttpReply::Failure::Refused) {
            resolver.resolve(failed(*refusal, "redirected to an address that is not fetched"));
            return;
        }
        // A reply that carries a status is the server's answer, whatever error Qt files it under
        // (a 400 comes as a protocol error, a 407 as a proxy's): a refusal reaches its caller once
        // and is never repeated as an outage. Only a good status whose body was cut short by the
        // transport (a closed connection, the silence limit) is no answer, nor a reply with no
        // status at all.
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const bool cutShort = reply->error() != QNetworkReply::NoError && status.isValid() && status.toInt() < 400;
        if (!status.isValid() || cutShort) {
            resolver.resolve(failed(HttpReply::Failure::Network, reply->errorString().toStdString()));
            return;
        }
        HttpReply answer;
        answer.status = status.toLongLong();
        answer.body = reply->readAll().toStdString();
        resolver.resolve(std::move(answer));
    });
    resolver.onAbandon([reply = QPointer<QNetworkReply>(reply)] {
        if (reply)
            reply->abort();
    });
    return pending;
}

} // namespace vellomar
