// The engine's board model: the single board, its grid look-ups, tiles, pieces and move records.

#include <gtest/gtest.h>

#include "chess_engine/board.h"
#include "chess_engine/move.h"
#include "chess_engine/piece.h"
#include "chess_engine/test_board.h"

namespace chess_engine {
namespace {

using Type = Piece::pieceType;
using Color = Piece::playerColor;

// Assigning a new grid replaces the contents of the one board, not the board, so references taken
// earlier stay valid while tile pointers do not.
TEST(Board, InstanceIsTheSameObjectAlsoAfterItsGridIsReplaced) {
    Board& first = Board::Instance();
    first._board = Board::Grid{};
    first.SetupBoard();
    EXPECT_EQ(&Board::Instance(), &first);
    EXPECT_NE(Board::Instance()._board[0][0], nullptr);
    first._board = Board::Grid{};
}

// Ties the index order to the coordinates: the first index is x and the second y. Swapping them
// would fail on each cell off the diagonal.
TEST(Board, SetupBoardPutsAnEmptyTileOnEveryCell) {
    Board& board = Board::Instance();
    board.SetupBoard();
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            const Tile* tile = board._board[x][y].get();
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->Position(), (Vector2{static_cast<float>(x), static_cast<float>(y)}));
            EXPECT_EQ(tile->CurrentPiece(), nullptr);
        }
    }
    // The board outlives the test, so the grid is emptied to keep these tiles from reaching the
    // next one.
    board._board = Board::Grid{};
}

// (2.9, 5.9) must give the tile of (2, 5); rounding to the nearest would give (3, 6). With an
// empty cell the look-up answers null.
TEST(Board, GetTileFromBoardCutsFractionsTowardZero) {
    Board& board = Board::Instance();
    board.SetupBoard();
    Tile* expected = board._board[2][5].get();
    EXPECT_EQ(board.GetTileFromBoard({2.0f, 5.0f}), expected);
    EXPECT_EQ(board.GetTileFromBoard({2.9f, 5.9f}), expected);
    board._board = Board::Grid{};
    EXPECT_EQ(board.GetTileFromBoard({2.0f, 5.0f}), nullptr);
}

// The piece is a local variable, so the tile may only point at it and must not delete it. Both
// setters change what CurrentPiece returns.
TEST(Tile, StartsEmptyAndSwapsPieces) {
    Tile tile(3, 6);
    EXPECT_EQ(tile.Position(), (Vector2{3.0f, 6.0f}));
    EXPECT_EQ(tile.CurrentPiece(), nullptr);
    Piece piece(Type::ROOK, Color::WHITE);
    tile.SwapFakePieces(&piece);
    EXPECT_EQ(tile.CurrentPiece(), &piece);
    tile.SetCurrentPiece(nullptr);
    EXPECT_EQ(tile.CurrentPiece(), nullptr);
}

// Kind and colour start as UNKNOWN, so a piece that was never set up belongs to neither side.
TEST(Piece, NewPieceIsUnknownAndUnmoved) {
    Piece piece;
    EXPECT_EQ(piece.Type(), Type::UNKNOWN);
    EXPECT_EQ(piece.Player(), Color::UNKNOWN);
    EXPECT_FALSE(piece.HasMoved());
    piece.SetHasMoved(true);
    EXPECT_TRUE(piece.HasMoved());
}

// The numbers are fixed one by one, so reordering or inserting an enumerator fails here even where
// the code still compiles.
TEST(Piece, EnumerationValuesAreTheEngineCodes) {
    EXPECT_EQ(static_cast<int>(Type::KING), 0);
    EXPECT_EQ(static_cast<int>(Type::QUEEN), 1);
    EXPECT_EQ(static_cast<int>(Type::BISHOP), 2);
    EXPECT_EQ(static_cast<int>(Type::ROOK), 3);
    EXPECT_EQ(static_cast<int>(Type::KNIGHT), 4);
    EXPECT_EQ(static_cast<int>(Type::PAWN), 5);
    EXPECT_EQ(static_cast<int>(Type::UNKNOWN), -1);
    EXPECT_EQ(static_cast<int>(Color::BLACK), 0);
    EXPECT_EQ(static_cast<int>(Color::WHITE), 1);
    EXPECT_EQ(static_cast<int>(Color::UNKNOWN), -1);
}

// Null tiles in a new record match the answer the search gives for a grid it refuses.
TEST(Move, NewRecordHasTheLowestScoreAndNothingKilled) {
    const Move move;
    EXPECT_EQ(move.score, -100000000);
    EXPECT_EQ(move.pieceKilled, nullptr);
    EXPECT_EQ(move.firstPosition, nullptr);
    EXPECT_EQ(move.secondPosition, nullptr);
}

}  // namespace
}  // namespace chess_engine
