#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace vellomar {

/// The pictures of the showcase card and the waiting room's demo: large emoji on painted
/// grounds, with the caption that goes with each.
inline constexpr int kDemoPictureCount = 24;

QString demoPictureCaption(int index);
QImage paintDemoPicture(int index, QSize size);

} // namespace vellomar
