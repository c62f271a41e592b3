#pragma once

#include <optional>

#include "app/game_types.h"

namespace engine {
class App;
}

namespace app {

// The type of the saved unfinished match of `juego` that the menu may offer to continue, or
// nothing. A saved file that does not replay (for checkers: whose tags do not read; its moves are
// replayed when the match continues) is set aside with a log line naming the line and the move.
std::optional<tipoPartida> SavedMatchToContinue(engine::App& app, juegos juego);

}  // namespace app
