#pragma once

namespace engine {
class Node;
}

namespace app {

// Object names of the game manager's tree, under the object "GameManager".
inline constexpr const char* kGameManagerObject = "GameManager";
inline constexpr const char* kTextsObject = "Texts";
inline constexpr const char* kAudioObject = "Audio";
inline constexpr const char* kSettingsObject = "Settings";
inline constexpr const char* kRatePromptObject = "RatePrompt";
inline constexpr const char* kFlyingCanvasObject = "FlyingCanvas";

// Builds the game manager's object tree under `sceneRoot`: the game manager itself, kept across
// scene loads, with the translation table, the audio manager and its clips, the music tracks,
// the settings panel, the rating prompt, the canvas flying pieces cross, the analytics manager
// and the privacy notice. Every scene builder
// calls it first, so whichever scene the app opens in has a game manager; once one is running,
// later scenes keep using it and no copy is built.
void BuildGameManagerTree(engine::Node& sceneRoot);

}  // namespace app
