#pragma once

#include <array>

#include "chess_engine/piece.h"
#include "chess_engine/vector2.h"

namespace chess_engine {

// The numbers of the evaluation: a material value per kind of piece and, per kind and side, an
// 8×8 table of positional values in hundredths of a pawn. A table is indexed [first][second]; a
// mirror table is its plain table with the first index reversed.
class Weights {
  public:
    using Table = std::array<std::array<int, 8>, 8>;

    // Builds the fourteen tables from their constant data.
    Weights();

    // The material value of a kind, in whole pawns; -1 for UNKNOWN.
    int GetPieceWeight(Piece::pieceType type) const;
    // Entry [(int)position.x][(int)position.y] of the table for `type`: the plain table for WHITE,
    // the mirror table for any other colour; -1 for UNKNOWN. The caller keeps the pair in 0-7.
    int GetBoardWeight(Piece::pieceType type, Vector2 position, Piece::playerColor color) const;
    // The positional value of a piece standing on `square` (x column, y row). The tables' first
    // index is the row, so their layout reads as the board: WHITE's pawns gain 50 on row 1, the
    // row before they would promote, and BLACK reads the mirror table.
    int GetSquareWeight(Piece::pieceType type, Vector2 square, Piece::playerColor color) const;

    Table PawnBoardWeight;
    Table PawnMirrorBoardWeight;
    Table KnightBoardWeight;
    Table KnightMirrorBoardWeight;
    Table BishopBoardWeight;
    Table BishopMirrowBoardWeight;
    Table RookBoardWeight;
    Table RookMirrorBoardWeight;
    Table QueenBoardWeight;
    Table QueenMirrorBoardWeight;
    Table KingBoardWeight;
    Table KingMirrorBoardWeight;
    // Built with the others but never read: the king keeps its middlegame table to the end.
    Table KingEndBoardWeight;
    Table KingEndMirrorBoardWeight;
};

}  // namespace chess_engine
