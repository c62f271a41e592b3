/*
 * Gives scene names one shared definition across all including source files, since inline
 * constants are single objects; these are plain C strings, so compare their text, not pointers.
 */
#pragma once

namespace app {

// Scene names the app registers.
inline constexpr const char* kSceneSplash = "Scenes/Splash";
inline constexpr const char* kSceneMenu = "Scenes/Menu";
inline constexpr const char* kSceneAjedrez = "Scenes/Ajedrez";
inline constexpr const char* kSceneDamas = "Scenes/Damas";
inline constexpr const char* kSceneReversi = "Scenes/Reversi";
inline constexpr const char* kSceneMolino = "Scenes/Molino";

}  // namespace app
