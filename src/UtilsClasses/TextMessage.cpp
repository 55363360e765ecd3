/*
 * Hands a message to the platform as an sms address, falling back to the clipboard and a popup.
 */
#include "UtilsClasses/TextMessage.h"

#include "UtilsClasses/PopupBox.h"
#include "platform/UrlOpener.h"

#include <QCoreApplication>
#include <QUrl>

namespace vellomar {

QString smsAddress(const QString& body)
{
    // Encoding keeps characters such as & and # inside the body: "a & b" becomes "a%20%26%20b".
    return QStringLiteral("sms:?body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
}

bool sendTextMessage(UrlOpener& opener, Scene& scene, const QString& body)
{
    if (opener.openUrl(smsAddress(body)))
        return true;
    opener.setClipboardText(body);
    PopupBox::show(scene,
        QCoreApplication::translate("TextMessage",
            "No program here sends text messages, so the message is on the clipboard: paste it into one."));
    return false;
}

} // namespace vellomar
