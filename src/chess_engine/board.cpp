#include "chess_engine/board.h"

#include <cassert>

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
    assert(tile.x >= 0 && tile.x < kSize && tile.y >= 0 && tile.y < kSize);
    return _board[static_cast<int>(tile.x)][static_cast<int>(tile.y)].get();
}

}  // namespace chess_engine
