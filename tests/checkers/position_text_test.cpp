// The position files of the tools: what they accept and the clear message for what they refuse.
#include "games/checkers/position_text.h"

#include <gtest/gtest.h>

#include "games/checkers/board.h"

namespace {

// Reading tolerates blank lines around the board, a carriage return and trailing spaces. Writing
// gives the plain form, eight rows each ended by a newline, so the text that comes back is equal
// in content and not byte for byte.
TEST(CheckersPositionText, ReadsMenKingsAndBlankLinesAndWritesTheSameBack) {
    const char* text =
        "\n2.......\r\n.B......  \n........\n........\n........\n........\n......A.\n.1......\n\n";
    const auto parsed = checkers::ParsePosition(text);
    ASSERT_TRUE(parsed.board) << parsed.error;
    // The three squares checked here lie on the diagonal, where x equals y. The man off it, at x 1
    // and y 7, is covered by the text comparison below.
    EXPECT_EQ((*parsed.board)[0][0], (checkers::Piece{checkers::kPlayer2, false}));
    EXPECT_EQ((*parsed.board)[1][1], (checkers::Piece{checkers::kPlayer2, true}));
    EXPECT_EQ((*parsed.board)[6][6], (checkers::Piece{checkers::kPlayer1, true}));
    EXPECT_EQ(checkers::FormatPosition(*parsed.board),
              "2.......\n.B......\n........\n........\n........\n........\n......A.\n.1......\n");
}

TEST(CheckersPositionText, RefusesWhatIsNoPositionAndSaysWhere) {
    const std::string empty = "........\n";
    auto rows = [&](const std::string& first, const std::string& last) {
        std::string t = first + "\n";
        for (int i = 0; i < 6; ++i) t += empty;
        return t + last + "\n";
    };
    struct Case {
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"", "expected 8 rows, found 0"},
        {rows("........", "........") + empty, "expected 8 rows, found 9"},
        {rows(".......", "........"), "line 1: 7 characters, expected 8"},
        {rows("....x...", "........"), "line 1, column 5: unexpected 'x' (expected . 1 2 A or B)"},
        // Lines and columns are the file's, from 1, blank lines included.
        {"\n\n" + rows("....x...", "........"), "line 3, column 5: unexpected 'x'"},
        {rows(std::string("..\x01.....", 8), "........"), "line 1, column 3: unexpected byte 0x01"},
        {rows(".2......", "........"), "line 1, column 2: a piece on a light square (x + y must be even)"},
        {rows("1.......", "........"),
         "line 1, column 1: a man of player 1 on its crowning row must be a king"},
        {rows("........", ".2......"),
         "line 8, column 2: a man of player 2 on its crowning row must be a king"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = checkers::ParsePosition(c.text);
        EXPECT_FALSE(parsed.board);
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

}  // namespace
