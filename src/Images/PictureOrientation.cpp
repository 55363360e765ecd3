/*
 * Maps EXIF values and the orientation numbers of two photo sources to one enum, and reduces each
 * orientation to an axis swap and two flips. Sizes, the pixel copy in turnedUpright and the
 * resampler's reads all follow from that one table, so changing an entry changes them together.
 * Nothing here keeps state.
 */
#include "Images/PictureOrientation.h"

#include <array>

namespace vellomar {

ExifOrientation exifOrientationFromValue(int value)
{
    return value >= 1 && value <= 8 ? static_cast<ExifOrientation>(value) : ExifOrientation::Normal;
}

const char* exifOrientationName(ExifOrientation orientation)
{
    static constexpr std::array<const char*, 8> names {"Normal", "MirrorHorizontal", "Rotate180", "MirrorVertical",
        "Transpose", "Rotate90", "Transverse", "Rotate270"};
    // The names stand in the order of the enum, which starts at 1, so Rotate90 (6) reads index 5.
    // The value must lie in 1 to 8, as exifOrientationFromValue ensures.
    return names[static_cast<std::size_t>(orientation) - 1];
}

bool swapsAxes(ExifOrientation orientation)
{
    return OrientationMap::of(orientation).swap;
}

QSize uprightSize(QSize stored, ExifOrientation orientation)
{
    return swapsAxes(orientation) ? stored.transposed() : stored;
}

OrientationMap OrientationMap::of(ExifOrientation orientation)
{
    // Stored (x, y) for upright (u, v), the stored picture being W x H:
    //   1 (u, v)   2 (W-1-u, v)   3 (W-1-u, H-1-v)   4 (u, H-1-v)
    //   5 (v, u)   6 (v, H-1-u)   7 (W-1-v, H-1-u)   8 (W-1-v, u)
    switch (orientation) {
    case ExifOrientation::Normal:
        return {false, false, false};
    case ExifOrientation::MirrorHorizontal:
        return {false, true, false};
    case ExifOrientation::Rotate180:
        return {false, true, true};
    case ExifOrientation::MirrorVertical:
        return {false, false, true};
    case ExifOrientation::Transpose:
        return {true, false, false};
    case ExifOrientation::Rotate90:
        // For a 4 x 3 stored picture, upright (0, 0) reads stored x = 0, y = 3 - 1 - 0 = 2: the
        // bottom left pixel moves to the top left, a clockwise turn.
        return {true, false, true};
    case ExifOrientation::Transverse:
        return {true, true, true};
    case ExifOrientation::Rotate270:
        return {true, true, false};
    }
    // Reached only by a value outside the enum, which is then read as stored.
    return {};
}

ExifOrientation exifTurn(ExifOrientation read)
{
    switch (read) {
    case ExifOrientation::Rotate90:
    case ExifOrientation::Rotate180:
    case ExifOrientation::Rotate270:
        return read;
    default:
        return ExifOrientation::Normal;
    }
}

QImage turnedUpright(const QImage& source, ExifOrientation orientation)
{
    if (orientation == ExifOrientation::Normal || source.isNull())
        return source.copy();
    const QImage stored = source.convertToFormat(QImage::Format_ARGB32);
    const OrientationMap map = OrientationMap::of(orientation);
    const QSize size = uprightSize(stored.size(), orientation);
    const int w = stored.width();
    const int h = stored.height();
    QImage upright(size, QImage::Format_ARGB32);
    for (int v = 0; v < size.height(); ++v) {
        auto* row = reinterpret_cast<QRgb*>(upright.scanLine(v));
        for (int u = 0; u < size.width(); ++u) {
            // The swap comes first because the flips count in stored coordinates, against the
            // stored width and height.
            int x = map.swap ? v : u;
            int y = map.swap ? u : v;
            if (map.flipX)
                x = w - 1 - x;
            if (map.flipY)
                y = h - 1 - y;
            row[u] = reinterpret_cast<const QRgb*>(stored.constScanLine(y))[x];
        }
    }
    // An opaque source stays without an alpha channel, which ResampleAndCrop checks when it picks
    // its output format.
    return upright.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

ExifOrientation cameraOrientation(int cameraValue)
{
    switch (cameraValue) {
    case 1:
        return ExifOrientation::Rotate180; // DOWN
    case 2:
        return ExifOrientation::Rotate270; // LEFT: a quarter turn counter-clockwise
    case 3:
        return ExifOrientation::Rotate90; // RIGHT: a quarter turn clockwise
    default:
        return ExifOrientation::Normal;
    }
}

ExifOrientation secondGalleryOrientation(int pluginValue)
{
    switch (pluginValue) {
    case 2:
        return ExifOrientation::Rotate90; // LEFT: a quarter turn clockwise
    case 3:
        return ExifOrientation::Rotate270; // RIGHT: a quarter turn counter-clockwise
    default:
        // Only 2 and 3 differ between the two sources; 1 still gives Rotate180 and the rest
        // Normal.
        return cameraOrientation(pluginValue);
    }
}

} // namespace vellomar
