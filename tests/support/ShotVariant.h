#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace vellomar::testing {

/// How scripts/screenshots varies the pictures that the window tests take, read from the
/// environment. With nothing set the tests run as they stand.
///
///     VELLOMAR_SHOT_WINDOW=450x1050   the window's size, in place of the one each test sets
///     VELLOMAR_SHOT_THEME=2           the theme of every screen (0 stone, 1 cartoon, 2 wood, 3 sci-fi)
///     VELLOMAR_SHOT_DIR=folder        where the pictures go
///
/// Pixel density needs nothing of its own: QT_SCALE_FACTOR=2 doubles it.
struct ShotVariant {
    std::optional<QSize> window;
    std::optional<int> theme;
    QString folder;

    static ShotVariant fromEnvironment()
    {
        ShotVariant variant;
        const QString size = qEnvironmentVariable("VELLOMAR_SHOT_WINDOW");
        const qsizetype x = size.indexOf(QLatin1Char('x'));
        if (x > 0) {
            bool wide = false;
            bool high = false;
            const QSize parsed(size.left(x).toInt(&wide), size.mid(x + 1).toInt(&high));
            if (wide && high && !parsed.isEmpty())
                variant.window = parsed;
        }
        bool number = false;
        const int theme = qEnvironmentVariableIntValue("VELLOMAR_SHOT_THEME", &number);
        if (number && theme >= 0 && theme <= 3)
            variant.theme = theme;
        variant.folder = qEnvironmentVariable("VELLOMAR_SHOT_DIR");
        return variant;
    }
};

} // namespace vellomar::testing
