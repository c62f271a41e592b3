#pragma once

// The search written the plain way, step for step as the engine's rules describe it: every node
// rebuilds its tile lists from the board, makes a generator per piece and a record per move, tries
// moves by moving piece references between the board's tiles and undoes them from a stack, and
// evaluates by walking the piece lists. It is slow on purpose; the tests and the benchmark hold
// the fast engine to its answers, scores and node counts.

#include <array>
#include <cmath>
#include <cstdint>
#include <stack>
#include <vector>

#include "chess_engine/board.h"
#include "chess_engine/move.h"
#include "chess_engine/move_factory.h"
#include "chess_engine/piece.h"
#include "chess_engine/weights.h"

namespace chess_engine::reference {

class ReferenceAlphaBeta {
  public:
    static constexpr int kHighestScore = 1000000000;

    explicit ReferenceAlphaBeta(int depth) : maxDepth(depth) {}

    // Searches Board::Instance() and returns the best BLACK move (or the placeholder on tile (0, 0)).
    Move GetMove() {
        _board = &Board::Instance();
        _nodes = 0;
        bestMove = _CreateMove(_board->GetTileFromBoard({0, 0}), _board->GetTileFromBoard({0, 0}));
        AB(maxDepth, kLowestScore, kHighestScore, true);
        return bestMove;
    }

    std::int64_t NodeCount() const { return _nodes; }
    std::size_t MoveStackSize() const { return moveStack.size(); }

  private:
    using Color = Piece::playerColor;
    using Type = Piece::pieceType;

    int AB(int depth, int alpha, int beta, bool max) {
        ++_nodes;
        _GetBoardState();
        if (depth == 0) return _Evaluate();
        if (max) {
            for (Move& m : _GetMoves(Color::BLACK)) {
                moveStack.push(m);
                _DoFakeMove(m.firstPosition, m.secondPosition);
                const int a = AB(depth - 1, alpha, beta, false);
                _UndoFakeMove();
                if (a > alpha) {
                    m.score = a;
                    if (depth == maxDepth && a > bestMove.score) bestMove = m;
                    alpha = a;
                }
                if (a >= beta) break;
            }
            return alpha;
        }
        for (Move& m : _GetMoves(Color::WHITE)) {
            moveStack.push(m);
            _DoFakeMove(m.firstPosition, m.secondPosition);
            const int b = AB(depth - 1, alpha, beta, true);
            _UndoFakeMove();
            if (b < beta) {
                m.score = b;
                beta = b;
            }
            if (b <= alpha) break;
        }
        return beta;
    }

    void _GetBoardState() {
        _tilesWithPieces.clear();
        _blackPieces.clear();
        _whitePieces.clear();
        _whiteScore = 0;
        _blackScore = 0;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                _localBoard[x][y] = _board->GetTileFromBoard({static_cast<float>(x), static_cast<float>(y)});
                Piece* piece = _localBoard[x][y]->CurrentPiece();
                if (piece != nullptr && piece->Type() != Type::UNKNOWN)
                    _tilesWithPieces.push_back(_localBoard[x][y]);
            }
        }
        for (Tile* tile : _tilesWithPieces) {
            Piece* piece = tile->CurrentPiece();
            if (piece->Player() == Color::BLACK) {
                _blackScore += _weight.GetPieceWeight(piece->Type());
                _blackPieces.push_back(tile);
            } else {
                _whiteScore += _weight.GetPieceWeight(piece->Type());
                _whitePieces.push_back(tile);
            }
        }
    }

    // The positional value of the piece on `tile`, read at the tile's square with the row as the
    // tables' first index.
    float _SquareValue(const Tile& tile, Color color) const {
        const Vector2 square = tile.Position();
        return static_cast<float>(
            _weight.GetBoardWeight(tile.CurrentPiece()->Type(), {square.y, square.x}, color));
    }

    int _Evaluate() {
        float w = 0;
        for (Tile* tile : _whitePieces) w += _SquareValue(*tile, Color::WHITE);
        float b = 0;
        for (Tile* tile : _blackPieces) b += _SquareValue(*tile, Color::BLACK);
        const float tWhite = w / 100 + _whiteScore;
        const float tBlack = b / 100 + _blackScore;
        return static_cast<int>(std::nearbyint((tBlack - tWhite) * 100));
    }

    std::vector<Move> _GetMoves(Color color) {
        std::vector<Move> moves;
        for (Tile* tile : color == Color::BLACK ? _blackPieces : _whitePieces) {
            MoveFactory factory(*_board);
            for (const Move& m : factory.GetMoves(tile->CurrentPiece(), tile->Position())) {
                moves.push_back(_CreateMove(m.firstPosition, m.secondPosition));
            }
        }
        return moves;
    }

    Move _CreateMove(Tile* tile, Tile* move) {
        Move created;
        created.firstPosition = tile;
        created.pieceMoved = tile->CurrentPiece();
        created.secondPosition = move;
        created.pieceKilled = move->CurrentPiece();
        return created;
    }

    void _DoFakeMove(Tile* currentTile, Tile* targetTile) {
        targetTile->SetCurrentPiece(currentTile->CurrentPiece());
        currentTile->SetCurrentPiece(nullptr);
    }

    void _UndoFakeMove() {
        const Move m = moveStack.top();
        moveStack.pop();
        m.firstPosition->SetCurrentPiece(m.secondPosition->CurrentPiece());
        m.secondPosition->SetCurrentPiece(m.pieceKilled);
    }

    int maxDepth;
    std::vector<Tile*> _tilesWithPieces;
    std::vector<Tile*> _blackPieces;
    std::vector<Tile*> _whitePieces;
    std::stack<Move> moveStack;
    Weights _weight;
    std::array<std::array<Tile*, 8>, 8> _localBoard{};
    int _whiteScore = 0;
    int _blackScore = 0;
    Move bestMove;
    Board* _board = nullptr;
    std::int64_t _nodes = 0;
};

}  // namespace chess_engine::reference
