/*
 * Opens the card-back designer page and sorts its navigations into game messages, web pages to
 * follow and addresses to refuse. A message travels as the query of an address with the game's own
 * scheme: it is split into key and text pairs, parsed into a UniEvent, kept as the last event and
 * then acted on. The page address is put together from the settings and the signed-in user when
 * the component starts.
 */
#include "lobby/CardManager.h"

#include "lobby/Log.h"
#include "session/Session.h"

#include <QUrlQuery>

#include <algorithm>
#include <array>

namespace vellomar {

namespace {
/// The schemes of web pages, which the designer's view may follow.
constexpr std::array kWebSchemes {"https", "http", "about", "data", "blob"};

// Leaves `into` untouched when the text is not a whole number, so the field keeps its default.
bool readInt(const QString& text, int& into)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok)
        into = value;
    return ok;
}
} // namespace

// One bad number rejects the whole message: "type=3&count=x" gives nothing, although the type was
// read. An absent key keeps its default of 0, and of a repeated key the last value wins.
std::optional<UniEvent> UniEvent::parse(const std::vector<std::pair<QString, QString>>& arguments)
{
    UniEvent event;
    for (const auto& [key, text] : arguments) {
        bool ok = true;
        if (key == QLatin1String("type")) {
            ok = readInt(text, event.type);
        } else if (key == QLatin1String("cardID")) {
            ok = readInt(text, event.cardID);
        } else if (key == QLatin1String("count")) {
            ok = readInt(text, event.count);
        } else if (key == QLatin1String("price")) {
            // The page writes its numbers the same way in every language: with a point.
            const double value = text.toDouble(&ok);
            if (ok)
                event.price = value;
        }
        if (!ok)
            return std::nullopt;
    }
    return event;
}

CardManager::CardManager(Scene& scene, Services services)
    : WebView(scene)
    , m_session(services.session)
    , m_services(std::move(services))
{
}

QUrl CardManager::designerAddress() const
{
    // Trailing slashes are cut because the path added below starts with its own.
    QString site = m_services.webSite.trimmed();
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    if (site.isEmpty())
        return {};
    // With nobody signed in the page gets the ID 0. Everything after the '#' is the address's
    // fragment, which a browser does not send with the request, so the page's script has to read
    // these values itself.
    const int userId = m_session.user ? m_session.user->id : 0;
    return QUrl(site + QStringLiteral("/create-card-backs/#/?type=1&session=") + m_services.accessValue
        + QStringLiteral("&ID=") + QString::number(userId));
}

void CardManager::onStart()
{
    // The address carries the access value: it is never logged.
    setPage(designerAddress(),
        tr("The card-back designer is a page of the game's web site, and no web site is set. Set one in the "
           "settings to design your own card backs."));
}

// Returns true even for a message that does not parse, so that the view does not try to open it;
// m_uniEvent then keeps the previous message.
bool CardManager::pageMessage(const QUrl& address)
{
    if (address.scheme() != QLatin1String(kMessageScheme))
        return false;
    std::vector<std::pair<QString, QString>> arguments;
    for (const auto& [key, text] : QUrlQuery(address).queryItems(QUrl::FullyDecoded))
        arguments.emplace_back(key, text);
    const std::optional<UniEvent> event = UniEvent::parse(arguments);
    if (!event) {
        qCDebug(lcLobby) << "A page message that does not read is ignored";
        return true;
    }
    m_uniEvent = *event;
    handleUniEvent();
    return true;
}

bool CardManager::followNavigation(const QUrl& address)
{
    // This must come before the scheme check, which would refuse the game's own scheme. A message
    // is acted on during this call, not merely recognised.
    if (pageMessage(address))
        return false;
    const QString scheme = address.scheme().toLower();
    if (std::any_of(kWebSchemes.begin(), kWebSchemes.end(),
            [&scheme](const char* web) { return scheme == QLatin1String(web); }))
        return true;
    qCWarning(lcLobby) << "The designer page tried to open an address of the scheme" << scheme << "- refused";
    return false;
}

void CardManager::handleUniEvent()
{
    qCDebug(lcLobby) << "Page message of type" << m_uniEvent.getType();
    // Other message types are kept in m_uniEvent but cause no action here.
    if (m_uniEvent.getType() != UniEvent::HideNavigationBar || !m_services.setFullScreen)
        return;
    // Leaving full-screen mode and entering it again hides the navigation bar that the page
    // brought up.
    m_services.setFullScreen(false);
    m_services.setFullScreen(true);
}

} // namespace vellomar
