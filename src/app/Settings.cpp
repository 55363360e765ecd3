#include "app/Settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace vellomar {

QString Settings::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/vellomar.ini");
}

Settings Settings::load(const QString& path)
{
    const QSettings ini(path.isEmpty() ? defaultPath() : path, QSettings::IniFormat);
    auto text = [&](const char* key) { return ini.value(QLatin1String(key)).toString().trimmed(); };
    Settings s;
    s.serverUrl = text("server/url");
    while (s.serverUrl.endsWith(QLatin1Char('/')))
        s.serverUrl.chop(1);
    s.caFile = text("server/ca_file");
    s.serverProgram = text("server/program");
    s.dataDir = text("data/dir");
    s.webSite = text("links/web_site");
    s.documentHost = text("links/document_host");
    s.helpVideo = text("links/help_video");
    s.storePage = text("links/store_page");
    s.placeholderPage = text("links/placeholder");
    s.designerAccessValue = text("designer/access_value");
    s.accessPassword = text("main/access_password");
    s.contactsFile = text("device/contacts");
    s.fixedLocation = text("device/location");
    return s;
}

} // namespace vellomar
