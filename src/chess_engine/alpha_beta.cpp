#include "chess_engine/alpha_beta.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <string>

#include "chess_engine/move_walker.h"
#include "chess_engine/score_formula.h"
#include "engine/platform_services.h"
#include "engine/random_source.h"

// The visitors of the move walker are the search's inner loops; inlining them into every call
// site of the walker saves a call per move.
#define CHESS_ENGINE_INLINE_VISITOR __attribute__((always_inline))

namespace chess_engine {

namespace {

using search_grid::Code;
using search_grid::kBlackSide;
using search_grid::kCodes;
using search_grid::kSquares;
using search_grid::kWhiteSide;

// Depths and the level draws: a draw r in [0, 100) below the first bound gives the shallow
// depth, below the second the middle one, otherwise the deep one.
constexpr int kShallowPlies = 2;
constexpr int kMiddlePlies = 3;
constexpr int kDeepPlies = 4;
constexpr int kAlwaysDeepLevel = 3;
constexpr int kMiddleLevel = 2;
constexpr int kDrawRange = 100;
constexpr int kMiddleLevelShallowBound = 30;
constexpr int kMiddleLevelMiddleBound = 60;
constexpr int kOtherLevelShallowBound = 40;
constexpr int kOtherLevelMiddleBound = 80;

// "(x, y)", with fractions only where a point has them.
std::string PointText(Vector2 point) {
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g)", point.x, point.y);
    return text;
}

constexpr std::uint64_t Bit(int mailbox) {
    return std::uint64_t{1} << kSquares.toBit[mailbox];
}

}  // namespace

AlphaBeta::AlphaBeta(int level, engine::RandomSource& random, engine::Log* log)
    : maxDepth(_DrawDepth(level, random)), nivelCPU(level), _log(log) {
    _BuildValueTables();
    if (log != nullptr) log->Write("maxDepth----> " + std::to_string(maxDepth));
}

AlphaBeta::AlphaBeta(FixedDepth depth, engine::Log* log) : maxDepth(std::max(0, depth.plies)), _log(log) {
    _BuildValueTables();
}

// The search depth for a computer level; level 3 needs no draw.
int AlphaBeta::_DrawDepth(int level, engine::RandomSource& random) {
    if (level == kAlwaysDeepLevel) return kDeepPlies;
    const int r = random.Range(0, kDrawRange);
    const bool middle = level == kMiddleLevel;
    const int shallowBound = middle ? kMiddleLevelShallowBound : kOtherLevelShallowBound;
    const int middleBound = middle ? kMiddleLevelMiddleBound : kOtherLevelMiddleBound;
    if (r < shallowBound) return kShallowPlies;
    if (r < middleBound) return kMiddlePlies;
    return kDeepPlies;
}

// Reads the Weights once into per-code tables over the mailbox. The positional value is the one
// at the square of the tile holding the piece; BLACK's pieces read the mirror tables, every other
// colour the plain ones, as the evaluation passes WHITE for its side. Codes that differ only in
// colour class within a side, or in the has-moved flag, share their values, so each (kind, side)
// row is read from the Weights once and copied.
void AlphaBeta::_BuildValueTables() {
    std::array<std::array<int, search_grid::kKindCount>, 2> firstCode{};
    for (auto& row : firstCode) row.fill(-1);
    for (int code = 0; code < search_grid::kCodeCount; ++code) {
        const search_grid::CodeInfo& info = kCodes.info[code];
        if (!info.counted) continue;
        int& first = firstCode[info.side][info.kind];
        if (first >= 0) {
            _material[code] = _material[first];
            _squareValue[code] = _squareValue[first];
            continue;
        }
        first = code;
        const auto type = static_cast<Piece::pieceType>(info.kind);
        const Piece::playerColor color =
            info.side == kBlackSide ? Piece::playerColor::BLACK : Piece::playerColor::WHITE;
        _material[code] = _weight.GetPieceWeight(type);
        for (int y = 0; y < Board::kSize; ++y) {
            for (int x = 0; x < Board::kSize; ++x) {
                const Vector2 square{static_cast<float>(x), static_cast<float>(y)};
                _squareValue[code][search_grid::MailboxIndex(x, y)] =
                    static_cast<std::int16_t>(_weight.GetSquareWeight(type, square, color));
            }
        }
    }
}

// Copies the board's grid into the mailbox and sums material and positional values per side.
// Refuses a grid with a missing tile or a tile that is not where its cell is, and says which.
std::string AlphaBeta::_GetBoardState() {
    _position = search_grid::Position{};
    _position.squares.fill(search_grid::kOffBoard);
    for (int y = 0; y < Board::kSize; ++y) {
        for (int x = 0; x < Board::kSize; ++x) {
            const Tile* tile = _board->_board[x][y].get();
            const Vector2 cell{static_cast<float>(x), static_cast<float>(y)};
            if (tile == nullptr || tile->Position() != cell) {
                const std::string where = "cell " + PointText(cell);
                if (tile == nullptr) return "the grid has no tile in " + where;
                return "the tile in " + where + " stands at " + PointText(tile->Position());
            }
            const int square = search_grid::MailboxIndex(x, y);
            const Code code = search_grid::CodeOf(tile->CurrentPiece());
            _position.squares[square] = code;
            const search_grid::CodeInfo& info = kCodes.info[code];
            if (!info.counted) continue;
            _position.movers[info.side] |= Bit(square);
            _position.totals.positional[info.side] += _squareValue[code][square];
            _position.totals.material[info.side] += _material[code];
        }
    }
    return {};
}

Move AlphaBeta::GetMove() {
    // Take the board and read its position once.
    _board = &Board::Instance();
    _nodes = 0;
    _bestFrom = -1;
    _bestTo = -1;
    _bestScore = kLowestScore;
    if (const std::string problem = _GetBoardState(); !problem.empty()) {
        if (_log != nullptr) _log->Write("AlphaBeta: no search, " + problem + "; the answer has no tiles");
        bestMove = Move{};
        return bestMove;
    }
    // Search from BLACK's side over the full window.
    AB<true>(maxDepth, kLowestScore, kHighestScore);
    // Answer the best root move, or the placeholder on tile (0, 0) when none beat the floor.
    const int corner = search_grid::MailboxIndex(0, 0);
    if (_bestFrom < 0) {
        bestMove = _CreateMove(corner, corner);
    } else {
        bestMove = _CreateMove(_bestFrom, _bestTo);
        bestMove.score = _bestScore;
    }
    return bestMove;
}

// The sums after `mover` goes from `from` to `to`, taking `captured` off the board.
inline search_grid::Totals AlphaBeta::_TotalsAfter(int from, int to, Code mover, Code captured) const {
    search_grid::Totals totals = _position.totals;
    const int moverSide = kCodes.info[mover].side;
    totals.positional[moverSide] += _squareValue[mover][to] - _squareValue[mover][from];
    const int victimSide = kCodes.info[captured].side;
    totals.positional[victimSide] -= _squareValue[captured][to];
    totals.material[victimSide] -= _material[captured];
    return totals;
}

// The score of a position from its sums, from BLACK's side.
inline int AlphaBeta::_Evaluate(const search_grid::Totals& totals) const {
    return score_formula::ScoreFromSums(totals.positional[kWhiteSide], totals.positional[kBlackSide],
                                        totals.material[kWhiteSide], totals.material[kBlackSide]);
}

// Plays a move on the grid: the piece goes to the target, a captured piece leaves its side's mask
// and sums. The record holds what undoing needs.
inline AlphaBeta::FakeMove AlphaBeta::_DoFakeMove(int from, int to) {
    auto& squares = _position.squares;
    const FakeMove undo{from, to, squares[from], squares[to], _position.movers, _position.totals};
    _position.totals = _TotalsAfter(from, to, undo.mover, undo.captured);
    const search_grid::CodeInfo& victim = kCodes.info[undo.captured];
    if (victim.counted) _position.movers[victim.side] &= ~Bit(to);
    auto& own = _position.movers[kCodes.info[undo.mover].side];
    own = (own & ~Bit(from)) | Bit(to);
    squares[to] = undo.mover;
    squares[from] = search_grid::kEmpty;
    return undo;
}

// Takes a move back: both squares, the masks and the sums as they were.
inline void AlphaBeta::_UndoFakeMove(const FakeMove& undo) {
    _position.squares[undo.from] = undo.mover;
    _position.squares[undo.to] = undo.captured;
    _position.movers = undo.movers;
    _position.totals = undo.totals;
}

// One node: a leaf is evaluated, a node one ply above the leaves scores its moves without trying
// them, any other node tries and undoes each move.
template <bool kMax>
int AlphaBeta::AB(int depth, int alpha, int beta) {
    ++_nodes;
    if (depth == 0) return _Evaluate(_position.totals);
    if (depth == 1) return _SearchLastPly<kMax>(alpha, beta);
    return _SearchAboveLeaves<kMax>(depth, alpha, beta);
}

// Fail-hard window update for one child's value: the maximiser raises alpha (and at the root
// keeps a move only when it is strictly better), the minimiser lowers beta. Returns whether the
// remaining siblings still need searching.
template <bool kMax>
CHESS_ENGINE_INLINE_VISITOR inline bool AlphaBeta::_Consider(int value, bool root, int from, int to,
                                                             int& alpha, int& beta) {
    if constexpr (kMax) {
        if (value > alpha) {
            if (root && value > _bestScore) {
                _bestFrom = from;
                _bestTo = to;
                _bestScore = value;
            }
            alpha = value;
        }
        return value < beta;
    } else {
        if (value < beta) beta = value;
        return value > alpha;
    }
}

// The moves of the side to move, its pieces by row and then column, each piece's moves in the
// generator's order, with fail-hard cut-offs. At the root a move replaces the best one only with a
// strictly higher value.
template <bool kMax>
int AlphaBeta::_SearchAboveLeaves(int depth, int alpha, int beta) {
    const bool root = depth == maxDepth;
    std::uint64_t movers = _position.movers[kMax ? kBlackSide : kWhiteSide];
    while (movers != 0) {
        const int from = kSquares.toMailbox[std::countr_zero(movers)];
        movers &= movers - 1;
        const Code mover = _position.squares[from];
        const bool finished = move_walker::ForEachTarget(
            _position.squares.data(), from, mover, [&](int to) CHESS_ENGINE_INLINE_VISITOR {
                const FakeMove undo = _DoFakeMove(from, to);
                const int value = AB<!kMax>(depth - 1, alpha, beta);
                _UndoFakeMove(undo);
                return _Consider<kMax>(value, root, from, to, alpha, beta);
            });
        if (!finished) break;
    }
    return kMax ? alpha : beta;
}

// The same loop one ply above the leaves: each child is a leaf, counted as a node and scored from
// the sums the move would leave, so the move is never played on the grid. A quiet move changes
// only the mover's side, so the other side's total is worked out once for the node.
template <bool kMax>
int AlphaBeta::_SearchLastPly(int alpha, int beta) {
    constexpr int kSide = kMax ? kBlackSide : kWhiteSide;
    constexpr int kOther = kMax ? kWhiteSide : kBlackSide;
    const bool root = maxDepth == 1;
    const search_grid::Totals& totals = _position.totals;
    const int ownPositional = totals.positional[kSide];
    const float ownMaterial = static_cast<float>(totals.material[kSide]);
    const float otherTotal = score_formula::SideTotal(totals.positional[kOther], totals.material[kOther]);
    const Code* squares = _position.squares.data();
    std::int64_t leaves = 0;
    std::uint64_t movers = _position.movers[kSide];
    while (movers != 0) {
        const int from = kSquares.toMailbox[std::countr_zero(movers)];
        movers &= movers - 1;
        const Code mover = squares[from];
        const auto& moverValue = _squareValue[mover];
        const int leaving = ownPositional - moverValue[from];
        const bool finished =
            move_walker::ForEachTarget(squares, from, mover, [&](int to) CHESS_ENGINE_INLINE_VISITOR {
                ++leaves;
                const Code captured = squares[to];
                int value;
                if (captured == search_grid::kEmpty) {
                    const float ownTotal = score_formula::Hundredths(leaving + moverValue[to]) + ownMaterial;
                    value = kMax ? score_formula::ScoreFromTotals(otherTotal, ownTotal)
                                 : score_formula::ScoreFromTotals(ownTotal, otherTotal);
                } else {
                    value = _Evaluate(_TotalsAfter(from, to, mover, captured));
                }
                return _Consider<kMax>(value, root, from, to, alpha, beta);
            });
        if (!finished) break;
    }
    _nodes += leaves;
    return kMax ? alpha : beta;
}

// A move record over the board's tiles, with the pieces standing on them now.
Move AlphaBeta::_CreateMove(int from, int to) const {
    Move move;
    move.firstPosition = _board->GetTileFromBoard(Vector2{static_cast<float>(search_grid::ColumnOf(from)),
                                                          static_cast<float>(search_grid::RowOf(from))});
    move.secondPosition = _board->GetTileFromBoard(
        Vector2{static_cast<float>(search_grid::ColumnOf(to)), static_cast<float>(search_grid::RowOf(to))});
    move.pieceMoved = move.firstPosition->CurrentPiece();
    move.pieceKilled = move.secondPosition->CurrentPiece();
    return move;
}

}  // namespace chess_engine

#undef CHESS_ENGINE_INLINE_VISITOR
