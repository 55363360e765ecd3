#pragma once

#include "presentation/theme/Theme.h"

namespace vellomar {

/// Theme numbers, as the user's settings hold them.
enum class ThemeNumber { Stone = 0, Cartoon = 1, Wood = 2, SciFi = 3 };

/// The stone theme, the default.
Theme stoneTheme();
Theme cartoonTheme();
Theme woodTheme();
Theme sciFiTheme();

/// The theme of a number: 1 cartoon, 2 wood, 3 sci-fi, and stone for any other.
Theme themeByNumber(int number);
/// The theme of a name ("stone", "cartoon", "wood", "scifi"); stone for any other.
Theme themeNamed(const QString& name);

} // namespace vellomar
