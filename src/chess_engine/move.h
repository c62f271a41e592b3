#pragma once

namespace chess_engine {

class Piece;
class Tile;

// The lowest score of the search window; every move record starts with it.
inline constexpr int kLowestScore = -100000000;

// A move of the engine board: the two tiles, the piece that moves, the piece that stood on the
// target when the record was made, and the value the search gave it.
struct Move {
    Tile* firstPosition = nullptr;
    Tile* secondPosition = nullptr;
    Piece* pieceMoved = nullptr;
    Piece* pieceKilled = nullptr;
    int score = kLowestScore;
};

}  // namespace chess_engine
