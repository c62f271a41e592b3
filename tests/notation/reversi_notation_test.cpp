// Reversi cells and passes as players write them, and positions with their turn line.
#include <gtest/gtest.h>

#include <random>

#include "games/reversi/notation.h"
#include "games/reversi/position_text.h"

namespace {

using reversi::Grid;

// EXPECT_TRUE reports text that does not parse but does not end the test, so value_or hands the
// caller a default grid instead of reading an empty optional. ASSERT_TRUE cannot be used here, as
// it needs a function returning void.
Grid GridOf(const char* text) {
    const reversi::ParsedPosition parsed = reversi::ParsePosition(text);
    EXPECT_TRUE(parsed.grid) << parsed.error;
    return parsed.grid.value_or(Grid{});
}

// Player 2 at b1 is shut in by player 1 at a1; player 1 can take it from c1.
constexpr const char* kPlayer2MustPass =
    "12......\n........\n........\n........\n........\n........\n........\n........\n";

TEST(ReversiNotation, CellsAreColumnsFromTheLeftAndRowsFromTheTop) {
    // A cell is column then row, both from zero: column 5 is the letter f and row 4 prints as 5.
    EXPECT_EQ(reversi::MoveText({false, {5, 4}}), "f5");
    EXPECT_EQ(reversi::MoveText({false, {0, 7}}), "a8");
    EXPECT_EQ(reversi::MoveText({true, {}}), "--");
    // Reading takes the grid and the player because it also checks that the move is legal.
    // Capitals are accepted.
    const reversi::ReadMovimiento read = reversi::ReadMoveText("F5", reversi::StartGrid(), reversi::kPlayer2);
    ASSERT_TRUE(read.mov) << read.error;
    EXPECT_EQ(read.mov->cell, (reversi::Cell{5, 4}));
}

TEST(ReversiNotation, PassesAndRefusals) {
    struct Case {
        const char* what;
        Grid grid;
        int player;
        const char* input;
        const char* error;  // "" when the text is legal
    };
    const Grid start = reversi::StartGrid();
    const Grid pass = GridOf(kPlayer2MustPass);
    // The same text can be legal or refused depending on the position and player: "--" is refused
    // at the start, accepted when only the opponent can move, and refused again when neither can.
    const Case cases[] = {
        {"an opening move", start, reversi::kPlayer2, "f5", ""},
        {"a cell that turns nothing", start, reversi::kPlayer2, "a1", "illegal move"},
        {"a pass with moves to play", start, reversi::kPlayer2, "--",
         "illegal move: a pass while a move is possible"},
        {"off the board", start, reversi::kPlayer2, "i9",
         "not a move: a cell is a-h and 1-8 (\"f5\"), a pass is --"},
        {"the pass of a player without a move", pass, reversi::kPlayer2, "--", ""},
        {"a move where only a pass is legal", pass, reversi::kPlayer2, "c1",
         "illegal move: no move is possible, the player passes (--)"},
        {"the other player moves there", pass, reversi::kPlayer1, "c1", ""},
        {"nobody can move",
         GridOf("1.......\n........\n........\n........\n........\n........\n........\n........\n"),
         reversi::kPlayer2, "--", "the match is over"},
    };
    for (const Case& c : cases) {
        const reversi::ReadMovimiento read = reversi::ReadMoveText(c.input, c.grid, c.player);
        EXPECT_EQ(read.error, c.error) << c.what;
        // A move must be present exactly when no error is expected, so a refusal may not also hand
        // back a move.
        EXPECT_EQ(read.mov.has_value(), std::string(c.error).empty()) << c.what;
    }
}

TEST(ReversiNotation, PositionTextRefusesAMissingOrBadTurnLine) {
    // FormatPosition writes the board without a turn line, so the board alone serves as the
    // missing-line case.
    const std::string board = reversi::FormatPosition(reversi::StartGrid());
    EXPECT_EQ(reversi::ReadPositionText(board).error, "the last line must be \"turn 1\" or \"turn 2\"");
    EXPECT_EQ(reversi::ReadPositionText(board + "turn 3\n").error,
              "the last line must be \"turn 1\" or \"turn 2\"");
    // A carriage return and a blank line after the turn line are tolerated.
    const reversi::ReadPosition read = reversi::ReadPositionText(board + "turn 2\r\n\n");
    ASSERT_TRUE(read.grid) << read.error;
    EXPECT_EQ(read.turn, 2);
}

// Seeded random walks from either first player: every position and every legal text read back,
// and the whole match, saved and replayed, ends on the same position.
TEST(ReversiNotation, RandomWalksRoundTrip) {
    // The fixed seed repeats the same walks on every run with a given standard library; the
    // distribution's results may differ between libraries.
    std::mt19937 random(7);
    int passes = 0;
    for (int game = 0; game < 40; ++game) {
        const int first = game % 2 == 0 ? reversi::kPlayer1 : reversi::kPlayer2;
        Grid grid = reversi::StartGrid();
        int turn = first;
        games::MatchRecord record = games::NewMatchRecord(
            {.game = "reversi", .mode = games::MatchMode::cpu, .level = 3, .firstPlayer = first}, true);
        while (true) {
            // Checked before the loop can end, so the final position is read back too.
            const reversi::ReadPosition back = reversi::ReadPositionText(reversi::PositionText(grid, turn));
            ASSERT_TRUE(back.grid) << back.error;
            EXPECT_EQ(*back.grid, grid);
            EXPECT_EQ(back.turn, turn);
            const std::vector<reversi::Movimiento> legal = reversi::LegalMovimientos(grid, turn);
            // A player who must pass still has one legal entry, the pass, so an empty list means
            // the match is over.
            if (legal.empty()) break;
            for (const reversi::Movimiento& m : legal) {
                const reversi::ReadMovimiento read = reversi::ReadMoveText(reversi::MoveText(m), grid, turn);
                ASSERT_TRUE(read.mov) << reversi::MoveText(m) << ": " << read.error;
                EXPECT_EQ(*read.mov, m);
            }
            // The distribution includes both ends, hence size() - 1; the list is not empty here,
            // so this cannot wrap.
            const reversi::Movimiento m =
                legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
            passes += m.pase ? 1 : 0;
            record.AddMove(reversi::MoveText(m));
            grid = reversi::Play(grid, m, turn);
            // The turn changes after a pass as well, because a pass is recorded as a move of its
            // own.
            turn = reversi::Opponent(turn);
        }
        const games::ParsedRecord parsed = games::ParseMatchRecord(games::FormatMatchRecord(record));
        ASSERT_TRUE(parsed.record) << parsed.error;
        const reversi::Replay replay = reversi::ReplayMatch(*parsed.record);
        ASSERT_FALSE(replay.problem) << replay.problem->Text();
        EXPECT_EQ(replay.grid, grid);
        EXPECT_EQ(replay.turn, turn);
        EXPECT_TRUE(replay.over);
    }
    // Without a pass in some walk, the round trip of "--" would go untested while everything else
    // still succeeded.
    EXPECT_GT(passes, 0) << "the walks reached a pass";
}

}  // namespace
