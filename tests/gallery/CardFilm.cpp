// Writes pictures of the cards to look at: the deck, the 33 backs, and a film strip of every
// flip style and every match animation as the real 3D view draws them, stepped in virtual time.
// It needs a display with OpenGL (Xvfb and software rendering serve); off-screen draws no 3D.
//
//     card_film <folder>

#include "presentation/art/CardArtLibrary.h"
#include "presentation/art/CardBackArt.h"
#include "presentation/art/CardFaceArt.h"
#include "presentation/cards/CardStage.h"
#include "presentation/cards/CardStyles.h"
#include "presentation/cards/CardTemplate.h"
#include "presentation/cards/CloseCard.h"
#include "presentation/cards/FlipScript.h"
#include "presentation/cards/OpenCard.h"
#include "support/DealtTable.h"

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

using namespace vellomar;

namespace {

const QSize kShot(270, 480);

/// A small table of six cards whose first card plays each style.
class Film {
public:
    explicit Film(QQuickView& view)
        : m_view(view)
    {
    }

    CardStage& stage() { return m_table.stage(); }

    /// Lays a fresh table: every card face down, numbered, the first one to be played.
    void lay()
    {
        static constexpr const char* kFaces[] = {"h12", "s1", "d7", "c13", "h10", "s11"};
        m_table.lay([](int i) {
            const int column = i % 2, row = i / 2;
            return testing::DealtTable::Look {.place {float(column) * 4.2F - 2.1F, 6.0F - float(row) * 6.0F, 0},
                .value = QString::fromLatin1(kFaces[i]),
                .back = CardArtLibrary::backKey(-18),
                .picture = CardArtLibrary::demoKey(i * 3)};
        });
    }

    void step(double seconds) { m_table.step(seconds); }

    QImage shot(const QString& caption)
    {
        m_view.rootObject()->setProperty("caption", caption);
        QCoreApplication::processEvents();
        return m_view.grabWindow();
    }

    /// `count` pictures over `total` seconds, side by side.
    QImage strip(const QString& title, double total, int count)
    {
        QImage strip(kShot.width() * count, kShot.height(), QImage::Format_RGB32);
        QPainter painter(&strip);
        double at = 0;
        for (int i = 0; i < count; ++i) {
            const double next = total * (i + 0.5) / count;
            step(next - at);
            at = next;
            const QImage frame = shot(QStringLiteral("%1  %2 s").arg(title).arg(next, 0, 'f', 2));
            painter.drawImage(QRect(QPoint(i * kShot.width(), 0), kShot), frame);
        }
        return strip;
    }

    CardObject& first() { return m_table.card(0); }

private:
    QQuickView& m_view;
    testing::DealtTable m_table {6, -52};
};

QImage sheet(const std::vector<QImage>& cards, int columns)
{
    const QSize cell(290, 410);
    const int rows = int((cards.size() + std::size_t(columns) - 1) / std::size_t(columns));
    QImage sheet(columns * cell.width() + 10, rows * cell.height() + 10, QImage::Format_RGB32);
    sheet.fill(QColor(0x2e, 0x4a, 0x36));
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < cards.size(); ++i)
        painter.drawImage(10 + int(i % std::size_t(columns)) * cell.width(),
            10 + int(i / std::size_t(columns)) * cell.height(), cards[i]);
    return sheet;
}

QString fileName(const QString& kind, int number, const QString& name)
{
    QString plain = name.toLower();
    plain.remove(QLatin1Char('\''));
    plain.replace(QLatin1Char(' '), QLatin1Char('-'));
    return QStringLiteral("%1-%2-%3.png").arg(kind).arg(number, 2, 10, QLatin1Char('0')).arg(plain);
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: card_film <folder>\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;

    const QSize card(280, 400);
    std::vector<QImage> faces;
    for (const Suit suit : {Suit::HEART, Suit::CLUB, Suit::DIAMOND, Suit::SPADE})
        for (int value = 1; value <= 14; ++value)
            faces.push_back(paintCardFace({suit, value}, card));
    sheet(faces, 14).save(folder.filePath(QStringLiteral("cards-deck.png")));
    std::vector<QImage> backs;
    for (const int id : builtInBackIds())
        backs.push_back(paintCardBack(id, card));
    sheet(backs, 11).save(folder.filePath(QStringLiteral("cards-backs.png")));

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    Film film(view);
    view.rootContext()->setContextProperty(QStringLiteral("filmStage"), &film.stage());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/gallery/CardFilm.qml")));
    if (view.status() != QQuickView::Ready)
        return 1;
    view.resize(540, 960);
    view.show();

    film.lay();
    film.first().open->startRotate();
    film.step(2.5);
    film.shot(QStringLiteral("The table")).save(folder.filePath(QStringLiteral("cards-table.png")));

    for (int style = 1; style <= 8; ++style) {
        film.lay();
        film.first().flip->setAnimation(style);
        film.first().open->startRotate();
        // A frame every quarter second: a quick turn falls in at least one of them.
        film.strip(flipStyleName(style), 4.0, 16)
            .save(folder.filePath(fileName(QStringLiteral("flip"), style, flipStyleName(style))));
    }
    for (int anim = 0; anim <= 12; ++anim) {
        film.lay();
        film.first().flip->setAnimation(1);
        film.first().open->startRotate();
        film.step(5.0);
        film.first().close->runRemoveAnim(anim);
        film.strip(matchAnimationName(anim), 3.0, 12)
            .save(folder.filePath(fileName(QStringLiteral("match"), anim, matchAnimationName(anim))));
    }
    view.setSource({}); // before the stage it shows goes
    std::printf("Card pictures in %s\n", qPrintable(folder.absolutePath()));
    return 0;
}
