#pragma once

#include <array>
#include <cstdint>

// Coordinates, players and piece codes of the checkers board, shared by the squares, the match,
// the snapshot, the position files and the tools.
namespace checkers {

inline constexpr int kBoardSize = 8;
inline constexpr int kSquareCount = kBoardSize * kBoardSize;
inline constexpr int kEmpty = 0;
inline constexpr int kPlayer1 = 1;
inline constexpr int kPlayer2 = 2;
// Player 1's men move toward smaller y, player 2's toward larger y.
inline constexpr int kForwardP1 = -1;
inline constexpr int kForwardP2 = 1;
// The row on which each player's men are crowned.
inline constexpr int kFarRowP1 = 0;
inline constexpr int kFarRowP2 = kBoardSize - 1;
inline constexpr int kPiecesPerPlayer = 12;

constexpr bool OnBoard(int x, int y) {
    return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize;
}
// Pieces stand only on the squares where x + y is even.
constexpr bool PlayableSquare(int x, int y) {
    return (x + y) % 2 == 0;
}
constexpr int Opponent(int player) {
    return kPlayer1 + kPlayer2 - player;
}
constexpr int FarRow(int player) {
    return player == kPlayer1 ? kFarRowP1 : kFarRowP2;
}

// What stands on one square: the owner (0 for none) and whether it is crowned.
struct Piece {
    std::int8_t player = kEmpty;
    bool king = false;
    friend bool operator==(Piece, Piece) = default;
};

// A whole board indexed [x][y].
using Board = std::array<std::array<Piece, kBoardSize>, kBoardSize>;

// The twelve men of each player on the dark squares of their three home rows: player 2 on rows 0
// to 2, player 1 on rows 5 to 7.
Board StartBoard();

}  // namespace checkers
