#pragma once

#include "DataStructs/Types.h"
#include "Images/PictureOrientation.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vellomar {

/// What a picture file may be. A photo of up to 300 megapixels loads, baseline or progressive;
/// one that would not fit in memory decoded whole is decoded at a half, a quarter or an eighth of
/// its size (a JPEG can be, during the decode itself), so what is decoded stays bounded whatever
/// the camera. Every check is made on the file's header before a pixel is decoded, so a crafted
/// file cannot make the decoder run for long.
struct PictureLimits {
    static constexpr qint64 maxFileBytes = 256LL << 20;
    static constexpr qint64 maxPixels = 300'000'000;
    /// Pixels decoded whole at most: 4 bytes each stay within the decoder's own allocation limit.
    static constexpr qint64 maxDecodedPixels = 32'000'000;
    /// Scans of a progressive JPEG at most: a camera writes about ten, and each costs the
    /// decoder a pass over the whole picture.
    static constexpr int maxJpegScans = 500;
};

/// A decoded picture and the EXIF orientation of its file. `reduction` is 1 for a picture
/// decoded whole, else the factor by which the decoder shrank it.
struct ImageTexture2DWithOrientation {
    QImage texture;
    ExifOrientation orientation = ExifOrientation::Normal;
    int reduction = 1;
};

/// Reads a picture file (a gallery pick, a desktop file, a camera shot). Throws PictureError for
/// a file that is missing, unreadable, empty, truncated, not a picture, or too large.
[[nodiscard]] ImageTexture2DWithOrientation loadDesktopImage(const QString& path);
/// The same for a file's bytes.
[[nodiscard]] ImageTexture2DWithOrientation decodePicture(const QByteArray& bytes);

/// The EXIF orientation of a JPEG's bytes; Normal without one or for other formats.
[[nodiscard]] ExifOrientation getImageExifData(const QByteArray& bytes);

/// How a JPEG's segments run. `complete`: they reach the end-of-image marker (a decoder fills a
/// cut-off JPEG with grey and calls it good; the game calls it unreadable). Data after the end, as
/// phones append to motion photos, is not looked at.
struct JpegLayout {
    bool complete = false;
    int scans = 0;
};
[[nodiscard]] JpegLayout readJpegLayout(const QByteArray& bytes);

/// The slot picture of a loaded picture: turned by its orientation's quarter turns (see exifTurn)
/// and cut to 523 x 841 (smaller for a
/// small picture). The loaded pixels are released once it is made. Throws PictureError.
[[nodiscard]] QImage processDesktopImage(ImageTexture2DWithOrientation loaded);
/// A file straight to its slot picture.
[[nodiscard]] QImage loadSlotPicture(const QString& path);
/// A camera or second gallery photo to its slot picture: its file's own orientation is not read,
/// the source's `turn` is applied instead.
[[nodiscard]] QImage loadPluginPicture(const QString& path, ExifOrientation turn);

/// A slot picture as the JPEG bytes that are uploaded and saved (quality 75).
[[nodiscard]] Bytes encodeUploadJpeg(const QImage& picture);
/// Decodes the bytes of a kept or saved picture; a null image when they do not decode.
[[nodiscard]] QImage decodeUploadJpeg(const Bytes& jpeg);

} // namespace vellomar
