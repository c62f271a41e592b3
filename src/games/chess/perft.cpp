/*
 * Counts move sequences depth first, giving each move its own board copy so that no move has to be
 * undone.
 */
#include "games/chess/perft.h"

#include <vector>

namespace chess {

std::uint64_t Perft(const TableroAjedrez& tablero, int plies) {
    if (plies <= 0) return 1;
    TableroAjedrez pos = tablero;
    const int jugador = pos.turnoAct;
    const std::vector<int> piezas = pos.Lista(jugador);
    std::uint64_t total = 0;
    for (const int id : piezas) {
        const std::vector<Pos> destinos = pos.LPosPosibles(id, true);
        // The last ply adds list sizes without playing the moves: a piece with two targets adds 2.
        if (plies == 1) {
            total += destinos.size();
            continue;
        }
        for (const Pos destino : destinos) {
            TableroAjedrez siguiente = pos;
            if (siguiente.Mover(id, destino).promocion) siguiente.Promocionar(id, Ficha::reina);
            // The recursive call reads its side from turnoAct, so the turn must pass first.
            siguiente.turnoAct = jugador == kJugador1 ? kJugador2 : kJugador1;
            total += Perft(siguiente, plies - 1);
        }
    }
    return total;
}

}  // namespace chess
