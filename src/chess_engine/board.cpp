#include "chess_engine/board.h"

namespace chess_engine {

// A function-local static: made on first use and kept for the whole run.
Board& Board::Instance() {
    static Board instance;
    return instance;
}

void Board::SetupBoard() {
    for (int x = 0; x < kSize; ++x) {
        for (int y = 0; y < kSize; ++y) _board[x][y] = std::make_unique<Tile>(x, y);
    }
}

Tile* Board::GetTileFromBoard(Vector2 tile) const {
    return _board[static_cast<int>(tile.x)][static_cast<int>(tile.y)].get();
}

}  // namespace chess_engine
