#pragma once

#include <QMap>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <map>
#include <optional>

namespace vellomar {

/// One link that opened the game or reached it while it runs.
struct LinkActivation {
    QString url;
    /// The query text, as it stands in the link (without the '?').
    QString rawQuery;
    /// The query as a map from key to value (the first value of a repeated key).
    QMap<QString, QString> query;

    static LinkActivation fromUrl(const QString& url)
    {
        LinkActivation link;
        link.url = url;
        const QUrl parsed(url);
        link.rawQuery = parsed.query(QUrl::FullyEncoded);
        const QUrlQuery items(parsed);
        for (const auto& [key, value] : items.queryItems(QUrl::FullyDecoded))
            if (!link.query.contains(key))
                link.query.insert(key, value);
        return link;
    }
};

/// Hands links to the handlers that screens register. A link that arrives while no handler is
/// registered waits for the first one, so that the link that opens the game reaches the screen
/// that is ready for it.
class DeepLinkReceiver {
public:
    using Handler = std::function<void(const LinkActivation&)>;
    using Id = int;

    Id add(Handler handler)
    {
        const Id id = m_next++;
        m_handlers.emplace(id, std::move(handler));
        if (m_waiting) {
            const LinkActivation link = *std::exchange(m_waiting, std::nullopt);
            m_handlers.at(id)(link);
        }
        return id;
    }
    void remove(Id id) { m_handlers.erase(id); }

    void activate(const QString& url)
    {
        const LinkActivation link = LinkActivation::fromUrl(url);
        if (m_handlers.empty()) {
            m_waiting = link;
            return;
        }
        // A handler may register or remove handlers: call a copy.
        const std::map<Id, Handler> handlers = m_handlers;
        for (const auto& [id, handler] : handlers)
            handler(link);
    }

private:
    std::map<Id, Handler> m_handlers;
    std::optional<LinkActivation> m_waiting;
    Id m_next = 1;
};

} // namespace vellomar
