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

/// The game search, the screen of its own scene: open games found for a typed text or near the
/// device, asked for again every 5 s while the search dialog shows; a picked game opens in the
/// information dialog. The search is a plain GET of its own, outside the request frame: no
/// warning, no retry.
class GameScrollList : public Component, public GameSearchList {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool searchByLocation MEMBER searchByLocation NOTIFY rowsChanged)
    Q_PROPERTY(QObject* info READ infoObject CONSTANT)
    Q_PROPERTY(QObject* sounds MEMBER sounds CONSTANT)
    WIDGET(Widget, pleaseWait)
    WIDGET(Dialog, loadingPanel)
    WIDGET(Dialog, noGamesFound)
    WIDGET(Dialog, searchGameModal)
    WIDGET(Dialog, gameInfoModal)
    /// The wait for a slow server of the picked game's requests.
    WIDGET(Dialog, connectionWarning)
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
    [[nodiscard]] GameInfoScript* info() const;
    [[nodiscard]] QObject* infoObject() const;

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
    /// A row's tap.
    Q_INVOKABLE void clickRow(int row);
    /// The search dialog's way out: back to the main screen.
    Q_INVOKABLE void closeSearchGamesPanel();

    Game selectedGame;
    /// The button sounds of the scene, for the view; set by the scene.
    QObject* sounds = nullptr;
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
};

/// How the main screen asks the game search to look, kept across the change to the search's
/// scene: near the device, or for a typed text.
class GameSearchMode : public Component, public GameSearchList {
    Q_OBJECT

public:
    using Component::Component;
    void setSearchByLocation(bool byLocation) override { searchByLocation = byLocation; }
    bool searchByLocation = false;
};

} // namespace vellomar
