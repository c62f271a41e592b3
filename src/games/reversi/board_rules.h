#pragma once

#include <array>
#include <cstdint>
#include <optional>

// The rules of the reversi board, shared by the match (its cells mark and flip through these) and
// by the snapshot, the computer player, perft and the tools, so that all of them agree on what a
// legal move is and which discs it turns.
namespace reversi {

inline constexpr int kBoardSize = 8;
inline constexpr int kCellCount = kBoardSize * kBoardSize;
inline constexpr int kEmpty = 0;
inline constexpr int kPlayer1 = 1;
inline constexpr int kPlayer2 = 2;
// A line between two discs of the mover holds at most the six cells between the board's edges.
inline constexpr int kMaxFlipsPerDirection = kBoardSize - 2;

// Cell states indexed [x][y]: 0 empty, 1 and 2 the players' discs.
using Grid = std::array<std::array<std::int8_t, kBoardSize>, kBoardSize>;

struct Cell {
    int x = 0;
    int y = 0;
    friend bool operator==(Cell, Cell) = default;
};

struct Direction {
    int dx = 0;
    int dy = 0;
};

// The eight directions in the order in which the game searches and flips: up, then clockwise.
inline constexpr std::array<Direction, 8> kDirections{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

// One bit per cell, bit y * 8 + x, so that increasing bit order is the visiting order (y from 0 to
// 7, and x from 0 to 7 within each y).
using MoveMask = std::uint64_t;

constexpr bool OnBoard(int x, int y) {
    return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize;
}
constexpr int Opponent(int player) {
    return kPlayer1 + kPlayer2 - player;
}
constexpr int BitIndex(int x, int y) {
    return y * kBoardSize + x;
}
constexpr Cell CellOfBit(int bit) {
    return {bit % kBoardSize, bit / kBoardSize};
}

// The four starting discs: (3,3) and (4,4) for player 1, (4,3) and (3,4) for player 2.
Grid StartGrid();

// The direction search from a disc of `player` at (x, y): steps over one or more discs of the
// opponent and returns the empty cell that ends them, which is a legal move of `player`. Nothing
// when the line ends at the edge or at the player's own disc, or when no opponent disc was passed.
std::optional<Cell> MarkInDirection(const Grid& grid, int x, int y, Direction d, int player);

// The flip walk from a disc just placed at (x, y) by `player`: how many opponent discs in a row
// are closed off by another disc of `player` in direction d. Those are the cells (x + i*dx,
// y + i*dy) for i = 1..n; 0 when the line ends at an empty cell or at the edge.
int EnclosedInDirection(const Grid& grid, int x, int y, Direction d, int player);

// Every legal move of `player`: the direction search from each of the player's discs, in the
// game's order.
MoveMask LegalMoves(const Grid& grid, int player);

// Cells in state `state`.
int CountDiscs(const Grid& grid, int state);

}  // namespace reversi
