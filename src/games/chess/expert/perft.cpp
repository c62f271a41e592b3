/*
 * Counts legal move sequences by playing and undoing each generated move in place; at depth 1 it
 * tallies moves without recursing further.
 */
#include "games/chess/expert/perft.h"

namespace chess::expert {

std::uint64_t Perft(Position& pos, int depth) {
    if (depth == 0) return 1;
    MoveList list;
    pos.GenerateMoves(list);
    std::uint64_t total = 0;
    for (Move m : list) {
        Undo u;
        if (!pos.Make(m, u)) continue;
        total += depth == 1 ? 1 : Perft(pos, depth - 1);
        pos.UndoMove(m, u);
    }
    return total;
}

}  // namespace chess::expert
