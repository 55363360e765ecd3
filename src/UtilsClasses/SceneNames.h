#pragma once

#include <QLatin1String>

namespace vellomar::SceneNames {

// The scenes of the game, as every scene change names them (Utils::goToScene). Names are
// looked up without regard to case. A screen that carries the orientation watcher also exists
// as its base name followed by "Landscape".

/// The main screen, and every way back to it.
inline constexpr QLatin1String StartScreen {"StartScreenPortrait"};
/// The new-game options, the customise screen and the picture screen.
inline constexpr QLatin1String CreateGame {"CreateGamePortrait"};
inline constexpr QLatin1String CustomizeGame {"CustomizeGamePortrait"};
inline constexpr QLatin1String Images {"ImagesPortrait"};
inline constexpr QLatin1String SearchGames {"SearchGamesPortrait"};
/// The match's base name: entries pass it through Tiltable::sceneWithTilt.
inline constexpr QLatin1String Match {"VazaRezu"};
inline constexpr QLatin1String Shop {"ShopScene"};
/// The card-back designer.
inline constexpr QLatin1String WebView {"WebView"};

} // namespace vellomar::SceneNames
