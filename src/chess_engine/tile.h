#pragma once

#include "chess_engine/vector2.h"

namespace chess_engine {

class Piece;

// One square of the engine board. It refers to the piece standing on it (or to none); the piece
// belongs to whoever built the position.
class Tile {
  public:
    // A square at column x, row y, with no piece.
    Tile(int x, int y) : _position{static_cast<float>(x), static_cast<float>(y)} {}

    Vector2 Position() const { return _position; }
    Piece* CurrentPiece() const { return _currentPiece; }
    void SetCurrentPiece(Piece* piece) { _currentPiece = piece; }
    // Puts `newPiece` on the square; the search's fake moves are made of such swaps.
    void SwapFakePieces(Piece* newPiece) { _currentPiece = newPiece; }

  private:
    Vector2 _position;
    Piece* _currentPiece = nullptr;
};

}  // namespace chess_engine
