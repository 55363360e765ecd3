#pragma once

#include <QImage>

#include <vector>

namespace vellomar {

/// Blends `cell` into `strip` with its left edge at `xShift`: each strip pixel moves toward the
/// cell's by the cell's alpha, so an opaque cell replaces what lay there. Parts outside the strip
/// are left out.
void addTex(QImage& strip, const QImage& cell, int xShift);

/// The thumbnail strip of a saved picture set: its first five pictures, each cut to 62 x 100,
/// side by side. A picture under 100 pixels high covers only its own part of its cell; the rest
/// stays transparent. Throws PictureError when there is no picture or one cannot be cut.
[[nodiscard]] QImage makeThumbnailStrip(const std::vector<QImage>& pictures);

} // namespace vellomar
