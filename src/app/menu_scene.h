#pragma once

namespace engine {
class Node;
}

namespace app {

// Builds "Scenes/Menu": the game manager's tree, then the menu object "Menu" with the logo, the
// grid of four game cards ("Menu/Games/Chess", ".../Morris", ".../Reversi", ".../Checkers"), the
// match-type panel "Menu/Modes" ("VsCpu", "TwoPlayers", "Back"), and the settings and rate
// buttons ("Menu/Bar/Settings", "Menu/Bar/Rate").
void BuildMenuScene(engine::Node& root);

}  // namespace app
