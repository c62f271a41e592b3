/*
 * Finds the legal move of the game's own board that matches a move of the expert.
 */
#include "games/chess/expert_move.h"

#include "games/chess/expert/board_bridge.h"

namespace chess {

std::optional<MovimientoAjedrez> MovimientoDelExperto(const TableroAjedrez& tablero, expert::Move move) {
    if (move.IsNone()) return std::nullopt;
    const Pos origen = expert::PosOf(move.from);
    const Pos destino = expert::PosOf(move.to);
    for (const MovimientoAjedrez& mov : LegalMovimientos(tablero)) {
        if (!(mov.origen == origen) || !(mov.destino == destino)) continue;
        // Promotions on the same squares differ only in the piece, and a plain move must match an
        // entry without one.
        if (move.promotion != 0 ? mov.promocion == expert::FichaOf(move.promotion) : !mov.promocion)
            return mov;
    }
    return std::nullopt;
}

}  // namespace chess
