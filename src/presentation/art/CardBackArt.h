#pragma once

#include <QImage>
#include <QSize>

#include <vector>

namespace vellomar {

/// The built-in card backs are numbered -18 down to -50.
inline constexpr int kFirstBuiltInBack = -18;
inline constexpr int kLastBuiltInBack = -50;
inline constexpr int kBuiltInBackCount = kFirstBuiltInBack - kLastBuiltInBack + 1;

[[nodiscard]] constexpr bool isBuiltInBack(int id)
{
    return id <= kFirstBuiltInBack && id >= kLastBuiltInBack;
}
/// -18, -19, ... -50, in the order the card-back pickers show them.
std::vector<int> builtInBackIds();

/// Paints built-in back `id`: a patterned panel in its own colours inside a white border. Every
/// back differs from the others in its pattern, its colours or both, and looks the same either
/// way up. A null image for an id that is not built in.
QImage paintCardBack(int id, QSize size);

} // namespace vellomar
