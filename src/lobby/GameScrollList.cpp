/*
 * Searches the game server for open games and lets the player pick one. While the search dialog
 * shows, onUpdate counts down and calls getGames, which sends the address from searchAddress
 * through runGet; the answer comes back to runWhenDone. A readable answer replaces m_gameList, and
 * refreshDisplay derives m_rows from it, the list that the view reads and that clickRow indexes. A
 * picked game is handed to the information panel's script, and this screen's own dialog and labels
 * show it. A failed search leaves the earlier rows in place.
 */
#include "lobby/GameScrollList.h"

#include "DataStructs/Json.h"
#include "DataStructs/TextLimits.h"
#include "UtilsClasses/SceneNames.h"
#include "UtilsClasses/Utils.h"
#include "lobby/GameInfoScript.h"
#include "lobby/Log.h"
#include "platform/Http.h"

#include <QUrl>
#include <QVariantMap>

#include <array>
#include <charconv>

namespace vellomar {

namespace {
/// A coordinate in its shortest decimal form, with a point, whatever the locale.
std::string shortest(float value)
{
    // The shortest form of a float that reads back to the same value fits easily in 32 characters:
    // 51.5 becomes "51.5". to_chars writes no terminating zero, so the string is built from the
    // two pointers.
    std::array<char, 32> buffer {};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), written.ptr};
}
} // namespace

// The panel script is held through a QPointer and not owned, so it may be destroyed before this
// screen; the uses after construction allow for null.
GameScrollList::GameScrollList(
    Scene& scene, HttpClient& http, std::string gameURL, GameInfoScript& info, Location location)
    : Component(scene)
    , m_http(http)
    , m_gameURL(std::move(gameURL))
    , m_info(&info)
    , m_location(std::move(location))
{
    m_searchedText.setPlaceholder(tr("Game name"));
    m_searchedText.setCharacterLimit(static_cast<int>(kTextLimits.gameName));
    // The panel script gets pointers to this screen's dialogs, so that it can reach them when a
    // join from the search fails.
    m_info->gameInfoPanel = &m_gameInfoModal;
    m_info->gameListPanel = &m_searchGameModal;
    // The theme restyles these by their tags, as it does the main screen's.
    m_searchGameModal.setTag(QStringLiteral("PopupPanel"));
    m_gameInfoModal.setTag(QStringLiteral("PopupPanel"));
    m_connectionWarning.setTag(QStringLiteral("ModalPanel"));
}

GameInfoScript* GameScrollList::info() const
{
    return m_info.data();
}

QObject* GameScrollList::infoObject() const
{
    return m_info.data();
}

void GameScrollList::onEnable()
{
    m_noGamesFound.close();
}

void GameScrollList::onUpdate()
{
    // The countdown stands still while the dialog is hidden. refreshTime begins at 0, so the first
    // visible frame with time passed takes it below 0 and searches at once; after that it restarts
    // from 5 s.
    if (!m_searchGameModal.isVisible())
        return;
    refreshTime -= deltaTime().count();
    if (refreshTime < 0) {
        refreshTime = kRefreshPeriod.count();
        getGames();
    }
}

std::string GameScrollList::searchAddress() const
{
    // Latitude goes out as y and longitude as x, as in "nearby?y=51.5&x=-0.25". Without a location
    // source a default Fix is sent.
    if (searchByLocation) {
        const LocationService::Fix fix = m_location ? m_location() : LocationService::Fix {};
        qCDebug(lcLobby) << "Search by location";
        qCDebug(lcLobby) << "Latitude:" << fix.latitude;
        qCDebug(lcLobby) << "Longitude:" << fix.longitude;
        return m_gameURL + "nearby?y=" + shortest(fix.latitude) + "&x=" + shortest(fix.longitude);
    }
    qCDebug(lcLobby) << "Text search";
    // Percent encoding keeps the typed text inside the one query value: "red & blue" becomes
    // "red%20%26%20blue", where a bare & would start another parameter.
    return m_gameURL + "search?search=" + QUrl::toPercentEncoding(m_searchedText.text()).toStdString();
}

void GameScrollList::getGames()
{
    qCDebug(lcLobby) << "Get games";
    run(runGet(
        m_http, searchAddress(), [this](const std::string& data, bool success) { return runWhenDone(data, success); }));
}

// The path and the callback are taken by value because the coroutine outlives the caller's
// temporaries across the wait. The client is only referenced and must outlive the request.
Task GameScrollList::runGet(
    HttpClient& http, std::string path, std::function<bool(const std::string&, bool)> runWhenDone)
{
    HttpRequest request;
    request.url = std::move(path);
    const HttpReply reply = co_await http.send(std::move(request));
    // A request ends in one of three ways: no answer gives the transport's error text, an HTTP
    // error gives its body, or a text such as "HTTP 503" when the body is empty, and the rest
    // gives the body with true. The callback runs exactly once in each.
    if (!reply.answered()) {
        runWhenDone(reply.errorText, false);
        co_return;
    }
    if (reply.httpError()) {
        runWhenDone(reply.body.empty() ? "HTTP " + std::to_string(reply.status) : reply.body, false);
        co_return;
    }
    qCDebug(lcLobby) << QString::fromStdString(reply.body);
    runWhenDone(reply.body, true);
}

bool GameScrollList::runWhenDone(const std::string& data, bool success)
{
    if (success) {
        qCDebug(lcLobby) << "Get data:" << QString::fromStdString(data);
        // The server answers with a bare array, which is wrapped to parse as a record: [] becomes
        // {"GamesFound":[]}. An answer that does not parse leaves m_gameList and the rows
        // untouched.
        if (const auto found = tryFromJson<GameListData>("{\"GamesFound\":" + data + "}")) {
            m_gameList = found->GamesFound;
            refreshDisplay();
        } else {
            qCWarning(lcLobby) << "Get games error occurred: the answer is not a list of games";
            m_loadingPanel.close();
        }
    } else {
        qCWarning(lcLobby) << "Get games error occurred" << QString::fromStdString(data);
        // The rows stay as they were; the wait is over.
        m_loadingPanel.close();
    }
    m_pleaseWait.setVisible(false);
    return true;
}

void GameScrollList::refreshDisplay()
{
    qCDebug(lcLobby) << "Refresh display";
    m_rows.clear();
    qCDebug(lcLobby) << "Game list count:" << m_gameList.size();
    // Only games with a free place get a row: 3 of 4 players is listed, 4 of 4 is not. m_gameList
    // still holds the full ones, so its indexes do not match the rows.
    for (const Game& g : m_gameList)
        if (g.players_in < g.player_count)
            m_rows.push_back(g);
    if (m_rows.empty()) {
        m_loadingPanel.close();
        m_noGamesFound.show();
    } else {
        m_noGamesFound.close();
        m_loadingPanel.close();
    }
    emit rowsChanged();
}

QVariantList GameScrollList::rows() const
{
    // The order is that of m_rows, because the view hands a row's index back to clickRow.
    QVariantList rows;
    for (const Game& g : m_rows)
        rows.push_back(QVariantMap {{QStringLiteral("name"), QString::fromStdString(g.name)},
            {QStringLiteral("creator"), QString::fromStdString(g.creator_name)},
            {QStringLiteral("cards"), g.card_count},
            {QStringLiteral("players"), tr("%1 / %2").arg(g.players_in).arg(g.player_count)}});
    return rows;
}

void GameScrollList::clickRow(int row)
{
    if (row >= 0 && std::size_t(row) < m_rows.size())
        clickGame(m_rows[std::size_t(row)]);
}

// The reference may point into m_rows, so nothing called from here may refill the rows before
// setGameInfo has read the game.
void GameScrollList::clickGame(const Game& g)
{
    qCDebug(lcLobby) << "Got to click game";
    selectedGame = g;
    // Closing this dialog also stops the periodic search, since onUpdate works only while it is
    // visible.
    m_searchGameModal.close();
    if (m_info) {
        m_info->selectedGame = g;
        m_info->displayGameInfo(g);
    }
    m_gameInfoModal.show();
    setGameInfo(g);
}

void GameScrollList::closeSearchGamesPanel()
{
    m_searchGameModal.close();
    m_loadingPanel.close();
    Utils::goToScene(*this, QString(SceneNames::StartScreen));
}

void GameScrollList::setGameInfo(const Game& g)
{
    m_infoTitle.setText(QString::fromStdString(g.name));
    m_creator.setText(tr("Creator: ") + QString::fromStdString(g.creator_name));
    m_cardCount.setText(tr("%1 Cards").arg(g.card_count));
    m_playerCount.setText(tr("%1 / %2 Players").arg(g.players_in).arg(g.player_count));
}

} // namespace vellomar
