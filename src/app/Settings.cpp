/*
 * Turns an INI file into a plain Settings value, with text trimmed but otherwise unchecked apart
 * from the server address losing its trailing slashes. The position stays text until fixedPosition
 * parses it, which happens afresh on each call, so a fixedLocation changed after loading takes
 * effect.
 */
#include "app/Settings.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace vellomar {

QString Settings::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/vellomar.ini");
}

std::optional<std::pair<float, float>> Settings::fixedPosition() const
{
    const QStringList parts = fixedLocation.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool latOk = false;
    bool lonOk = false;
    const double lat = parts[0].trimmed().toDouble(&latOk);
    const double lon = parts[1].trimmed().toDouble(&lonOk);
    // The limits themselves are accepted: 90 and -180 pass, 90.5 does not.
    if (!latOk || !lonOk || lat < -90 || lat > 90 || lon < -180 || lon > 180)
        return std::nullopt;
    return std::pair(static_cast<float>(lat), static_cast<float>(lon));
}

Settings Settings::load(const QString& path)
{
    const QSettings ini(path.isEmpty() ? defaultPath() : path, QSettings::IniFormat);
    // A missing key yields an empty string, the same as a blank value.
    auto text = [&](const char* key) { return ini.value(QLatin1String(key)).toString().trimmed(); };
    Settings s;
    s.serverUrl = text("server/url");
    // A loop, so "host//" becomes "host"; a lone "/" ends up empty and so counts as no address.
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
