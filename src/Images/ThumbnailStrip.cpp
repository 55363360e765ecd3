/*
 * Builds one strip from up to five pictures: each is cut to a cell, then blended 62 pixels further
 * right than the one before. A picture that cannot be cut throws, and no strip is returned.
 */
#include "Images/ThumbnailStrip.h"

#include "Images/PictureError.h"
#include "Images/TextureCropAndScale.h"

#include <algorithm>

namespace vellomar {

void addTex(QImage& strip, const QImage& cell, int xShift)
{
    // The rows are written as QRgb below, so the caller's strip itself is replaced by a 32-bit
    // one.
    if (strip.format() != QImage::Format_ARGB32)
        strip = strip.convertToFormat(QImage::Format_ARGB32);
    const QImage source = cell.convertToFormat(QImage::Format_ARGB32);
    // Cells are placed by their bottom rows, as the strip's rows count from the bottom.
    const int rows = std::min(source.height(), strip.height());
    for (int y = 0; y < rows; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(source.height() - 1 - y));
        auto* to = reinterpret_cast<QRgb*>(strip.scanLine(strip.height() - 1 - y));
        for (int x = 0; x < source.width(); ++x) {
            const int sx = xShift + x;
            if (sx < 0 || sx >= strip.width())
                continue;
            // Alpha 255 replaces the pixel beneath and 0 keeps it; at 51 the weight is 0.2, so 200
            // over 100 gives 120.
            const float alpha = static_cast<float>(qAlpha(from[x])) / 255.0F;
            const auto mix = [alpha](int under, int over) {
                return std::clamp(
                    static_cast<int>(static_cast<float>(under) + static_cast<float>(over - under) * alpha), 0, 255);
            };
            const QRgb under = to[sx];
            to[sx] = qRgba(mix(qRed(under), qRed(from[x])), mix(qGreen(under), qGreen(from[x])),
                mix(qBlue(under), qBlue(from[x])), mix(qAlpha(under), qAlpha(from[x])));
        }
    }
}

QImage makeThumbnailStrip(const std::vector<QImage>& pictures)
{
    const int cells = std::min<int>(static_cast<int>(pictures.size()), PictureSizes::stripCells);
    if (cells == 0)
        throw PictureError("a strip needs a picture");
    QImage strip(PictureSizes::stripCellWidth * cells, PictureSizes::stripCellHeight, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and addTex reads them when blending.
    strip.fill(Qt::transparent);
    for (int k = 0; k < cells; ++k) {
        // A picture under 100 rows high gives a smaller cell, leaving transparent space above it
        // and to its right.
        const QImage cell = TextureCropAndScale::ResampleAndCrop(
            pictures[static_cast<std::size_t>(k)], PictureSizes::stripCellWidth, PictureSizes::stripCellHeight);
        addTex(strip, cell, PictureSizes::stripCellWidth * k);
    }
    return strip;
}

} // namespace vellomar
