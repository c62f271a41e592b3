// The board rules shared by the match, the snapshot and the tools: the direction search, the
// flip walk, perft and the position text.
#include <gtest/gtest.h>

#include "games/reversi/board_rules.h"
#include "games/reversi/estado_reversi.h"
#include "games/reversi/perft.h"
#include "games/reversi/position_text.h"

namespace {

using reversi::Cell;
using reversi::Direction;
using reversi::EstadoReversi;
using reversi::Grid;
using reversi::kPlayer1;
using reversi::kPlayer2;

Grid GridOf(const char* text) {
    const auto parsed = reversi::ParsePosition(text);
    EXPECT_TRUE(parsed.grid) << parsed.error;
    return parsed.grid.value_or(Grid{});
}

TEST(ReversiRules, PerftFromTheStartMatchesThePublishedCounts) {
    const std::uint64_t expected[] = {1, 4, 12, 56, 244, 1396, 8200, 55092, 390216};
    const EstadoReversi start(reversi::StartGrid());
    for (int depth = 0; depth < static_cast<int>(std::size(expected)); ++depth) {
        EXPECT_EQ(reversi::Perft(start, kPlayer1, depth), expected[depth]) << "depth " << depth;
    }
}

TEST(ReversiRules, PerftCountsAPassAsAPlyAndAFinishedGameOnce) {
    // Player 2 cannot move, player 1 can only at (2,0), and after that nobody can.
    const EstadoReversi pass(
        GridOf("12......\n........\n........\n........\n"
               "........\n........\n........\n........\n"));
    EXPECT_EQ(reversi::Perft(pass, kPlayer2, 1), 1u);
    EXPECT_EQ(reversi::Perft(pass, kPlayer2, 2), 1u);
    EXPECT_EQ(reversi::Perft(pass, kPlayer2, 5), 1u);
    // With nobody able to move, the sequence ends at once whatever the depth.
    const EstadoReversi over(
        GridOf("1.......\n........\n........\n........\n"
               "........\n........\n........\n........\n"));
    EXPECT_EQ(reversi::Perft(over, kPlayer2, 4), 1u);
}

TEST(ReversiRules, TheDirectionSearchAndTheFlipWalkStopWhereTheRulesSay) {
    struct Case {
        const char* row;  // row y = 0; player 1's disc at (0,0) searches and walks to the right
        std::optional<Cell> mark;
        int enclosed;
    };
    const Case cases[] = {
        {"122.....", Cell{3, 0}, 0},    // opponents then an empty cell: a legal move there
        {"1222221.", std::nullopt, 5},  // closed by an own disc: those five flip
        {"12222222", std::nullopt, 0},  // the edge: nothing
        {"11......", std::nullopt, 0},  // an own disc next to it
        {"1.2.....", std::nullopt, 0},  // an empty cell first
        {"1.......", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        std::string text = std::string(c.row) + "\n";
        for (int y = 1; y < reversi::kBoardSize; ++y) text += "........\n";
        const Grid grid = GridOf(text.c_str());
        EXPECT_EQ(reversi::MarkInDirection(grid, 0, 0, Direction{1, 0}, kPlayer1), c.mark);
        EXPECT_EQ(reversi::EnclosedInDirection(grid, 0, 0, Direction{1, 0}, kPlayer1), c.enclosed);
    }
}

TEST(ReversiRules, ASnapshotMoveFlipsEveryClosedLineAndLeavesTheOriginalAlone) {
    const Grid before = GridOf(
        "2.2.2...\n"
        ".111....\n"
        "21.12...\n"
        ".111....\n"
        "2.2.2...\n"
        "........\n"
        "........\n"
        "........\n");
    const EstadoReversi estado(before);
    const EstadoReversi after = estado.ObtEstadoMov(2, 2, kPlayer2);
    EXPECT_EQ(reversi::FormatPosition(after.matriz),
              "2.2.2...\n"
              ".222....\n"
              "22222...\n"
              ".222....\n"
              "2.2.2...\n"
              "........\n"
              "........\n"
              "........\n");
    EXPECT_EQ(estado.matriz, before);
}

TEST(ReversiRules, PositionTextIsEightLinesOfEightCells) {
    struct Case {
        const char* text;
        const char* error;  // empty when the text is a position
    };
    const Case cases[] = {
        {"........\n........\n...12...\r\n...21...\n\n........\n........   \n........\n........", ""},
        {"........\n", "expected 8 rows, found 1"},
        {"........\n........\n........\n...123..\n........\n........\n........\n........\n",
         "line 4, column 6: unexpected '3' (a cell is '.' when empty, '1' or '2')"},
        {"\n\n..x.....\n", "expected 8 rows, found 1"},
        {"........\n\n........\n..x.....\n........\n........\n........\n........\n........\n",
         "line 4, column 3: unexpected 'x' (a cell is '.' when empty, '1' or '2')"},
        {".........\n........\n........\n........\n........\n........\n........\n........\n",
         "line 1: 9 characters, expected 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = reversi::ParsePosition(c.text);
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_EQ(parsed.grid.has_value(), std::string(c.error).empty());
    }
    EXPECT_EQ(reversi::FormatPosition(GridOf(reversi::FormatPosition(reversi::StartGrid()).c_str())),
              reversi::FormatPosition(reversi::StartGrid()));
    EXPECT_EQ(reversi::StartGrid()[4][3], kPlayer2) << "column x = 4 of row y = 3";
}

}  // namespace
