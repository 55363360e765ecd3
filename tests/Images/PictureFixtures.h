#pragma once

// Small pictures made in memory, and files made from them, for the picture tests.

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <random>

namespace vellomar::fixtures {

inline QByteArray encoded(const QImage& image, const char* format, int quality = 100)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

/// The JPEG with an EXIF block whose orientation tag holds `orientation`, right after its start.
inline QByteArray withExifOrientation(QByteArray jpeg, int orientation)
{
    const std::array<unsigned char, 36> app1 {0xff, 0xe1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0, // segment, 34 bytes
        'M', 'M', 0x00, 0x2a, 0x00, 0x00, 0x00, 0x08, // big-endian TIFF header, first directory at 8
        0x00, 0x01, // one entry
        0x01, 0x12, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, static_cast<unsigned char>(orientation), 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00}; // no next directory
    jpeg.insert(2, reinterpret_cast<const char*>(app1.data()), static_cast<qsizetype>(app1.size()));
    return jpeg;
}

/// A JPEG whose frame header claims another size than its data has.
inline QByteArray withClaimedJpegSize(QByteArray jpeg, int width, int height)
{
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xff && (marker == 0xc0 || marker == 0xc2)) {
            jpeg[i + 5] = static_cast<char>(height >> 8);
            jpeg[i + 6] = static_cast<char>(height & 0xff);
            jpeg[i + 7] = static_cast<char>(width >> 8);
            jpeg[i + 8] = static_cast<char>(width & 0xff);
            break;
        }
    }
    return jpeg;
}

/// How a JPEG written by flatJpeg is laid out.
enum class JpegKind {
    BaselineGrey, ///< one 8-bit component
    Baseline, ///< colour, the chroma at half the resolution both ways, as cameras write it
    Progressive, ///< the same colour in a progressive frame, whose decoder keeps every block
};

/// A mid-grey JPEG of any size, written directly: every 8 x 8 block is flat, which one-code
/// Huffman tables write as zero bits (a progressive frame needs only its first scan for it). A
/// 300-megapixel photo is a megabyte or two, and decodes as any JPEG of its size would.
inline QByteArray flatJpeg(int width, int height, JpegKind kind = JpegKind::BaselineGrey)
{
    QByteArray jpeg("\xff\xd8", 2);
    const auto segment = [&jpeg](unsigned char marker, const QByteArray& body) {
        jpeg += '\xff';
        jpeg += static_cast<char>(marker);
        jpeg += static_cast<char>((body.size() + 2) >> 8);
        jpeg += static_cast<char>((body.size() + 2) & 0xff);
        jpeg += body;
    };
    segment(0xdb, QByteArray(1, '\0') + QByteArray(64, '\1')); // quantisation: all 1
    const bool grey = kind == JpegKind::BaselineGrey;
    QByteArray frame("\x08", 1);
    frame += static_cast<char>(height >> 8);
    frame += static_cast<char>(height & 0xff);
    frame += static_cast<char>(width >> 8);
    frame += static_cast<char>(width & 0xff);
    // Component id, sampling factors, quantisation table.
    frame += grey ? QByteArray("\x01\x01\x11\x00", 4) : QByteArray("\x03\x01\x22\x00\x02\x11\x00\x03\x11\x00", 10);
    segment(kind == JpegKind::Progressive ? 0xc2 : 0xc0, frame);
    QByteArray oneCode(17, '\0'); // one code of length 1, for the value 0
    oneCode[1] = 1;
    segment(0xc4, oneCode + QByteArray(1, '\0')); // DC: category 0 (no change)
    if (kind != JpegKind::Progressive) {
        oneCode[0] = 0x10;
        segment(0xc4, oneCode + QByteArray(1, '\0')); // AC: end of block
    }
    // Components with their tables, then the spectral range: all 64 coefficients, or the DC alone.
    const QByteArray components = grey ? QByteArray("\x01\x01\x00", 3) : QByteArray("\x03\x01\x00\x02\x00\x03\x00", 7);
    segment(0xda, components + (kind == JpegKind::Progressive ? QByteArray(3, '\0') : QByteArray("\x00\x3f\x00", 3)));
    const qint64 mcus
        = grey ? qint64((width + 7) / 8) * ((height + 7) / 8) : qint64((width + 15) / 16) * ((height + 15) / 16);
    const int bitsPerMcu = (grey ? 1 : 6) * (kind == JpegKind::Progressive ? 1 : 2);
    jpeg += QByteArray(static_cast<qsizetype>((mcus * bitsPerMcu + 7) / 8), '\0');
    jpeg += QByteArray("\xff\xd9", 2);
    return jpeg;
}

inline std::uint32_t crc32(const char* data, qsizetype length)
{
    std::uint32_t crc = 0xffffffffU;
    for (qsizetype i = 0; i < length; ++i) {
        crc ^= static_cast<unsigned char>(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

/// A PNG whose header claims another size than its data has (with a valid checksum).
inline QByteArray withClaimedPngSize(QByteArray png, quint32 width, quint32 height)
{
    // Signature (8), IHDR length (4), "IHDR" (4), then width and height.
    const auto put = [&png](qsizetype at, quint32 value) {
        for (int k = 0; k < 4; ++k)
            png[at + k] = static_cast<char>((value >> (24 - 8 * k)) & 0xff);
    };
    put(16, width);
    put(20, height);
    put(29, crc32(png.constData() + 12, 17));
    return png;
}

/// Pixels that differ from each other, alpha included, from a seed.
inline QImage noise(int width, int height, unsigned seed, QImage::Format format = QImage::Format_ARGB32)
{
    std::mt19937 random(seed);
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = static_cast<QRgb>(random());
    }
    return image.convertToFormat(format);
}

/// A picture of four solid quadrants: red top left, green top right, blue bottom left, white
/// bottom right. Survives JPEG well enough to tell where each part went.
inline QImage quadrants(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2;
            const bool bottom = y >= height / 2;
            image.setPixel(x, y,
                bottom ? (right ? qRgb(255, 255, 255) : qRgb(0, 0, 255)) : (right ? qRgb(0, 255, 0) : qRgb(255, 0, 0)));
        }
    return image;
}

inline QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

} // namespace vellomar::fixtures
