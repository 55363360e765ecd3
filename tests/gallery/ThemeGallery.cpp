// Draws a screen of the widget kit in each of the four themes and writes the pictures, one a
// theme and a strip of all four, into the folder given: for looking at the themes side by side.
//
//     theme_gallery <folder>

#include "presentation/ArtProvider.h"
#include "presentation/theme/Themes.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Vellomar_PresentationPlugin)

int main(int argc, char* argv[])
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: theme_gallery <folder>\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;

    vellomar::ThemeLook look;
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.engine()->addImageProvider(QStringLiteral("art"), new vellomar::ArtProvider);
    // The kit's Theme singleton reads the look it is handed, as the window does.
    view.rootContext()->setContextProperty(QStringLiteral("galleryLook"), &look);
    view.setSource(QUrl(QStringLiteral("qrc:/gallery/ThemeGallery.qml")));
    if (view.status() != QQuickView::Ready)
        return 1;
    view.resize(540, 960);
    view.show();

    QList<QImage> shots;
    for (int number = 0; number < 4; ++number) {
        const vellomar::Theme shown = vellomar::themeByNumber(number);
        look.setCurrent(shown);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QImage shot = view.grabWindow();
        shot.save(folder.filePath(QStringLiteral("theme-%1.png").arg(shown.name)));
        shots.push_back(shot);
    }
    QImage strip(4 * 540 + 3 * 12, 960, QImage::Format_RGB32);
    strip.fill(QColor(0x10, 0x12, 0x16));
    QPainter painter(&strip);
    for (int i = 0; i < shots.size(); ++i)
        painter.drawImage(i * (540 + 12), 0, shots[i]);
    painter.end();
    return strip.save(folder.filePath(QStringLiteral("themes.png"))) ? 0 : 1;
}
