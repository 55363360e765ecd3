#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace vellomar {

/// The sprite of a control in a theme, painted at the control's own size so that it is sharp at
/// any scale. `name` is "<theme>/<part>/<scale>": a theme's name ("stone", "cartoon", "wood",
/// "scifi"); a part, one of
///   button, buttonDown, accent, accentDown   a button, and the one main button of a screen
///   tile, tileOn                             a count toggle off and on
///   track, trackOn                           a yes/no switch's track, off and on
///   panel, header                            a popup's or list's panel, and its header band
///   field, row                               an input or picture box, and a list row
///   bar, knob                                a scroll bar's track and its handle
///   arrowLeft, arrowRight                    the arrows that page back and forward
/// and the pixels a layout unit takes (the window's scale times the screen's pixel ratio).
QImage paintWidgetArt(const QString& name, QSize size);

} // namespace vellomar
