// Reading a position from its 8 text rows.

#include "chess_engine/position_text.h"

#include <gtest/gtest.h>

namespace chess_engine {
namespace {

using Type = Piece::pieceType;
using Color = Piece::playerColor;

// The first string is row 0, BLACK's home row. One pawn of each side has advanced two squares,
// BLACK's to column 3, row 3 and WHITE's to column 4, row 4, and nothing has been taken, so all 32
// pieces are present.
const std::vector<std::string> kRows = {"rnbqkbnr", "ppp.pppp", "........", "...p....",
                                        "....P...", "........", "PPPP.PPP", "RNBQKBNR"};

// Text is read by row and then column, but the grid is indexed by column and then row: the 'Q' at
// kRows[7][3] must turn up at grid[3][7]. Mixed-up indexes would show here.
TEST(PositionText, ReadsPiecesRowZeroFirst) {
    std::string error;
    const std::optional<TextPosition> position = ParsePosition(kRows, MovedPawns::kAuto, error);
    ASSERT_TRUE(position) << error;
    EXPECT_EQ(position->pieces.size(), 32u);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            // Empty squares need a tile as well; what they lack is a piece, as the last check of
            // this test shows for (4, 3).
            ASSERT_NE(position->grid[x][y], nullptr);
            EXPECT_EQ(position->grid[x][y]->Position(),
                      (Vector2{static_cast<float>(x), static_cast<float>(y)}));
        }
    }
    const Piece* blackKing = position->grid[4][0]->CurrentPiece();
    ASSERT_NE(blackKing, nullptr);
    EXPECT_EQ(blackKing->Type(), Type::KING);
    EXPECT_EQ(blackKing->Player(), Color::BLACK);
    const Piece* whiteQueen = position->grid[3][7]->CurrentPiece();
    ASSERT_NE(whiteQueen, nullptr);
    EXPECT_EQ(whiteQueen->Type(), Type::QUEEN);
    EXPECT_EQ(whiteQueen->Player(), Color::WHITE);
    EXPECT_EQ(position->grid[1][7]->CurrentPiece()->Type(), Type::KNIGHT);
    EXPECT_EQ(position->grid[2][0]->CurrentPiece()->Type(), Type::BISHOP);
    EXPECT_EQ(position->grid[0][0]->CurrentPiece()->Type(), Type::ROOK);
    EXPECT_EQ(position->grid[4][4]->CurrentPiece()->Type(), Type::PAWN);
    EXPECT_EQ(position->grid[4][3]->CurrentPiece(), nullptr);
}

// Both rules read the same rows, so any difference comes from the rule alone. The automatic one
// compares a pawn's row with its side's home row, 6 for WHITE and 1 for BLACK; the other leaves
// even the advanced pawns unmarked.
TEST(PositionText, MovedPawnsRule) {
    std::string error;
    const std::optional<TextPosition> automatic = ParsePosition(kRows, MovedPawns::kAuto, error);
    const std::optional<TextPosition> none = ParsePosition(kRows, MovedPawns::kNone, error);
    ASSERT_TRUE(automatic && none);
    EXPECT_TRUE(automatic->grid[4][4]->CurrentPiece()->HasMoved());   // WHITE pawn off row 6
    EXPECT_TRUE(automatic->grid[3][3]->CurrentPiece()->HasMoved());   // BLACK pawn off row 1
    EXPECT_FALSE(automatic->grid[0][6]->CurrentPiece()->HasMoved());  // WHITE pawn at home
    EXPECT_FALSE(automatic->grid[0][1]->CurrentPiece()->HasMoved());  // BLACK pawn at home
    EXPECT_FALSE(automatic->grid[4][7]->CurrentPiece()->HasMoved());  // only pawns are marked
    EXPECT_FALSE(none->grid[4][4]->CurrentPiece()->HasMoved());
    EXPECT_FALSE(none->grid[3][3]->CurrentPiece()->HasMoved());
}

TEST(PositionText, RejectsMalformedText) {
    struct Case {
        std::vector<std::string> rows;
        std::string error;
    };
    std::vector<std::string> shortRow = kRows;
    shortRow[2] = ".......";
    std::vector<std::string> badLetter = kRows;
    badLetter[5][6] = 'x';
    const Case cases[] = {
        {std::vector<std::string>(kRows.begin(), kRows.begin() + 7), "expected 8 rows, got 7"},
        {shortRow, "line 3: expected 8 characters, got 7"},
        {badLetter,
         "line 6, column 7: unknown piece 'x' (a square is '.' when empty, KQRBNP for white or kqrbnp for "
         "black)"},
    };
    for (const Case& c : cases) {
        // A new string for each case keeps an earlier message from satisfying the comparison. The
        // wording is matched exactly, so a changed message in the parser has to be changed here
        // too.
        std::string error;
        EXPECT_FALSE(ParsePosition(c.rows, MovedPawns::kAuto, error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace chess_engine
