#pragma once

#include "lobby/WebView.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vellomar {

struct Session;

/// One message of the card-back designer's page.
struct UniEvent {
    /// What the page asks of the game.
    enum Type : int { HideNavigationBar = 3 };

    int type = 0;
    int cardID = 0;
    int count = 0;
    double price = 0;

    void setType(int value) { type = value; }
    [[nodiscard]] int getType() const { return type; }
    void setCardID(int value) { cardID = value; }
    [[nodiscard]] int getCardID() const { return cardID; }
    void setCount(int value) { count = value; }
    [[nodiscard]] int getCount() const { return count; }
    void setPrice(double value) { price = value; }
    [[nodiscard]] double getPrice() const { return price; }

    /// The message of the page's key and text pairs; none when a known key's text does not read
    /// as its number. Unknown keys are skipped.
    static std::optional<UniEvent> parse(const std::vector<std::pair<QString, QString>>& arguments);
};

/// The card-back designer: the product web site's designer page for the signed-in user, with
/// the page's messages. The page saves the backs on the game server; the main screen's custom
/// card-back loader brings them into the pickers.
class CardManager : public WebView {
    Q_OBJECT

public:
    /// The scheme of the addresses by which the page sends its messages: the view hands such an
    /// address to `pageMessage` instead of opening it.
    static constexpr const char* kMessageScheme = "vellomar";

    struct Services {
        Session& session;
        /// The product's web site and the designer's access value, from the settings.
        QString webSite;
        QString accessValue;
        /// Leaves full-screen mode (false) or enters it (true); empty where the game never runs
        /// full screen, as on a desktop.
        std::function<void(bool)> setFullScreen;
    };
    CardManager(Scene& scene, Services services);

    /// The designer page's address for the signed-in user; empty without a web site.
    [[nodiscard]] QUrl designerAddress() const;

    /// A navigation of the page. Returns true when it is a message for the game, which the view
    /// then does not follow.
    Q_INVOKABLE bool pageMessage(const QUrl& address);
    /// Whether the view follows a navigation of the page or of any frame in it: web pages only.
    /// A message for the game is read and not followed; every other scheme is refused, since
    /// the browser would hand it to a program of the desktop, unasked by the player.
    Q_INVOKABLE bool followNavigation(const QUrl& address);
    void handleUniEvent();

    /// The last message received.
    [[nodiscard]] const UniEvent& uniEvent() const { return m_uniEvent; }

protected:
    void onStart() override;

private:
    Session& m_session;
    Services m_services;
    UniEvent m_uniEvent;
};

} // namespace vellomar
