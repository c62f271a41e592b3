/*
 * Solve picks one of two searches by the number of empty cells. Search orders its moves by the
 * replies they leave and uses the table; once few cells are empty it hands over to SearchShallow,
 * which ends in LastEmpty at a single empty cell. Scores are for the player to move, so each step
 * down swaps and negates the window and negates the result. After an abort the searches return 0
 * as a filler, so the move loops check control_ before using a value.
 */
#include "games/reversi/expert/endgame_solver.h"

#include <algorithm>
#include <array>
#include <bit>

namespace reversi::expert {

namespace {

// Below this many empty cells the solver walks the empty cells instead of generating moves, and
// keeps nothing in the table.
constexpr int kShallowEmpties = 7;
// Outside every margin (-64 to 64), so a `best` still at -kInfinity means no move was searched.
constexpr int kInfinity = 1000;

// The four 4×4 quarters of the board: at the end, moving in a quarter with an odd number of empty
// cells tends to keep the last move there.
constexpr std::array<Bits, 4> kQuarters{0x000000000F0F0F0FULL, 0x00000000F0F0F0F0ULL, 0x0F0F0F0F00000000ULL,
                                        0xF0F0F0F000000000ULL};

// Returns whole quarter masks, not cells: with cells 0, 1 and 63 empty, only the last quarter is
// odd, so 63 is tried first.
Bits OddQuarters(Bits empty) {
    Bits odd = 0;
    for (const Bits q : kQuarters) {
        if (std::popcount(empty & q) & 1) odd |= q;
    }
    return odd;
}

struct OrderedMove {
    int square;
    Bits flips;
    int key;  // lower first
};

}  // namespace

int EndgameSolver::Solve(const Board& board, int alpha, int beta) {
    if (board.EmptyCount() < kShallowEmpties) return SearchShallow(board.me, board.opp, alpha, beta, false);
    return Search(board, KeysOf(board), alpha, beta, false);
}

// Needs no window, as at most one disc can still be placed. With 40 discs against 23 and 3 turned,
// 17 + 6 + 1 = 24, which is 44 to 20.
int EndgameSolver::LastEmpty(Bits me, Bits opp, int square) {
    control_.Tick();
    if (const Bits flips = Flips(me, opp, square)) {
        // The mover takes the cell: its disc plus the turned ones change sides.
        return std::popcount(me) - std::popcount(opp) + 2 * std::popcount(flips) + 1;
    }
    // The mover has to pass and the opponent fills the cell; the margin stays the mover's, hence
    // the minus signs.
    if (const Bits flips = Flips(opp, me, square)) {
        return std::popcount(me) - std::popcount(opp) - 2 * std::popcount(flips) - 1;
    }
    return std::popcount(me) - std::popcount(opp);
}

int EndgameSolver::SearchShallow(Bits me, Bits opp, int alpha, int beta, bool passed) {
    const Bits empty = ~(me | opp);
    if (std::popcount(empty) == 1) return LastEmpty(me, opp, std::countr_zero(empty));
    if (control_.Tick()) return 0;
    // Reached only when Solve is given a full board, since deeper lines stop at one empty cell.
    if (empty == 0) return std::popcount(me) - std::popcount(opp);

    int best = -kInfinity;
    const Bits odd = OddQuarters(empty);
    // Odd quarters first, then the rest.
    for (const Bits group : {empty & odd, empty & ~odd}) {
        for (Bits cells = group; cells != 0; cells &= cells - 1) {
            const int square = std::countr_zero(cells);
            const Bits flips = Flips(me, opp, square);
            if (flips == 0) continue;
            // alpha is never raised here, so the better of alpha and best bounds the child: with
            // alpha -2, best 4 and beta 10 it gets (-10, -4).
            const int value = -SearchShallow(opp & ~flips, me | flips | (Bits{1} << square), -beta,
                                             -std::max(alpha, best), false);
            if (control_.Aborted()) return 0;
            if (value > best) {
                best = value;
                if (best >= beta) return best;
            }
        }
    }
    if (best != -kInfinity) return best;
    // No move: pass, or the game is over.
    if (passed) return std::popcount(me) - std::popcount(opp);
    return -SearchShallow(opp, me, -beta, -alpha, true);
}

int EndgameSolver::Search(const Board& board, const ZobristKeys& keys, int alpha, int beta, bool passed) {
    if (control_.Tick()) return 0;
    const int empties = board.EmptyCount();
    if (empties < kShallowEmpties) return SearchShallow(board.me, board.opp, alpha, beta, passed);

    int hashMove = kNoMove;
    if (const TtEntry* entry = table_.Probe(keys.key)) {
        hashMove = entry->move;
        // The entry's depth is not compared because each score stored here is solved to the end of
        // the game; a depth-limited search must not share this table.
        if (entry->bound == Bound::Exact) return entry->score;
        if (entry->bound == Bound::Lower && entry->score >= beta) return entry->score;
        if (entry->bound == Bound::Upper && entry->score <= alpha) return entry->score;
    }

    Bits moves = Moves(board);
    if (moves == 0) {
        if (passed) return board.DiscMargin();
        return -Search(board.Passed(), KeysAfterPass(keys), -beta, -alpha, true);
    }

    // The opponent's fewest replies first (corners counted twice), the table's move before all.
    std::array<OrderedMove, 32> list{};
    int count = 0;
    for (; moves != 0; moves &= moves - 1) {
        const int square = std::countr_zero(moves);
        const Bits flips = Flips(board.me, board.opp, square);
        const Board child = Play(board, square, flips);
        const Bits replies = Moves(child);
        int key = 4 * (std::popcount(replies) + std::popcount(replies & kCorners));
        // Other keys are never negative, so this one sorts first.
        if (square == hashMove) key = -kInfinity;
        list[count++] = {square, flips, key};
    }
    std::sort(list.begin(), list.begin() + count,
              [](const OrderedMove& a, const OrderedMove& b) { return a.key < b.key; });

    // alpha rises in the loop, but the bound stored below must be judged against the window the
    // caller gave.
    const int alphaIn = alpha;
    int best = -kInfinity;
    int bestMove = kNoMove;
    for (int i = 0; i < count; ++i) {
        const OrderedMove& m = list[i];
        const Board child = Play(board, m.square, m.flips);
        const ZobristKeys childKeys = KeysAfterMove(keys, m.square, m.flips);
        int value;
        if (i == 0) {
            value = -Search(child, childKeys, -beta, -alpha, false);
        } else {
            // Asks only whether the move beats alpha: at alpha 4 the child gets (-5, -4). A value
            // strictly inside the window is searched again for its true size.
            value = -Search(child, childKeys, -alpha - 1, -alpha, false);
            if (value > alpha && value < beta && !control_.Aborted())
                value = -Search(child, childKeys, -beta, -alpha, false);
        }
        // Leaving before the store keeps filler scores out of the table.
        if (control_.Aborted()) return 0;
        if (value > best) {
            best = value;
            bestMove = m.square;
            if (value > alpha) alpha = value;
            if (alpha >= beta) break;
        }
    }
    const Bound bound = best <= alphaIn ? Bound::Upper : best >= beta ? Bound::Lower : Bound::Exact;
    table_.Store(keys.key, empties, best, bound, bestMove);
    return best;
}

}  // namespace reversi::expert
