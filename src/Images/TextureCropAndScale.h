#pragma once

#include "Images/PictureOrientation.h"

#include <QColor>
#include <QImage>

namespace vellomar {

/// The pixel sizes of the pictures that the game keeps.
struct PictureSizes {
    static constexpr int slotWidth = 523; // a slot picture has the shape of a card face
    static constexpr int slotHeight = 841;
    static constexpr int stripCellWidth = 62; // one picture of a saved set's thumbnail strip
    static constexpr int stripCellHeight = 100;
    static constexpr int stripCells = 5;
};

/// Cuts a picture to a target shape and resamples it, by hand, so that every pixel is known.
class TextureCropAndScale {
public:
    enum class Crop { Width, Height };

    /// What ResampleAndCrop does with a source of the given upright size, worked out in single
    /// precision with every conversion truncating toward zero. A source is never enlarged in
    /// height; a low one keeps its height and takes the target's aspect. The kept region is
    /// centred, in rows counted from the bottom.
    struct Plan {
        Crop crop = Crop::Height;
        int xOffset = 0;
        int yOffset = 0;
        int width = 0;
        int height = 0;
        float scale = 1;
    };
    [[nodiscard]] static Plan plan(QSize source, int targetWidth, int targetHeight);

    /// The source cut to the target's aspect around its centre and resampled bilinearly, every
    /// channel alike (alpha too). `turn` is applied on the way: the samples are taken from the
    /// stored pixels through it, so no upright copy of a large photo is made, and the result is
    /// the same as cutting the upright picture. Throws PictureError when nothing would be left
    /// (a source one pixel high, an empty one).
    [[nodiscard]] static QImage ResampleAndCrop(
        const QImage& source, int targetWidth, int targetHeight, ExifOrientation turn = ExifOrientation::Normal);

    /// Where ResampleAndLetterbox puts the whole source: scaled by the smaller of the two
    /// ratios (up or down), truncated to whole pixels and centred, `left` and `bottom` being the
    /// widths of the bars on those sides.
    struct Fit {
        int left = 0;
        int bottom = 0;
        int width = 0;
        int height = 0;
        float scale = 1;
    };
    [[nodiscard]] static Fit fit(QSize source, int targetWidth, int targetHeight);

    /// The whole source in a picture of exactly the target size, scaled to fit inside it with the
    /// same bilinear weights as the cut, centred, the bars filled with `background`. Throws
    /// PictureError when the source would shrink to nothing along one side.
    [[nodiscard]] static QImage ResampleAndLetterbox(
        const QImage& source, int targetWidth, int targetHeight, QColor background);
};

} // namespace vellomar
