// A phone photo to a slot picture, against decoding it alone and against Qt's own turn and
// smooth scale of the same picture; and a 200-megapixel photo, as today's phones take, against
// its bare decode, in time and in peak memory.
//
//   build/bin/picture_bench
//
// "vs_decode" is the whole way from the file's bytes to the slot picture over the bare decode of
// those bytes, measured alternately in the same iterations. The peak memory of each is what the
// process's resident set rose to while it ran, over what it held before.

#include "Figures.h"
#include "Images/PictureFile.h"
#include "Images/TextureCropAndScale.h"

#include <QBuffer>
#include <QImageReader>
#include <QTransform>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <string>

namespace vellomar {
namespace {

/// A photo-like JPEG (soft gradients with grain) tagged to be turned clockwise.
QByteArray photoOfSize(int width, int height)
{
    QByteArray jpeg;
    {
        QImage image(width, height, QImage::Format_RGB32);
        std::mt19937 random(7);
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int grain = static_cast<int>(random() % 24);
                row[x] = qRgb((x / 16 + grain) % 256, (y / 12 + grain) % 256, ((x + y) / 28 + grain) % 256);
            }
        }
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", 90);
    }
    // EXIF orientation 6 right after the start of the image.
    const unsigned char app1[]
        = {0xff, 0xe1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0x00, 0x2a, 0x00, 0x00, 0x00, 0x08, 0x00, 0x01,
            0x01, 0x12, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    jpeg.insert(2, reinterpret_cast<const char*>(app1), sizeof app1);
    return jpeg;
}

const QByteArray& photo()
{
    static const QByteArray bytes = photoOfSize(4000, 3000);
    return bytes;
}

/// A 200-megapixel phone photo: 16,320 by 12,240.
const QByteArray& hugePhoto()
{
    static const QByteArray bytes = photoOfSize(16320, 12240);
    return bytes;
}

QImage bareDecode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    return reader.read();
}

/// The bare decode of a picture larger than Qt's own allocation limit allows.
QImage bareDecodeWithoutLimit(const QByteArray& bytes)
{
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(0);
    QImage decoded = bareDecode(bytes);
    QImageReader::setAllocationLimit(limit);
    return decoded;
}

/// A line of /proc/self/status in MiB ("VmRSS", "VmHWM").
double statusMiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field + ":"))
            return std::stod(line.substr(field.size() + 1)) / 1024.0; // in kB
    return 0;
}

/// How far the resident set rises above where it stands while `work` runs, in MiB.
template <typename Work> double peakMiB(Work work)
{
    std::ofstream("/proc/self/clear_refs") << "5"; // the high-water mark starts again from now
    const double before = statusMiB("VmRSS");
    work();
    return statusMiB("VmHWM") - before;
}

using Clock = std::chrono::steady_clock;

/// The figures of the run, each the measured time over its baseline's.
std::map<std::string, double>& ratios()
{
    static std::map<std::string, double> figures;
    return figures;
}

/// Times `measured` and `baseline` alternately in every iteration, so that a busy moment hits
/// both, and keeps the measured time over the baseline's as the figure `name`.
template <typename Measured, typename Baseline>
void alternately(benchmark::State& state, const char* name, Measured measured, Baseline baseline)
{
    double measuredSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        measured();
        const auto t1 = Clock::now();
        baseline();
        const auto t2 = Clock::now();
        measuredSeconds += std::chrono::duration<double>(t1 - t0).count();
        baselineSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    ratios()[name] = measuredSeconds / baselineSeconds;
    state.counters[name] = measuredSeconds / baselineSeconds;
}

void keep(const QImage& picture)
{
    benchmark::DoNotOptimize(picture.constBits());
}

/// The whole way from the file's bytes to the slot picture, over the bare decode of those bytes.
void SlotPictureAgainstBareDecode(benchmark::State& state)
{
    const QByteArray& bytes = photo();
    alternately(
        state, "vs_decode", [&] { keep(processDesktopImage(decodePicture(bytes))); }, [&] { keep(bareDecode(bytes)); });
}
BENCHMARK(SlotPictureAgainstBareDecode)->Unit(benchmark::kMillisecond)->MinTime(3);

/// A 200-megapixel photo to its slot picture, over its bare decode: the decoder shrinks it by
/// four while it decodes, so a sixteenth of its pixels are ever held. The shrinking saves the
/// inverse transforms and the colour conversion of the pixels it leaves out, not the reading of
/// the coded data: of a grainy photo, decoded at an eighth, that reading alone takes about half
/// the time of the whole decode.
void HugePhotoAgainstBareDecode(benchmark::State& state)
{
    const QByteArray& bytes = hugePhoto();
    alternately(
        state, "huge_vs_decode", [&] { keep(processDesktopImage(decodePicture(bytes))); },
        [&] { keep(bareDecodeWithoutLimit(bytes)); });
    const double slot = peakMiB([&] { keep(processDesktopImage(decodePicture(bytes))); });
    const double bare = peakMiB([&] { keep(bareDecodeWithoutLimit(bytes)); });
    ratios()["huge_peak"] = slot / bare;
    state.counters["slot_peak_MiB"] = slot;
    state.counters["bare_peak_MiB"] = bare;
}
BENCHMARK(HugePhotoAgainstBareDecode)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The cut alone, sampled through the turn, over Qt turning the picture and smooth-scaling it.
void ResampleAgainstQtScaled(benchmark::State& state)
{
    const QImage decoded = bareDecode(photo());
    alternately(
        state, "vs_qt_scaled",
        [&] { keep(TextureCropAndScale::ResampleAndCrop(decoded, 523, 841, ExifOrientation::Rotate90)); },
        [&] {
            const QImage turned = decoded.transformed(QTransform().rotate(90));
            const QImage scaled = turned.scaled(523, 841, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            keep(scaled.copy((scaled.width() - 523) / 2, (scaled.height() - 841) / 2, 523, 841));
        });
}
BENCHMARK(ResampleAgainstQtScaled)->Unit(benchmark::kMillisecond)->MinTime(2);

/// The same cut made from an upright full-size copy, as sampling through the turn avoids.
void ResampleAgainstTurnedCopy(benchmark::State& state)
{
    const QImage decoded = bareDecode(photo());
    alternately(
        state, "vs_turned_copy",
        [&] { keep(TextureCropAndScale::ResampleAndCrop(decoded, 523, 841, ExifOrientation::Rotate90)); },
        [&] { keep(TextureCropAndScale::ResampleAndCrop(decoded.transformed(QTransform().rotate(90)), 523, 841)); });
}
BENCHMARK(ResampleAgainstTurnedCopy)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
} // namespace vellomar

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    using vellomar::bench::Bound;
    using vellomar::bench::figure;
    const auto& ratios = vellomar::ratios();
    bool met = true;
    if (const auto found = ratios.find("vs_decode"); found != ratios.end())
        met = figure("photo to slot picture, over its bare decode", found->second, Bound::AtMost, 1.15) && met;
    if (const auto found = ratios.find("vs_turned_copy"); found != ratios.end())
        met = figure("cut through the turn, over a cut of a turned copy", found->second, Bound::AtMost, 1.0) && met;
    if (const auto found = ratios.find("huge_vs_decode"); found != ratios.end())
        met = figure("200 MP photo to slot picture, over its bare decode", found->second, Bound::AtMost, 0.75) && met;
    if (const auto found = ratios.find("huge_peak"); found != ratios.end())
        met = figure("200 MP photo's peak memory, over its bare decode's", found->second, Bound::AtMost, 0.2) && met;
    return met ? 0 : 1;
}
