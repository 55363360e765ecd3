#include "Images/TextureCropAndScale.h"

#include "Images/ImagesLog.h"
#include "Images/PictureError.h"

#include <QColor>

#include <algorithm>
#include <string>
#include <vector>

namespace vellomar {

namespace {

/// One output column's (or row's) two neighbours, as offsets into the stored pixels, and the
/// weight of the second.
struct Taps {
    std::vector<qsizetype> first;
    std::vector<qsizetype> second;
    std::vector<float> fraction;
};

/// The source coordinate along one upright axis for output index k, clamped to the last pixel.
template <class Offset> Taps taps(int count, int offset, float scale, int length, Offset storedOffset)
{
    Taps t;
    t.first.resize(count);
    t.second.resize(count);
    t.fraction.resize(count);
    for (int k = 0; k < count; ++k) {
        float s = static_cast<float>(offset) + static_cast<float>(k) / scale;
        int c0 = static_cast<int>(s);
        if (c0 >= length) {
            c0 = length - 1;
            s = static_cast<float>(length - 1);
        }
        const int c1 = std::min(c0 + 1, length - 1);
        t.first[k] = storedOffset(c0);
        t.second[k] = storedOffset(c1);
        t.fraction[k] = s - static_cast<float>(c0);
    }
    return t;
}

inline float channel(QRgb pixel, int shift)
{
    return static_cast<float>((pixel >> shift) & 0xffU);
}

inline QRgb blend(QRgb p00, QRgb p01, QRgb p10, QRgb p11, float fx, float fy)
{
    const float w00 = (1 - fy) * (1 - fx);
    const float w01 = fy * (1 - fx);
    const float w10 = (1 - fy) * fx;
    const float w11 = fy * fx;
    QRgb out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float value = w00 * channel(p00, shift) + w01 * channel(p01, shift) + w10 * channel(p10, shift)
            + w11 * channel(p11, shift);
        out |= static_cast<QRgb>(std::clamp(static_cast<int>(value), 0, 255)) << shift;
    }
    return out;
}

} // namespace

TextureCropAndScale::Plan TextureCropAndScale::plan(QSize source, int targetWidth, int targetHeight)
{
    const int sw = source.width();
    const int sh = source.height();
    Plan p;
    if (sw <= 0 || sh <= 0 || targetWidth <= 0 || targetHeight <= 0)
        return p;
    const float a = static_cast<float>(sw) / static_cast<float>(sh);
    const float e = static_cast<float>(targetWidth) / static_cast<float>(targetHeight);
    p.height = std::min(sh, targetHeight);
    p.width = sh < targetHeight ? static_cast<int>(e * static_cast<float>(sh)) : targetWidth;
    if (a > e) {
        p.crop = Crop::Width;
        p.xOffset = static_cast<int>((static_cast<float>(sw) - e * static_cast<float>(sh)) * 0.5F);
        p.scale = static_cast<float>(p.height) / static_cast<float>(sh);
    } else {
        p.crop = Crop::Height;
        p.yOffset = static_cast<int>((static_cast<float>(sh) - static_cast<float>(sw) / e) * 0.5F);
        p.scale = static_cast<float>(p.width) / static_cast<float>(sw);
    }
    return p;
}

namespace {

/// The part of an output picture that shows the source: `width` by `height` pixels with their
/// lower left corner at (`left`, `bottom`), sampled from the upright source at `xOffset` +
/// column / `scale` and `yOffset` + row / `scale`, rows counted from the bottom.
struct Sampling {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    int xOffset = 0;
    int yOffset = 0;
    float scale = 1;
};

/// Resamples `source`, read through `turn`, into the sampled region of `out` (32-bit pixels).
void resampleInto(const QImage& source, ExifOrientation turn, const Sampling& p, QImage& out)
{
    const QSize upright = uprightSize(source.size(), turn);
    // Decoders give 32-bit or grey pixels for almost every photo, read where they lie; anything
    // else is converted once.
    const QImage::Format format = source.format();
    const bool grey = format == QImage::Format_Grayscale8;
    const bool direct = grey || format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
    const QImage converted = direct ? QImage() : source.convertToFormat(QImage::Format_ARGB32);
    const QImage& stored = direct ? source : converted;
    const qsizetype stride = grey ? stored.bytesPerLine() : stored.bytesPerLine() / 4;
    const int w = stored.width();
    const int h = stored.height();
    const OrientationMap map = OrientationMap::of(turn);

    // Upright column u and upright row v (from the top) as offsets into the stored pixels.
    const auto columnOffset = [&](int u) -> qsizetype {
        if (!map.swap)
            return map.flipX ? w - 1 - u : u;
        return static_cast<qsizetype>(map.flipY ? h - 1 - u : u) * stride;
    };
    const auto rowOffset = [&](int v) -> qsizetype {
        if (!map.swap)
            return static_cast<qsizetype>(map.flipY ? h - 1 - v : v) * stride;
        return map.flipX ? w - 1 - v : v;
    };
    const int uprightHeight = upright.height();
    const Taps columns = taps(p.width, p.xOffset, p.scale, upright.width(), columnOffset);
    // Rows count from the bottom of the picture, as the cut is defined.
    const Taps rows = taps(p.height, p.yOffset, p.scale, uprightHeight,
        [&](int yFromBottom) { return rowOffset(uprightHeight - 1 - yFromBottom); });

    auto* target = reinterpret_cast<QRgb*>(out.bits());
    const qsizetype outStride = out.bytesPerLine() / 4;
    const qsizetype topRow = out.height() - 1 - p.bottom;
    const QRgb forceOpaque = out.hasAlphaChannel() ? 0U : 0xff000000U;
    const auto resample = [&](auto pixel) {
        const auto sample = [&](int i, int j) {
            const qsizetype r0 = rows.first[i];
            const qsizetype r1 = rows.second[i];
            const qsizetype c0 = columns.first[j];
            const qsizetype c1 = columns.second[j];
            target[(topRow - i) * outStride + p.left + j] = blend(pixel(c0 + r0), pixel(c0 + r1), pixel(c1 + r0),
                                                                pixel(c1 + r1), columns.fraction[j], rows.fraction[i])
                | forceOpaque;
        };
        // Walk the stored pixels along their rows: with the axes swapped, an output column is a
        // stored row.
        if (map.swap) {
            for (int j = 0; j < p.width; ++j)
                for (int i = 0; i < p.height; ++i)
                    sample(i, j);
        } else {
            for (int i = 0; i < p.height; ++i)
                for (int j = 0; j < p.width; ++j)
                    sample(i, j);
        }
    };
    if (grey) {
        const uchar* levels = stored.constBits();
        resample([levels](qsizetype k) { return qRgb(levels[k], levels[k], levels[k]); });
    } else {
        const auto* pixels = reinterpret_cast<const QRgb*>(stored.constBits());
        resample([pixels](qsizetype k) { return pixels[k]; });
    }
}

std::string describe(QSize size)
{
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

} // namespace

QImage TextureCropAndScale::ResampleAndCrop(
    const QImage& source, int targetWidth, int targetHeight, ExifOrientation turn)
{
    if (source.isNull())
        throw PictureError("the picture is empty");
    const QSize upright = uprightSize(source.size(), turn);
    const Plan p = plan(upright, targetWidth, targetHeight);
    qCDebug(lcImages) << "TextureCropAndScale source:" << float(upright.width()) / float(upright.height())
                      << ", target:" << float(targetWidth) / float(targetHeight);
    qCDebug(lcImages) << "TextureCropAndScale sourceWidth:" << upright.width() << ", sourceHeight:" << upright.height()
                      << (p.crop == Crop::Width ? "crop width" : "crop height");
    if (p.width <= 0 || p.height <= 0)
        throw PictureError("the picture is too small to cut: " + describe(upright));

    QImage out(p.width, p.height, source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    resampleInto(source, turn,
        Sampling {.width = p.width, .height = p.height, .xOffset = p.xOffset, .yOffset = p.yOffset, .scale = p.scale},
        out);
    return out;
}

TextureCropAndScale::Fit TextureCropAndScale::fit(QSize source, int targetWidth, int targetHeight)
{
    Fit f;
    const int sw = source.width();
    const int sh = source.height();
    if (sw <= 0 || sh <= 0 || targetWidth <= 0 || targetHeight <= 0)
        return f;
    const float xScale = static_cast<float>(targetWidth) / static_cast<float>(sw);
    const float yScale = static_cast<float>(targetHeight) / static_cast<float>(sh);
    // The side that limits the scale fills the target exactly; only the other one is truncated,
    // so no rounding of the product leaves a bar of one pixel where none belongs.
    if (xScale <= yScale) {
        f.scale = xScale;
        f.width = targetWidth;
        f.height = std::min(targetHeight, static_cast<int>(static_cast<float>(sh) * xScale));
    } else {
        f.scale = yScale;
        f.width = std::min(targetWidth, static_cast<int>(static_cast<float>(sw) * yScale));
        f.height = targetHeight;
    }
    f.left = (targetWidth - f.width) / 2;
    f.bottom = (targetHeight - f.height) / 2;
    return f;
}

QImage TextureCropAndScale::ResampleAndLetterbox(
    const QImage& source, int targetWidth, int targetHeight, QColor background)
{
    if (source.isNull())
        throw PictureError("the picture is empty");
    const Fit f = fit(source.size(), targetWidth, targetHeight);
    if (f.width <= 0 || f.height <= 0)
        throw PictureError("the picture is too small to fit: " + describe(source.size()) + " into "
            + describe(QSize(targetWidth, targetHeight)));
    const bool opaque = !source.hasAlphaChannel() && background.alpha() == 255;
    QImage out(targetWidth, targetHeight, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    out.fill(background);
    resampleInto(source, ExifOrientation::Normal,
        Sampling {.left = f.left, .bottom = f.bottom, .width = f.width, .height = f.height, .scale = f.scale}, out);
    return out;
}

} // namespace vellomar
