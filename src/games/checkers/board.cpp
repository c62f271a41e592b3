/*
 * Fills the opening position in one pass, leaving the other squares empty.
 */
#include "games/checkers/board.h"

namespace checkers {

namespace {

// Four playable squares per row over three rows give kPiecesPerPlayer.
constexpr int kHomeRows = 3;

}  // namespace

Board StartBoard() {
    Board board{};
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            if (!PlayableSquare(x, y)) continue;
            if (y < kHomeRows) board[x][y].player = kPlayer2;
            if (y >= kBoardSize - kHomeRows) board[x][y].player = kPlayer1;
        }
    }
    return board;
}

}  // namespace checkers
