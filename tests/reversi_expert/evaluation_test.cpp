// The expert's evaluation: the eight symmetries of the board leave a score unchanged, the other
// player to move negates it, and the stable-disc count names only discs that cannot turn.
#include "games/reversi/expert/evaluation.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>

#include "games/reversi/expert/bitboard.h"
#include "games/reversi/position_text.h"
#include "positions.h"

namespace {

using reversi::Grid;
namespace ex = reversi::expert;

// The eight symmetries of the square, as maps of cell (x, y).
using Symmetry = std::function<std::pair<int, int>(int, int)>;
const std::vector<Symmetry>& Symmetries() {
    static const std::vector<Symmetry> all{
        [](int x, int y) { return std::pair{x, y}; },
        [](int x, int y) { return std::pair{7 - x, y}; },
        [](int x, int y) { return std::pair{x, 7 - y}; },
        [](int x, int y) { return std::pair{7 - x, 7 - y}; },
        [](int x, int y) { return std::pair{y, x}; },
        [](int x, int y) { return std::pair{7 - y, x}; },
        [](int x, int y) { return std::pair{y, 7 - x}; },
        [](int x, int y) { return std::pair{7 - y, 7 - x}; },
    };
    return all;
}

ex::Bits Map(ex::Bits bits, const Symmetry& s) {
    ex::Bits out = 0;
    for (; bits != 0; bits &= bits - 1) {
        const int bit = std::countr_zero(bits);
        const auto [x, y] = s(bit % 8, bit / 8);
        out |= ex::Bits{1} << (y * 8 + x);
    }
    return out;
}

std::vector<ex::Board> Positions() {
    std::vector<ex::Board> boards;
    for (const int empties : {58, 50, 40, 30, 20, 10}) {
        for (const auto& p : expert_test::RandomPositions(300 + empties, empties, 6))
            boards.push_back(ex::FromGrid(p.grid, p.player));
    }
    return boards;
}

TEST(ExpertEvaluation, TheEightSymmetriesScoreTheSame) {
    for (const ex::Board& b : Positions()) {
        const int score = ex::Evaluate(b);
        for (const Symmetry& s : Symmetries()) {
            const ex::Board mapped{Map(b.me, s), Map(b.opp, s)};
            ASSERT_EQ(ex::Evaluate(mapped), score) << reversi::FormatPosition(ex::ToGrid(b, 1));
        }
    }
}

TEST(ExpertEvaluation, TheOtherPlayerToMoveNegatesTheScore) {
    for (const ex::Board& b : Positions()) {
        ASSERT_EQ(ex::Evaluate(b.Passed()), -ex::Evaluate(b)) << reversi::FormatPosition(ex::ToGrid(b, 1));
    }
}

TEST(ExpertEvaluation, ScoresFavourTheSideThatHoldsTheCorners) {
    // The same middle, once with the corners player 1's and once player 2's.
    const auto grid = [](const char* text) { return *reversi::ParsePosition(text).grid; };
    const Grid withCorners = grid(
        "1......1\n........\n..2122..\n..2112..\n"
        "..1211..\n..2112..\n........\n1......1\n");
    const Grid without = grid(
        "2......2\n........\n..2122..\n..2112..\n"
        "..1211..\n..2112..\n........\n2......2\n");
    EXPECT_GT(ex::Evaluate(ex::FromGrid(withCorners, 1)), ex::Evaluate(ex::FromGrid(without, 1)));
    EXPECT_GT(ex::Evaluate(ex::FromGrid(withCorners, 1)), 0);
}

TEST(ExpertEvaluation, StableDiscsAreTheOnesThatCanNeverTurn) {
    const auto bitsOf = [](const char* text, char c) {
        const Grid g = *reversi::ParsePosition(text).grid;
        ex::Bits bits = 0;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                if (g[x][y] == c - '0') bits |= ex::Bits{1} << (y * 8 + x);
        return bits;
    };
    struct Case {
        const char* board;
        const char* stable;  // '1' where player 1's disc is stable
    };
    const Case cases[] = {
        // A corner and the edge run behind it; the disc after the gap can still be turned.
        {"111.1...\n1.......\n........\n........\n........\n........\n........\n........\n",
         "111.....\n1.......\n........\n........\n........\n........\n........\n........\n"},
        // A block grown from the corner; the disc at (3,1) has empty cells on both sides along
        // the anti-diagonal through (4,0) and (2,2), so it can still turn.
        {"1111....\n1111....\n1.......\n........\n........\n........\n........\n........\n",
         "1111....\n111.....\n1.......\n........\n........\n........\n........\n........\n"},
        // Without a corner an edge disc can be turned along the edge.
        {".111....\n........\n........\n........\n........\n........\n........\n........\n",
         "........\n........\n........\n........\n........\n........\n........\n........\n"},
        // A full row of mixed discs: player 1's there cannot turn along it, but can across it.
        {"........\n........\n........\n12121212\n........\n........\n........\n........\n",
         "........\n........\n........\n........\n........\n........\n........\n........\n"},
        // A full board: every disc is stable.
        {"12121212\n21212121\n12121212\n21212121\n12121212\n21212121\n12121212\n21212121\n",
         "1.1.1.1.\n.1.1.1.1\n1.1.1.1.\n.1.1.1.1\n1.1.1.1.\n.1.1.1.1\n1.1.1.1.\n.1.1.1.1\n"},
    };
    for (const Case& c : cases) {
        const ex::Bits mine = bitsOf(c.board, '1');
        const ex::Bits filled = mine | bitsOf(c.board, '2');
        EXPECT_EQ(ex::StableDiscs(mine, filled), bitsOf(c.stable, '1')) << c.board;
    }
}

}  // namespace
