#include "lobby/WebLinks.h"

#include "lobby/Log.h"

namespace vellomar {

WebLinks::WebLinks(Scene& scene, WebAddresses addresses)
    : Component(scene)
    , m_addresses(std::move(addresses))
{
}

QString WebLinks::join(const QString& host, const QString& path)
{
    if (host.isEmpty())
        return {};
    QString base = host;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + path;
}

void WebLinks::open(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty() || !url.isValid()) {
        if (m_screen.notice)
            m_screen.notice(tr("This page has no address set."));
        return;
    }
    if (m_screen.openInBrowser)
        m_screen.openInBrowser(url);
}

QString WebLinks::helpGuideUrl() const
{
    return join(m_addresses.documentHost, QStringLiteral("/assets/vlGuide3-15-2019.pdf"));
}

void WebLinks::gotoHelpGuide()
{
    open(helpGuideUrl());
}

void WebLinks::showPrivacyPolicyPage()
{
    open(join(m_addresses.documentHost, QStringLiteral("/assets/PrivacyPolicy.pdf")));
}

void WebLinks::showTermsOfUsePage()
{
    if (m_screen.acceptTerms)
        m_screen.acceptTerms();
    open(join(m_addresses.documentHost, QStringLiteral("/assets/termsOfUse.pdf")));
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
