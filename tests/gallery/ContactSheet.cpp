// Lays the pictures of several folders out as one contact sheet: a heading for each folder and
// its pictures as labelled thumbnails, in rows, all of one height whatever their shape. For
// looking at every screen at once (scripts/screenshots).
//
//     contact_sheet <sheet.png> <heading>=<folder> [<heading>=<folder> ...]

#include <QCollator>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

/// The sheet's measures, in pixels.
struct Layout {
    int width = 3000;
    int margin = 32;
    int gap = 20;
    int thumbHeight = 360;
    int labelHeight = 26;
    int headingHeight = 64;
    int labelSize = 15;
    int headingSize = 30;
};
constexpr Layout kLayout;

const QColor kGround(0x15, 0x18, 0x1d);
const QColor kLabel(0xd8, 0xdc, 0xe2);
const QColor kHeading(0xe6, 0xb4, 0x50);
const QColor kFrame(0x3a, 0x41, 0x4b);

struct Thumb {
    QString label;
    QImage image;
};

struct Section {
    QString heading;
    std::vector<Thumb> thumbs;
};

/// The folder's pictures in name order, each cut to the thumbnail height as it is read.
Section readSection(const QString& heading, const QString& path)
{
    Section section {heading, {}};
    QDir folder(path);
    QStringList names = folder.entryList({QStringLiteral("*.png")}, QDir::Files);
    QCollator collator;
    // Numbers inside names sort by value, so shot-2 comes before shot-10.
    collator.setNumericMode(true);
    std::sort(names.begin(), names.end(), collator);
    for (const QString& name : names) {
        QImageReader reader(folder.filePath(name));
        // Asked for before decoding, since the scaled size must be set before read(). A file whose
        // size cannot be told is passed over without a message, unlike one that fails to decode.
        const QSize size = reader.size();
        if (size.isEmpty())
            continue;
        // One height for all, unless a long strip would not fit the sheet's width.
        const QSize fit(kLayout.width - 2 * kLayout.margin, kLayout.thumbHeight);
        // The picture grows or shrinks to fit 2936 x 360: 540 x 960 becomes 202 x 360, while a
        // strip of 4320 x 480 would be 3240 wide at full height and so becomes 2936 x 326.
        reader.setScaledSize(size.scaled(fit, Qt::KeepAspectRatio));
        QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(
                stderr, "contact_sheet: %s: %s\n", qPrintable(folder.filePath(name)), qPrintable(reader.errorString()));
            continue;
        }
        QString label = name;
        label.chop(4);
        section.thumbs.push_back({label, std::move(image)});
    }
    return section;
}

/// Where each thumbnail of a section goes, row by row; returns the height the section takes.
int placeThumbs(const Section& section, int top, std::vector<QPoint>* places)
{
    const int rowHeight = kLayout.thumbHeight + kLayout.labelHeight + kLayout.gap;
    int x = kLayout.margin;
    int y = top + kLayout.headingHeight;
    for (const Thumb& thumb : section.thumbs) {
        const int width = thumb.image.width();
        // A picture that would cross the right margin starts a new row, except at the row's start,
        // where wrapping would only leave an empty row. Pictures 202 wide advance by 222, so 13
        // fit: the 14th would end at 3120, past 2968.
        if (x > kLayout.margin && x + width > kLayout.width - kLayout.margin) {
            x = kLayout.margin;
            y += rowHeight;
        }
        // Without a list the call only measures. Measuring and drawing share this one walk, so the
        // sheet's height and the places agree.
        if (places)
            places->emplace_back(x, y);
        x += width + kLayout.gap;
    }
    // Here y is the top of the last row, whose own height is still to be added: two rows take 64 +
    // 2 x 406 = 876. An empty section takes its heading alone.
    return y + (section.thumbs.empty() ? 0 : rowHeight) - top;
}

void drawSection(QPainter& painter, const Section& section, int top)
{
    QFont heading(QStringLiteral("Inter"));
    heading.setPixelSize(kLayout.headingSize);
    heading.setBold(true);
    painter.setFont(heading);
    painter.setPen(kHeading);
    const QString title = QStringLiteral("%1  (%2)").arg(section.heading).arg(section.thumbs.size());
    painter.drawText(QRect(kLayout.margin, top, kLayout.width - 2 * kLayout.margin, kLayout.headingHeight),
        Qt::AlignLeft | Qt::AlignVCenter, title);

    std::vector<QPoint> places;
    placeThumbs(section, top, &places);
    QFont label(QStringLiteral("Inter"));
    label.setPixelSize(kLayout.labelSize);
    const QFontMetrics metrics(label);
    painter.setFont(label);
    for (std::size_t i = 0; i < section.thumbs.size(); ++i) {
        const Thumb& thumb = section.thumbs[i];
        const QRect frame(places[i], thumb.image.size());
        painter.drawImage(frame.topLeft(), thumb.image);
        painter.setPen(kFrame);
        // A one-pixel outline from drawRect reaches one pixel past the rectangle's width and
        // height, so the shrunk rectangle keeps it on the picture's own edge.
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        painter.setPen(kLabel);
        const QRect under(frame.left(), frame.bottom() + 4, frame.width(), kLayout.labelHeight - 4);
        painter.drawText(
            under, Qt::AlignHCenter | Qt::AlignTop, metrics.elidedText(thumb.label, Qt::ElideMiddle, under.width()));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: contact_sheet <sheet.png> <heading>=<folder> [<heading>=<folder> ...]\n", stderr);
        return 2;
    }
    // In megabytes of decoded picture, and set before the first read: the reader refuses anything
    // larger, and readSection then reports and skips it.
    QImageReader::setAllocationLimit(512);
    std::vector<Section> sections;
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // Only the first = splits, so a folder may hold one but a heading may not: A=b=c gives
        // heading A and folder b=c. A missing = gives -1 and an empty heading gives 0; both are
        // refused.
        if (equals <= 0) {
            std::fprintf(stderr, "contact_sheet: %s is not <heading>=<folder>\n", argv[i]);
            return 2;
        }
        Section section = readSection(argument.left(equals), argument.mid(equals + 1));
        if (!section.thumbs.empty())
            sections.push_back(std::move(section));
    }
    if (sections.empty()) {
        std::fputs("contact_sheet: no pictures found\n", stderr);
        return 1;
    }

    // The running height is also the top of the next section. The drawing loop below must start
    // from the same margin and add the same amounts, or sections would run off the sheet.
    int height = kLayout.margin;
    for (const Section& section : sections)
        height += placeThumbs(section, height, nullptr);
    height += kLayout.margin;

    QImage sheet(kLayout.width, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    sheet.fill(kGround);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    int top = kLayout.margin;
    int count = 0;
    for (const Section& section : sections) {
        drawSection(painter, section, top);
        top += placeThumbs(section, top, nullptr);
        count += static_cast<int>(section.thumbs.size());
    }
    painter.end();
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!sheet.save(out)) {
        std::fprintf(stderr, "contact_sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%d pictures on %s (%d x %d)\n", count, argv[1], sheet.width(), sheet.height());
    return 0;
}
