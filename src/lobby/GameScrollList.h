#pragma once

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "lobby/PanelHooks.h"
#include "platform/Location.h"

#include <QPointer>
#include <QVariantList>

#include <functional>

namespace vellomar {

class GameInfoScript;
class HttpClient;

/// The game search: open games found for a typed text or near the device, asked for again every
/// 5 s while the search dialog shows; a picked game opens in the information dialog. The search
/// is a plain GET of its own, outside the request frame: no warning, no retry.
class GameScrollList : public Component, public GameSearchList {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool searchByLocation MEMBER searchByLocation NOTIFY rowsChanged)
    WIDGET(Widget, pleaseWait)
    WIDGET(Dialog, loadingPanel)
    WIDGET(Dialog, noGamesFound)
    WIDGET(Dialog, searchGameModal)
    WIDGET(Dialog, gameInfoModal)
    WIDGET(Label, infoTitle)
    WIDGET(Label, creator)
    WIDGET(Label, cardCount)
    WIDGET(Label, playerCount)
    WIDGET(InputField, searchedText)

public:
    static constexpr Seconds kRefreshPeriod {5};
    using Location = std::function<LocationService::Fix()>;

    /// `gameURL` is the game server's base address followed by "/game/".
    GameScrollList(Scene& scene, HttpClient& http, std::string gameURL, GameInfoScript& info, Location location);

    [[nodiscard]] QVariantList rows() const;
    [[nodiscard]] const std::vector<Game>& gameList() const { return m_gameList; }
    [[nodiscard]] GameInfoScript* info() const { return m_info; }

    /// The search address for the current mode and text.
    [[nodiscard]] std::string searchAddress() const;
    void getGames();
    bool runWhenDone(const std::string& data, bool success);
    void refreshDisplay();
    void clickGame(const Game& g);
    void setGameInfo(const Game& g);
    void setSearchByLocation(bool byLocation) override
    {
        searchByLocation = byLocation;
        emit rowsChanged();
    }
    /// The dialog whose showing drives the search: the main screen's, when it gives one.
    void useSearchModal(Dialog& dialog);
    [[nodiscard]] Dialog& modal() { return searchModal ? *searchModal : m_searchGameModal; }
    /// The wait that the search's first answer ends: the main screen's, which its search entry
    /// opens, when it gives one.
    void useLoadingPanel(Dialog& dialog) { loadingModal = &dialog; }
    [[nodiscard]] Dialog& loading() { return loadingModal ? *loadingModal : m_loadingPanel; }
    /// A row's tap.
    Q_INVOKABLE void clickRow(int row);

    Game selectedGame;
    bool searchByLocation = false;
    double refreshTime = 0;

signals:
    void rowsChanged();

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    /// One GET; `runWhenDone` gets the answer and true, or the failure's text and false.
    static Task runGet(HttpClient& http, std::string path, std::function<bool(const std::string&, bool)> runWhenDone);

    HttpClient& m_http;
    std::string m_gameURL;
    QPointer<GameInfoScript> m_info;
    Location m_location;
    std::vector<Game> m_gameList;
    std::vector<Game> m_rows; ///< the joinable games that have a row
    QPointer<Dialog> searchModal;
    QPointer<Dialog> loadingModal;
};

} // namespace vellomar
