/*
 * Counts by recursion, spending one of the remaining plies on each move or pass.
 */
#include "games/reversi/expert/perft.h"

#include <bit>

namespace reversi::expert {

std::uint64_t Perft(const Board& board, int plies) {
    if (plies == 0) return 1;
    Bits moves = Moves(board);
    if (moves == 0) {
        if (Moves(board.Passed()) == 0) return 1;
        return Perft(board.Passed(), plies - 1);
    }
    // On the last ply each legal move is one sequence, so none has to be played.
    if (plies == 1) return static_cast<std::uint64_t>(std::popcount(moves));
    std::uint64_t count = 0;
    for (; moves != 0; moves &= moves - 1) {
        const int square = std::countr_zero(moves);
        count += Perft(Play(board, square, Flips(board.me, board.opp, square)), plies - 1);
    }
    return count;
}

}  // namespace reversi::expert
