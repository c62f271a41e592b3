#include "chess_engine/move_factory.h"

namespace chess_engine {

namespace {

// One more than the longest ray: a slider may travel up to 8 squares.
constexpr int kSlidingLimit = 9;
constexpr int kPawnLimitMoved = 2;
constexpr int kPawnLimitFirstMove = 3;

constexpr std::array<Vector2, 4> kRookDirections = {{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
constexpr std::array<Vector2, 4> kBishopDirections = {{{1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};
constexpr std::array<Vector2, 8> kKnightOffsets = {
    {{2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, -2}, {1, 2}, {-1, 2}, {-1, -2}}};

}  // namespace

MoveFactory::MoveFactory(Board& board)
    : _board(board),
      pieceToFunction{{{Piece::pieceType::PAWN, &MoveFactory::_GetPawnMoves},
                       {Piece::pieceType::ROOK, &MoveFactory::_GetRookMoves},
                       {Piece::pieceType::KNIGHT, &MoveFactory::_GetKnightMoves},
                       {Piece::pieceType::BISHOP, &MoveFactory::_GetBishopMoves},
                       {Piece::pieceType::QUEEN, &MoveFactory::_GetQueenMoves},
                       {Piece::pieceType::KING, &MoveFactory::_GetKingMoves}}} {}

const std::vector<Move>& MoveFactory::GetMoves(Piece* piece, Vector2 position) {
    // A piece needs a square of the grid to move from: no piece, a point off the board or a cell
    // without a tile gives no moves.
    if (piece == nullptr || !_IsOnBoard(position) || _board.GetTileFromBoard(position) == nullptr)
        return moves;
    _piece = piece;
    _type = piece->Type();
    _player = piece->Player();
    _position = position;
    for (const auto& [type, routine] : pieceToFunction) {
        if (type == _type) {
            (this->*routine)();
            break;
        }
    }
    return moves;
}

bool MoveFactory::_IsOnBoard(Vector2 point) const {
    return point.x >= 0 && point.x < Board::kSize && point.y >= 0 && point.y < Board::kSize;
}

bool MoveFactory::_ContainsPiece(const Tile& tile) const {
    return _IsOnBoard(tile.Position()) && tile.CurrentPiece() != nullptr;
}

bool MoveFactory::_IsEnemy(const Tile& tile) const {
    return tile.CurrentPiece()->Player() != _player;
}

// Stores a move to `move` when that square is on the board, has a tile, and is empty or held by
// an enemy.
void MoveFactory::_CheckAndStoreMove(Vector2 move) {
    if (!_IsOnBoard(move)) return;
    Tile* target = _board.GetTileFromBoard(move);
    if (target == nullptr) return;
    if (_ContainsPiece(*target) && !_IsEnemy(*target)) return;
    Move stored;
    stored.firstPosition = _board.GetTileFromBoard(_position);
    stored.pieceMoved = _piece;
    stored.secondPosition = target;
    stored.pieceKilled = target->CurrentPiece();
    moves.push_back(stored);
}

// Walks up to limit - 1 squares along `direction`, storing empty squares, and stops at the first
// piece, which is captured when it is an enemy and the mover is not a pawn. A cell of the grid
// without a tile ends the ray too: nothing can stand on it or pass it.
void MoveFactory::_GenerateMove(int limit, Vector2 direction) {
    for (int i = 1; i < limit; ++i) {
        const Vector2 point = _position + direction * static_cast<float>(i);
        if (_IsOnBoard(point)) {
            const Tile* tile = _board.GetTileFromBoard(point);
            if (tile == nullptr) break;
            if (_ContainsPiece(*tile)) {
                if (_IsEnemy(*tile) && _type != Piece::pieceType::PAWN) _CheckAndStoreMove(point);
                break;
            }
        }
        _CheckAndStoreMove(point);
    }
}

// One or two squares straight ahead over empty squares, then the two diagonal captures.
void MoveFactory::_GetPawnMoves() {
    const int limit = _piece->HasMoved() ? kPawnLimitMoved : kPawnLimitFirstMove;
    const float dy = _player == Piece::playerColor::BLACK ? 1.0f : -1.0f;
    _GenerateMove(limit, Vector2{0, dy});
    for (const float dx : {-1.0f, 1.0f}) {
        const Vector2 capture = _position + Vector2{dx, dy};
        if (_IsOnBoard(capture)) {
            const Tile* target = _board.GetTileFromBoard(capture);
            if (target != nullptr && _ContainsPiece(*target) && _IsEnemy(*target))
                _CheckAndStoreMove(capture);
        }
    }
}

void MoveFactory::_GetRookMoves() {
    for (const Vector2 direction : kRookDirections) _GenerateMove(kSlidingLimit, direction);
}

void MoveFactory::_GetKnightMoves() {
    for (const Vector2 offset : kKnightOffsets) _CheckAndStoreMove(_position + offset);
}

void MoveFactory::_GetBishopMoves() {
    for (const Vector2 direction : kBishopDirections) _GenerateMove(kSlidingLimit, direction);
}

void MoveFactory::_GetQueenMoves() {
    _GetBishopMoves();
    _GetRookMoves();
}

void MoveFactory::_GetKingMoves() {
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            _CheckAndStoreMove(_position + Vector2{static_cast<float>(dx), static_cast<float>(dy)});
        }
    }
}

}  // namespace chess_engine
