#pragma once

#include "chess_engine/vector2.h"

namespace chess_engine {

// A piece of the engine's own board model: its kind, its side and whether it has moved in the
// game. The search moves pieces between tiles by reference and never changes their fields.
class Piece {
  public:
    enum class pieceType { UNKNOWN = -1, KING = 0, QUEEN = 1, BISHOP = 2, ROOK = 3, KNIGHT = 4, PAWN = 5 };
    enum class playerColor { UNKNOWN = -1, BLACK = 0, WHITE = 1 };

    // A piece of unknown kind and side that has not moved, as a fresh template instance is.
    Piece() = default;
    Piece(pieceType type, playerColor player, bool hasMoved = false)
        : _type(type), _player(player), _hasMoved(hasMoved) {}

    pieceType Type() const { return _type; }
    playerColor Player() const { return _player; }
    bool HasMoved() const { return _hasMoved; }
    void SetHasMoved(bool hasMoved) { _hasMoved = hasMoved; }

    // A square recorded in the piece itself. Nothing in the search reads or moves it: a piece's
    // positional value is taken at the tile that holds it.
    Vector2 position;

  private:
    pieceType _type = pieceType::UNKNOWN;
    playerColor _player = playerColor::UNKNOWN;
    bool _hasMoved = false;
};

}  // namespace chess_engine
