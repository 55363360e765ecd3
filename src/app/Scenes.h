#pragma once

namespace vellomar {

class Application;

/// The scene the game opens with.
inline constexpr const char* kFirstScene = "Loading";

/// Registers every scene of the game with its components and its view: the one place where
/// screens are assembled and wired to what they use.
void registerScenes(Application& app);

} // namespace vellomar
