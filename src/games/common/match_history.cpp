/*
 * Walks back from the newest move to the one an undo must reach, then counts everything from there
 * on.
 */
#include "games/common/match_history.h"

namespace games {

std::size_t UndoLength(const std::vector<MoveMark>& moves, int human) {
    std::size_t n = moves.size();
    if (human == 0) {
        while (n > 0 && moves[n - 1].pass) --n;
        return n == 0 ? 0 : moves.size() - (n - 1);
    }
    while (n > 0 && (moves[n - 1].pass || moves[n - 1].mover != human)) --n;
    // For human 1 and movers 1, 2, 1, 2 the walk stops at n = 3, so 4 - 2 = 2 moves go.
    return n == 0 ? 0 : moves.size() - (n - 1);
}

}  // namespace games
