#pragma once

#include <optional>
#include <string>

#include "app/game_types.h"

namespace engine {
class App;
}

namespace app {

// The type of the saved unfinished match of `juego` that the menu may offer to continue, or
// nothing. A saved file that does not replay (for checkers: whose tags do not read; its moves are
// replayed when the match continues) is set aside with a log line naming the line and the move.
std::optional<tipoPartida> SavedMatchToContinue(engine::App& app, juegos juego);

// As the menu's Continue, for the match scene `scene` already running (with its game manager):
// the saved match's type and game, then the scene again. False when the scene is no match or its
// game has no saved match to go on with.
bool ContinueSavedMatch(engine::App& app, const std::string& scene);

// The position of the match in the current scene as its game writes positions, ending with its
// "turn P" line; nothing when the scene holds no match.
std::optional<std::string> LivePositionText(engine::App& app);

}  // namespace app
