#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "chess_engine/board.h"
#include "chess_engine/move.h"
#include "chess_engine/search_grid.h"
#include "chess_engine/weights.h"

namespace engine {
class Log;
class RandomSource;
}  // namespace engine

namespace chess_engine {

// Chooses BLACK's move on Board::Instance() with a fixed-depth, fail-hard alpha-beta search over
// the pseudo-legal moves, without move ordering. Moves are tried piece by piece (rows, then
// columns) in the generator's order; leaves are scored by material plus piece-square values in
// 32-bit floats. One object serves one GetMove call.
//
// The search works on a one-byte-per-square copy of the tile grid, made once per call: moves are
// tried and undone there in place, the move lists are walked straight off it, and the evaluation's
// sums follow each move, so no node allocates or rescans the board.
class AlphaBeta {
  public:
    // The upper limit of the search window.
    static constexpr int kHighestScore = 1000000000;

    // A search of a given depth, for tools and tests.
    struct FixedDepth {
        int plies = 0;
    };

    // A search for the computer level `nivelCPU`: level 3 searches 4 plies, level 2 draws 2, 3 or 4
    // plies with chances 30/30/40 in 100, and every other level 40/40/20. The drawn depth goes to
    // `log` when one is given.
    AlphaBeta(int nivelCPU, engine::RandomSource& random, engine::Log* log = nullptr);
    // `log`, when given, hears why a grid was refused.
    explicit AlphaBeta(FixedDepth depth, engine::Log* log = nullptr);

    // The chosen BLACK move, with tiles and pieces of the board's grid and its value as score. When
    // no BLACK move reaches a value above kLowestScore it is the placeholder from tile (0, 0) to tile
    // (0, 0). A grid with a missing tile, or a tile whose position is not its cell, is not searched:
    // the answer is then a record without tiles, and the log (when given) says which cell was
    // wrong. The grid is left as it was.
    Move GetMove();

    int MaxDepth() const { return maxDepth; }
    int NivelCPU() const { return nivelCPU; }
    // The number of AB calls (nodes, leaves included) of the last GetMove.
    std::int64_t NodeCount() const { return _nodes; }

  private:
    using Code = search_grid::Code;

    static int _DrawDepth(int level, engine::RandomSource& random);
    void _BuildValueTables();
    // Reads the grid into the mailbox; what is wrong with the grid, or empty.
    std::string _GetBoardState();
    template <bool kMax>
    int AB(int depth, int alpha, int beta);
    template <bool kMax>
    bool _Consider(int value, bool root, int from, int to, int& alpha, int& beta);
    template <bool kMax>
    int _SearchAboveLeaves(int depth, int alpha, int beta);
    template <bool kMax>
    int _SearchLastPly(int alpha, int beta);
    // What undoing a move on the grid needs: the two squares, their codes, and the masks and sums
    // from before.
    struct FakeMove {
        int from;
        int to;
        Code mover;
        Code captured;
        std::array<std::uint64_t, 2> movers;
        search_grid::Totals totals;
    };
    FakeMove _DoFakeMove(int from, int to);
    void _UndoFakeMove(const FakeMove& undo);
    search_grid::Totals _TotalsAfter(int from, int to, Code mover, Code captured) const;
    int _Evaluate(const search_grid::Totals& totals) const;
    Move _CreateMove(int from, int to) const;

    int maxDepth = 0;
    int nivelCPU = 0;
    Weights _weight;
    // Per code and mailbox square, the positional value the evaluation reads; per code, its
    // material. Zero for empty squares and unknown kinds, so captures need no test.
    std::array<std::array<std::int16_t, search_grid::kSquareCount>, search_grid::kCodeCount> _squareValue{};
    std::array<int, search_grid::kCodeCount> _material{};
    search_grid::Position _position;
    Board* _board = nullptr;
    engine::Log* _log = nullptr;
    std::int64_t _nodes = 0;
    // The best root move so far, as mailbox squares, and its value.
    int _bestFrom = -1;
    int _bestTo = -1;
    int _bestScore = kLowestScore;
    Move bestMove;
};

}  // namespace chess_engine
