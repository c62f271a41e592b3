#pragma once

namespace engine {
class Node;
}

namespace app {

// Builds "Scenes/Splash": the game manager's tree, the maker's logo, a spinning cube and the
// animation that plays the splash sound and then opens the menu.
void BuildSplashScene(engine::Node& root);

}  // namespace app
