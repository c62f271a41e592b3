#pragma once

#include <optional>

#include "games/chess/tablero_ajedrez.h"

namespace engine {
class RandomSource;
}

namespace chess {

struct MovimientoAleatorio {
    int ficha = TableroAjedrez::kSinPieza;
    Pos destino;
};

// A random legal move of `jugador`: for every piece of the player's list, in order, that has a
// legal move, one of its legal squares is drawn uniformly; then one of those pieces is drawn
// uniformly. So every piece that can move is equally likely, then every one of its squares.
// Nothing when the player has no legal move.
std::optional<MovimientoAleatorio> ElegirMovimientoAleatorio(TableroAjedrez& tablero, int jugador,
                                                             engine::RandomSource& random);

}  // namespace chess
