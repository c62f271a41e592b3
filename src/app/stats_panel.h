#pragma once

#include <array>

#include "app/game_types.h"
#include "engine/component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace app {

// The statistics of one game, reachable from the menu's match-type step: for each computer level
// and for two players, the matches played, won, lost and undecided.
class StatsPanel : public engine::Component {
  public:
    static constexpr int kLevels = 4;          // Easy, Medium, Hard and the Expert
    static constexpr int kRows = kLevels + 1;  // the levels, then two players
    static constexpr int kColumns = 4;         // played, won, lost, undecided

    // Scene inputs: the numbers, by row and column, and the game's name label's text code.
    std::array<std::array<engine::Label*, kColumns>, kRows> cifras{};
    engine::Node* nombreJuego = nullptr;

    // Fills the table from the preferences for `juego` and opens the panel.
    void Mostrar(juegos juego);
    void Cerrar();
};

// The panel "Estadisticas" under `parent`, hidden; back closes it.
StatsPanel& BuildStatsPanel(engine::Node& parent);

}  // namespace app
