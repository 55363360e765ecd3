#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace vellomar {

/// The painted background of a theme ("stone", ...), at `size` (540 by 960 when empty).
QImage paintBackdrop(const QString& theme, QSize size);

} // namespace vellomar
