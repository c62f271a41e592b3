#pragma once

#include <array>
#include <memory>

#include "chess_engine/tile.h"
#include "chess_engine/vector2.h"

namespace chess_engine {

// The process-wide engine board. Its grid of tiles is indexed [x][y] (column, then row) and may
// be replaced as a whole by the caller before a search. The grid owns its tiles; the pieces the
// tiles refer to belong to the caller and must outlive every search over the grid.
class Board {
  public:
    static constexpr int kSize = 8;
    using Grid = std::array<std::array<std::unique_ptr<Tile>, kSize>, kSize>;

    // The single board; the first call makes it with a grid whose cells hold no tiles.
    static Board& Instance();

    // Puts a new empty Tile(x, y) in every cell [x][y].
    void SetupBoard();
    // The tile at the grid cell of `tile`, fractions cut toward zero. The caller keeps the pair on
    // the board; a cell without a tile gives nullptr.
    Tile* GetTileFromBoard(Vector2 tile) const;

    Grid _board;

  private:
    Board() = default;
};

}  // namespace chess_engine
