#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QUrl>

namespace vellomar {

/// The web pages that the main screen links to. Hosts and addresses are settings; a link whose
/// address is not set says so instead of opening anything.
struct WebAddresses {
    QString documentHost; ///< the help guide, privacy policy and terms of use lie under it
    QString webSite;
    QString helpVideo;
    QString placeholder; ///< the page behind the sponsor and customise buttons
    QString storePage;
    QString applicationId;
};

/// The main screen's links: pages open in the system browser; `showWebView` shows one inside
/// the game, in a view that is made on first use and kept for the next page. With no document
/// host set, the help guide, privacy policy and terms of use that the game carries show in a
/// dialog of their own.
class WebLinks : public Component {
    Q_OBJECT
    WIDGET(Dialog, webView)
    WIDGET(Dialog, documentPanel)
    WIDGET(Label, documentTitle)
    Q_PROPERTY(QUrl webViewUrl READ webViewUrl NOTIFY webViewUrlChanged)
    /// The carried document shown, as Markdown.
    Q_PROPERTY(QString documentText READ documentText NOTIFY documentChanged)

public:
    static constexpr Seconds kTransition {0.4};
    /// The carried documents stand over the dialogs that link to them.
    static constexpr int kDocumentOrder = 60;

    struct Screen {
        std::function<void(const QUrl&)> openInBrowser;
        /// A short notice, for a link with no address set.
        std::function<void(const QString&)> notice;
        /// The name entry's terms toggle, which reading the terms ticks.
        std::function<void()> acceptTerms;
    };

    WebLinks(Scene& scene, WebAddresses addresses);
    void setScreen(Screen screen) { m_screen = std::move(screen); }

    Q_INVOKABLE void gotoHelpGuide();
    /// The help guide inside the game: the document host's in the view, or the carried one.
    Q_INVOKABLE void readHelpGuide();
    Q_INVOKABLE void showPrivacyPolicyPage();
    Q_INVOKABLE void showTermsOfUsePage();
    Q_INVOKABLE void showMainPage();
    Q_INVOKABLE void showCustomizeHelpVideo();
    Q_INVOKABLE void sponsorButtonClick();
    Q_INVOKABLE void customizeButtonClick();
    /// The store page of the game, for a rating.
    void openStorePage();
    Q_INVOKABLE void showWebView(const QString& url);
    /// The view's done button: the view hides and stays for the next page.
    Q_INVOKABLE void closeWebView();

    /// The carried document's close button (and Escape).
    Q_INVOKABLE void closeDocument();

    [[nodiscard]] QUrl webViewUrl() const { return m_webViewUrl; }
    [[nodiscard]] const QString& documentText() const { return m_documentText; }
    /// The address a link opens; empty when what it needs is not set.
    [[nodiscard]] static QString join(const QString& host, const QString& path);

signals:
    void webViewUrlChanged();
    void documentChanged();

private:
    void open(const QString& address);
    /// The document under `path` of the document host, or the carried one with `title` read
    /// from `resource` when no host is set.
    void openDocument(const QString& path, const QString& title, const QString& resource);
    /// The carried document read from `resource`, under `title`.
    void showDocument(const QString& title, const QString& resource);

    WebAddresses m_addresses;
    Screen m_screen;
    QUrl m_webViewUrl;
    QString m_documentText;
};

} // namespace vellomar
