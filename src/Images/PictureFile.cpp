/*
 * Loads picture files into slot-sized images and converts pictures to and from upload JPEGs.
 * `loadDesktopImage` checks the file and passes its bytes to `decodePicture`, which tests size,
 * completeness and scan count before it decodes any pixels. The pixels stay as stored, with the
 * orientation beside them, until `processDesktopImage` turns, scales and crops in one call. On the
 * loading path and in the encoder a failure is a `PictureError`; `decodeUploadJpeg` reports it
 * with a null image.
 */
#include "Images/PictureFile.h"

#include "Images/ImagesLog.h"
#include "Images/PictureError.h"
#include "Images/TextureCropAndScale.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <array>
#include <cstring>

// Debug messages of this category are off unless logging rules turn them on; info and above are
// shown.
Q_LOGGING_CATEGORY(lcImages, "vellomar.images", QtInfoMsg)

namespace vellomar {

namespace {

constexpr int uploadJpegQuality = 75;

ExifOrientation fromTransformation(QImageIOHandler::Transformations t)
{
    using T = QImageIOHandler;
    // Qt gives a set of flags. As an int, a combination matches as one value: mirror (1) with flip
    // (2) is 3, which is `TransformationRotate180`.
    switch (static_cast<int>(t)) {
    case T::TransformationMirror:
        return ExifOrientation::MirrorHorizontal;
    case T::TransformationRotate180:
        return ExifOrientation::Rotate180;
    case T::TransformationFlip:
        return ExifOrientation::MirrorVertical;
    case T::TransformationFlipAndRotate90:
        return ExifOrientation::Transpose;
    case T::TransformationRotate90:
        return ExifOrientation::Rotate90;
    case T::TransformationMirrorAndRotate90:
        return ExifOrientation::Transverse;
    case T::TransformationRotate270:
        return ExifOrientation::Rotate270;
    default:
        return ExifOrientation::Normal;
    }
}

std::string describe(QSize size)
{
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

/// The smallest of the decoder's reductions (1/2, 1/4, 1/8) that fits the whole-decode limit.
int reductionFor(QSize size)
{
    // Sizes are rounded up, as in `decodePicture`: a width of 4001 halves to 2001. The factors run
    // from the least reduction, so the most detail that fits is kept; 0 means that even an eighth
    // is too large.
    for (int factor : {1, 2, 4, 8}) {
        const qint64 w = (size.width() + factor - 1) / factor;
        const qint64 h = (size.height() + factor - 1) / factor;
        if (w * h <= PictureLimits::maxDecodedPixels)
            return factor;
    }
    return 0;
}

} // namespace

// Walks the JPEG's segments without decoding, to count the scans and find the end marker. Every
// early return leaves `complete` false, so a file that breaks off or loses its marker structure
// counts as incomplete.
JpegLayout readJpegLayout(const QByteArray& bytes)
{
    const auto* d = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    JpegLayout layout;
    if (n < 4 || d[0] != 0xff || d[1] != 0xd8)
        return layout;
    qsizetype i = 2;
    while (i < n) {
        if (d[i] != 0xff)
            return layout; // a segment must start with a marker
        while (i < n && d[i] == 0xff)
            ++i; // fill bytes
        if (i >= n)
            return layout;
        const unsigned char marker = d[i++];
        if (marker == 0xd9) {
            layout.complete = true; // end of image
            return layout;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7))
            continue; // markers without a length
        if (i + 2 > n)
            return layout;
        const qsizetype length = (qsizetype(d[i]) << 8) | d[i + 1];
        if (length < 2)
            return layout;
        // The length includes its own two bytes: 00 10 moves 16 bytes on from the first of them.
        // Jumping over whole segments also keeps markers of an embedded thumbnail from being taken
        // for the picture's own. A jump past the end stops the outer loop.
        i += length;
        if (marker != 0xda)
            continue;
        ++layout.scans;
        // Entropy-coded data follows a start of scan, up to the next marker that is neither a
        // stuffed zero nor a restart.
        while (i < n) {
            const void* ff = std::memchr(d + i, 0xff, static_cast<std::size_t>(n - i));
            if (!ff)
                return layout;
            i = static_cast<const unsigned char*>(ff) - d;
            qsizetype next = i + 1;
            while (next < n && d[next] == 0xff)
                ++next;
            if (next >= n)
                return layout;
            if (d[next] == 0x00 || (d[next] >= 0xd0 && d[next] <= 0xd7)) {
                i = next + 1;
                continue;
            }
            // The outer loop expects to stand on an 0xff, so step back to the one just before the
            // marker code.
            i = next - 1; // the marker's own 0xff
            break;
        }
    }
    return layout;
}

// Reads the orientation without decoding the pixels. Formats other than JPEG count as `Normal`.
ExifOrientation getImageExifData(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    return reader.format() == "jpeg" ? fromTransformation(reader.transformation()) : ExifOrientation::Normal;
}

ImageTexture2DWithOrientation decodePicture(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        throw PictureError("the file is empty");
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Qt must not turn the pixels itself, or `processDesktopImage` would apply the same turn a
    // second time.
    reader.setAutoTransform(false);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty())
        throw PictureError("not a picture that can be read");
    // Multiplied in 64 bits, since 50000 x 50000 = 2,500,000,000 no longer fits an int. Only the
    // header has been read so far.
    if (qint64(size.width()) * size.height() > PictureLimits::maxPixels)
        throw PictureError("the picture is too large: " + describe(size));
    const bool jpeg = reader.format() == "jpeg";
    if (jpeg) {
        const JpegLayout layout = readJpegLayout(bytes);
        // The JPEG library tends to fill in the missing part of a cut-off file instead of failing,
        // so this has to be tested before decoding.
        if (!layout.complete)
            throw PictureError("the picture is truncated");
        // Each scan of a progressive JPEG is another pass over the picture, so the number of scans
        // drives the decoding time.
        if (layout.scans > PictureLimits::maxJpegScans)
            throw PictureError("the picture has too many scans: " + std::to_string(layout.scans));
    }

    ImageTexture2DWithOrientation loaded;
    loaded.orientation = jpeg ? fromTransformation(reader.transformation()) : ExifOrientation::Normal;
    loaded.reduction = reductionFor(size);
    // Only a JPEG decoder shrinks while it decodes; any other format would be decoded whole first.
    if (loaded.reduction == 0 || (loaded.reduction > 1 && !jpeg))
        throw PictureError("the picture is too large to decode: " + describe(size));
    QSize expected = size;
    if (loaded.reduction > 1) {
        expected = QSize((size.width() + loaded.reduction - 1) / loaded.reduction,
            (size.height() + loaded.reduction - 1) / loaded.reduction);
        reader.setScaledSize(expected);
    }
    loaded.texture = reader.read();
    if (loaded.texture.isNull())
        throw PictureError("the picture cannot be decoded: " + reader.errorString().toStdString());
    // Makes sure that the decoder kept to the header's size and the requested reduction.
    if (loaded.texture.size() != expected)
        throw PictureError("the picture decoded to " + describe(loaded.texture.size()) + ", not " + describe(expected));
    qCDebug(lcImages) << "EXIF:" << exifOrientationName(loaded.orientation);
    return loaded;
}

ImageTexture2DWithOrientation loadDesktopImage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureError("cannot open " + path.toStdString() + ": " + file.errorString().toStdString());
    const qint64 length = file.size();
    if (length == 0)
        throw PictureError("the file is empty: " + path.toStdString());
    // Tested before `readAll`, so an oversized file is never loaded into memory.
    if (length > PictureLimits::maxFileBytes)
        throw PictureError("the file is too large: " + path.toStdString());
    const QByteArray bytes = file.readAll();
    if (bytes.size() != length)
        throw PictureError("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    return decodePicture(bytes);
}

// Taken by value so that a caller can move the decoded picture in; its large pixel buffer then
// lives no longer than this call.
QImage processDesktopImage(ImageTexture2DWithOrientation loaded)
{
    const ImageTexture2DWithOrientation source = std::move(loaded);
    return TextureCropAndScale::ResampleAndCrop(
        source.texture, PictureSizes::slotWidth, PictureSizes::slotHeight, exifTurn(source.orientation));
}

QImage loadSlotPicture(const QString& path)
{
    return processDesktopImage(loadDesktopImage(path));
}

QImage loadPluginPicture(const QString& path, ExifOrientation turn)
{
    ImageTexture2DWithOrientation loaded = loadDesktopImage(path);
    // The caller's turn replaces the one read from the file, even where the two differ.
    loaded.orientation = turn;
    return processDesktopImage(std::move(loaded));
}

Bytes encodeUploadJpeg(const QImage& picture)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(uploadJpegQuality);
    // JPEG has no alpha channel, so the picture is brought to an opaque format first.
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        throw PictureError("the picture cannot be encoded: " + writer.errorString().toStdString());
    return {jpeg.begin(), jpeg.end()};
}

// Throws no `PictureError` for bytes that cannot be decoded; the caller has to test the result
// with `isNull`.
QImage decodeUploadJpeg(const Bytes& jpeg)
{
    QImage image;
    image.loadFromData(jpeg.data(), static_cast<int>(jpeg.size()));
    return image;
}

} // namespace vellomar
