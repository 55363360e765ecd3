#pragma once

#include <QImage>
#include <QSize>

namespace vellomar {

/// How a picture's stored pixels must be turned to show it upright: the eight EXIF orientation
/// values. A file without the tag, or with a value outside 1 to 8, is `Normal`.
enum class ExifOrientation {
    Normal = 1,
    MirrorHorizontal = 2,
    Rotate180 = 3,
    MirrorVertical = 4,
    Transpose = 5, // mirrored, then a quarter turn counter-clockwise
    Rotate90 = 6, // a quarter turn clockwise
    Transverse = 7, // mirrored, then a quarter turn clockwise
    Rotate270 = 8, // a quarter turn counter-clockwise
};

/// The orientation for an EXIF tag value; anything outside 1 to 8 is `Normal`.
[[nodiscard]] ExifOrientation exifOrientationFromValue(int value);
/// The name kept for diagnostics ("Rotate90", ...).
[[nodiscard]] const char* exifOrientationName(ExifOrientation orientation);
/// Whether the upright picture is the stored one with width and height exchanged.
[[nodiscard]] bool swapsAxes(ExifOrientation orientation);
[[nodiscard]] QSize uprightSize(QSize stored, ExifOrientation orientation);

/// Where the upright picture's pixel (u, v) lies in the stored one (both counted from the top left).
/// Each stored coordinate depends on one upright coordinate only, which lets the resample sample
/// through the turn without making an upright copy.
struct OrientationMap {
    bool swap = false; // stored x follows upright v (and stored y follows u)
    bool flipX = false; // stored x counts from the right
    bool flipY = false; // stored y counts from the bottom

    [[nodiscard]] static OrientationMap of(ExifOrientation orientation);
};

/// A new picture: `source` turned upright. Used where the whole picture is needed upright
/// (tests, small pictures); the slot pictures sample through the turn instead.
[[nodiscard]] QImage turnedUpright(const QImage& source, ExifOrientation orientation);

/// The turn a loaded file gets for the EXIF value read from it: the three quarter-turn values
/// (3, 6, 8) turn it, every other value leaves it as stored; mirrored pictures are not un-mirrored.
[[nodiscard]] ExifOrientation exifTurn(ExifOrientation read);

/// The turn for the orientation value that the camera reports: UP 0, DOWN 1, LEFT 2, RIGHT 3 and
/// the mirrored 4 to 7, which are left as they are.
[[nodiscard]] ExifOrientation cameraOrientation(int cameraValue);
/// The same for the second gallery plugin, which names LEFT and RIGHT the other way round.
[[nodiscard]] ExifOrientation secondGalleryOrientation(int pluginValue);

} // namespace vellomar
