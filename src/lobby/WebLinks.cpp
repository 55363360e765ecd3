/*
 * Resolves each link to an address and opens it in the browser or the in-game view, or shows a
 * document from the game's own resources when no document host is set. The methods open,
 * showWebView and showDocument do the work, and each reports failure with the same notice. The
 * screen's callbacks are tested before they are called, so links may be used before setScreen.
 */
#include "lobby/WebLinks.h"

#include "lobby/Log.h"

#include <QFile>

namespace vellomar {

WebLinks::WebLinks(Scene& scene, WebAddresses addresses)
    : Component(scene)
    , m_addresses(std::move(addresses))
{
    // Over the dialog whose link opened it: the name entry's terms, the menu's documents.
    m_documentPanel.raise(kDocumentOrder);
}

QString WebLinks::join(const QString& host, const QString& path)
{
    // An empty result, not a bare path, so that open and showWebView recognise the address as
    // unset.
    if (host.isEmpty())
        return {};
    QString base = host;
    // Trailing slashes go because the path brings its own: "host//" and "/a.pdf" give
    // "host/a.pdf".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + path;
}

void WebLinks::open(const QString& address)
{
    // Strict parsing refuses a malformed address, where the default tolerant mode would try to
    // repair it.
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty() || !url.isValid()) {
        if (m_screen.notice)
            m_screen.notice(tr("This page has no address set."));
        return;
    }
    if (m_screen.openInBrowser)
        m_screen.openInBrowser(url);
}

namespace {
QString helpGuidePath()
{
    return QStringLiteral("/assets/vlGuide3-15-2019.pdf");
}
QString helpGuideResource()
{
    return QStringLiteral(":/documents/help-guide.md");
}
} // namespace

void WebLinks::openDocument(const QString& path, const QString& title, const QString& resource)
{
    if (!m_addresses.documentHost.isEmpty()) {
        open(join(m_addresses.documentHost, path));
        return;
    }
    showDocument(title, resource);
}

void WebLinks::showDocument(const QString& title, const QString& resource)
{
    QFile file(resource);
    // Tested before anything is changed, so a failure leaves the previous document and title in
    // place.
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcLobby) << "The game's own document is missing:" << resource;
        if (m_screen.notice)
            m_screen.notice(tr("This page has no address set."));
        return;
    }
    m_documentText = QString::fromUtf8(file.readAll());
    m_documentTitle.setText(title);
    // Announced before the panel shows, so that bindings already hold the new text.
    emit documentChanged();
    m_documentPanel.show();
}

void WebLinks::closeDocument()
{
    m_documentPanel.close();
}

void WebLinks::gotoHelpGuide()
{
    openDocument(helpGuidePath(), tr("How to play"), helpGuideResource());
}

void WebLinks::readHelpGuide()
{
    // Unlike gotoHelpGuide, this stays in the game even when a host is set.
    if (m_addresses.documentHost.isEmpty())
        showDocument(tr("How to play"), helpGuideResource());
    else
        showWebView(join(m_addresses.documentHost, helpGuidePath()));
}

void WebLinks::showPrivacyPolicyPage()
{
    openDocument(QStringLiteral("/assets/PrivacyPolicy.pdf"), tr("Privacy Policy"),
        QStringLiteral(":/documents/privacy-policy.md"));
}

void WebLinks::showTermsOfUsePage()
{
    if (m_screen.acceptTerms)
        m_screen.acceptTerms();
    openDocument(
        QStringLiteral("/assets/termsOfUse.pdf"), tr("Terms of Use"), QStringLiteral(":/documents/terms-of-use.md"));
}

void WebLinks::showMainPage()
{
    open(m_addresses.webSite);
}

void WebLinks::showCustomizeHelpVideo()
{
    open(m_addresses.helpVideo);
}

void WebLinks::sponsorButtonClick()
{
    open(m_addresses.placeholder);
}

void WebLinks::customizeButtonClick()
{
    open(m_addresses.placeholder);
}

void WebLinks::openStorePage()
{
    // Both settings are tested here because join notices only a missing host; without the
    // identifier the address would end in "id=". The empty address makes open give the notice.
    if (m_addresses.storePage.isEmpty() || m_addresses.applicationId.isEmpty()) {
        open({});
        return;
    }
    open(join(m_addresses.storePage, QStringLiteral("/store/apps/details?id=") + m_addresses.applicationId));
}

void WebLinks::showWebView(const QString& url)
{
    const QUrl page(url, QUrl::StrictMode);
    if (url.isEmpty() || !page.isValid()) {
        if (m_screen.notice)
            m_screen.notice(tr("This page has no address set."));
        return;
    }
    m_webViewUrl = page;
    emit webViewUrlChanged();
    m_webView.show();
}

void WebLinks::closeWebView()
{
    m_webView.close();
}

} // namespace vellomar
