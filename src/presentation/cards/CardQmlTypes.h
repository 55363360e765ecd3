#pragma once

namespace vellomar {

/// Makes the card types known to QML under "Vellomar.Cards", and the card views' files
/// reachable under qrc:/vellomar/cards/. The application calls it once before it loads QML.
void registerCardQmlTypes();

/// Where the card views' QML lies.
inline constexpr const char* kCardQmlRoot = "qrc:/vellomar/cards/";

} // namespace vellomar
