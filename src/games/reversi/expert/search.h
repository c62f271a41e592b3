#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "games/reversi/board_rules.h"
#include "games/reversi/expert/bitboard.h"
#include "games/reversi/expert/search_control.h"
#include "games/reversi/expert/transposition_table.h"
#include "games/reversi/expert/zobrist.h"

// The expert's search: iterative deepening principal variation search over the bitboard, with a
// transposition table, the table's move first, then killer moves, history and the opponent's
// fewest replies, and the exact endgame solver wherever the remaining depth reaches the end of
// the game. It stops at its time budget, its depth or node cap, or the caller's stop flag, and
// answers at once when the answer is settled: no move or a single one, or a proven result.
namespace reversi::expert {

// A finished game's score: its margin in disc units, pushed beyond every static score so that a
// proven win is worth more than any hope.
inline constexpr int kWin = 100000;
constexpr int TerminalScore(int margin) {
    return margin * 100 + (margin > 0 ? kWin : margin < 0 ? -kWin : 0);
}

// With this many empty cells or fewer the search plays for the exact final margin, however long
// that takes (tens of milliseconds); the stop flag and a node cap still end it.
inline constexpr int kExactEmpties = 14;
// Up to this many empty cells, once a few iterations have ordered the moves, the search tries the
// exact solve within its budget when the budget is likely to be enough.
inline constexpr int kTryExactEmpties = 20;

struct SearchLimits {
    int millis = 1000;           // the time budget; 0 for none
    int maxDepth = 64;           // plies, passes included
    std::uint64_t maxNodes = 0;  // 0 for none
};

struct SearchResult {
    int move = kNoMove;   // a cell's bit index, kPass when the mover must pass, kNoMove when over
    int score = 0;        // for the mover, 100 to a disc; a proven result is its margin times 100
    bool proven = false;  // the game's outcome (win, loss or draw) is certain
    bool exact = false;   // the score is the final margin with best play from both sides
    int depth = 0;        // of the last completed iteration
    std::uint64_t nodes = 0;
    double millis = 0.0;
};

class Searcher {
  public:
    Searcher();

    SearchResult Search(const Board& board, const SearchLimits& limits, const std::atomic<bool>& stop);

  private:
    struct RootMove {
        int square;
        Bits flips;
        int score;
    };
    // One iteration at `depth` over the root moves, best first afterwards; false when aborted
    // before the first move was searched.
    bool SearchRoot(const Board& board, std::array<RootMove, 32>& moves, int count, int depth,
                    SearchControl& control, int& bestIndex, int& bestScore);
    int Pvs(const Board& board, const ZobristKeys& keys, int depth, int alpha, int beta, int ply, bool passed,
            SearchControl& control);
    int SolveWithin(const Board& board, int alpha, int beta, SearchControl& control);

    TranspositionTable table_;
    TranspositionTable endgameTable_;
    std::array<std::array<int, 2>, 128> killers_{};
    std::array<int, 64> history_{};
};

// For callers holding the board rules' grid: the search for `player` to move.
SearchResult SearchGrid(Searcher& searcher, const Grid& grid, int player, const SearchLimits& limits,
                        const std::atomic<bool>& stop);

}  // namespace reversi::expert
