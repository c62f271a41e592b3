#pragma once

#include <array>
#include <utility>
#include <vector>

#include "chess_engine/board.h"
#include "chess_engine/move.h"
#include "chess_engine/piece.h"
#include "chess_engine/vector2.h"

namespace chess_engine {

// Lists the pseudo-legal moves of one piece on an engine board: how each kind moves and captures,
// with no test of check and no castling, en passant or promotion. A pawn may advance two squares
// while its piece says it has not moved. One generator serves one piece: its result list only
// grows.
class MoveFactory {
  public:
    explicit MoveFactory(Board& board);

    // Appends the moves of `piece` standing at `position` to `moves` and returns that list. A piece
    // of kind UNKNOWN gets none, and so does a position whose grid cell has no tile. A cell without
    // a tile is never a target and ends a sliding ray.
    const std::vector<Move>& GetMoves(Piece* piece, Vector2 position);

    std::vector<Move> moves;

  private:
    using Routine = void (MoveFactory::*)();

    bool _IsOnBoard(Vector2 point) const;
    bool _ContainsPiece(const Tile& tile) const;
    bool _IsEnemy(const Tile& tile) const;
    void _CheckAndStoreMove(Vector2 move);
    void _GenerateMove(int limit, Vector2 direction);
    void _GetPawnMoves();
    void _GetRookMoves();
    void _GetKnightMoves();
    void _GetBishopMoves();
    void _GetQueenMoves();
    void _GetKingMoves();

    Board& _board;
    // Which routine expands which kind, in a fixed table so that making a generator allocates
    // nothing beyond its result list.
    std::array<std::pair<Piece::pieceType, Routine>, 6> pieceToFunction;
    Piece* _piece = nullptr;
    Piece::pieceType _type = Piece::pieceType::UNKNOWN;
    Piece::playerColor _player = Piece::playerColor::UNKNOWN;
    Vector2 _position;
};

}  // namespace chess_engine
