/*
 * Walks the game tree depth first, swapping the players at each ply and adding up the sequences
 * found below each move.
 */
#include "games/reversi/perft.h"

#include <bit>

namespace reversi {

std::uint64_t Perft(const EstadoReversi& estado, int jugador, int plies) {
    if (plies == 0) return 1;
    MoveMask moves = LegalMoves(estado.matriz, jugador);
    const int rival = Opponent(jugador);
    if (moves == 0) {
        if (LegalMoves(estado.matriz, rival) == 0) return 1;
        return Perft(estado, rival, plies - 1);
    }
    // On the last ply each legal move is one sequence, so counting bits avoids building the
    // boards.
    if (plies == 1) return static_cast<std::uint64_t>(std::popcount(moves));
    std::uint64_t count = 0;
    while (moves != 0) {
        const Cell cell = CellOfBit(std::countr_zero(moves));
        moves &= moves - 1;
        count += Perft(estado.ObtEstadoMov(cell.x, cell.y, jugador), rival, plies - 1);
    }
    return count;
}

}  // namespace reversi
