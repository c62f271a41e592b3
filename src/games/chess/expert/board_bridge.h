#pragma once

#include "games/chess/expert/position.h"
#include "games/chess/tablero_ajedrez.h"

// Between the playable board and the expert's board. Player 1 (moving up the screen) is side 0,
// square (x, y) is file x of rank 7 - y; a piece that never moved keeps its castling right.
namespace chess::expert {

// The playable board's position under its own rules (house castling, stalemate loses, no draws).
// With `queenOnly` the side to move promotes to queens alone, as the computer's side does.
Position FromTablero(const TableroAjedrez& tablero, bool queenOnly);

int SquareOf(Pos pos);
Pos PosOf(int square);

// The playable board's piece kind of an expert promotion kind.
Ficha FichaOf(int kind);

}  // namespace chess::expert
