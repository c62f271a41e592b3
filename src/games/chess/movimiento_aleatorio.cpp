/*
 * Picks a random legal move by keeping one drawn square per movable piece, so a queen with twenty
 * squares weighs no more than a pawn with one.
 */
#include "games/chess/movimiento_aleatorio.h"

#include <vector>

#include "engine/random_source.h"

namespace chess {

std::optional<MovimientoAleatorio> ElegirMovimientoAleatorio(TableroAjedrez& tablero, int jugador,
                                                             engine::RandomSource& random) {
    std::vector<MovimientoAleatorio> candidatos;
    // The ids are copied, so the loop does not walk the board's own list while LPosPosibles works
    // on it.
    const std::vector<int> piezas = tablero.Lista(jugador);
    for (const int id : piezas) {
        const std::vector<Pos> lista = tablero.LPosPosibles(id, true);
        if (lista.empty()) continue;
        const int i = random.Range(0, static_cast<int>(lista.size()));
        candidatos.push_back({id, lista[static_cast<std::size_t>(i)]});
    }
    if (candidatos.empty()) return std::nullopt;
    return candidatos[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidatos.size())))];
}

}  // namespace chess
