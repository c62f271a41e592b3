// The expert's bitboard against the board rules: perft from the start against the published
// counts, perft and every node's moves and flips against the rules on a suite of positions, and the
// Zobrist keys kept move by move against keys computed afresh.
#include "games/reversi/expert/bitboard.h"

#include <gtest/gtest.h>

#include <bit>

#include "games/reversi/board_rules.h"
#include "games/reversi/estado_reversi.h"
#include "games/reversi/expert/perft.h"
#include "games/reversi/expert/zobrist.h"
#include "games/reversi/perft.h"
#include "games/reversi/position_text.h"
#include "positions.h"

namespace {

using reversi::Grid;
using reversi::kPlayer1;
using reversi::kPlayer2;
namespace ex = reversi::expert;

Grid GridOf(const char* text) {
    const auto parsed = reversi::ParsePosition(text);
    EXPECT_TRUE(parsed.grid) << parsed.error;
    return parsed.grid.value_or(Grid{});
}

// The perft suite: positions from every stage of the game, and a few built by hand around passes,
// edges and wrap-around (a line that would continue on the next row must not).
std::vector<expert_test::RulesPosition> Suite() {
    std::vector<expert_test::RulesPosition> suite;
    for (const int empties : {56, 48, 40, 30, 20, 12, 6}) {
        for (const auto& p : expert_test::RandomPositions(100 + empties, empties, 4)) suite.push_back(p);
    }
    // Player 2 must pass; player 1 has one move.
    suite.push_back({GridOf("12......\n........\n........\n........\n"
                            "........\n........\n........\n........\n"),
                     kPlayer2});
    // Lines along the edges and the diagonals, with discs on the far column that a shift wrapping
    // to the next row would reach.
    suite.push_back({GridOf("2111111.\n1......2\n.1....1.\n..1..1..\n"
                            "...21...\n..1..1..\n.1....1.\n2......1\n"),
                     kPlayer2});
    suite.push_back({GridOf(".2222221\n1.......\n12......\n1.2.....\n"
                            "1..2....\n1...2...\n1....2..\n.222222.\n"),
                     kPlayer1});
    return suite;
}

TEST(ExpertBitboard, PerftFromTheStartMatchesThePublishedCounts) {
    const std::uint64_t expected[] = {1, 4, 12, 56, 244, 1396, 8200, 55092, 390216, 3005288};
    const ex::Board start = ex::FromGrid(reversi::StartGrid(), kPlayer1);
    for (int depth = 0; depth < static_cast<int>(std::size(expected)); ++depth) {
        EXPECT_EQ(ex::Perft(start, depth), expected[depth]) << "depth " << depth;
    }
}

TEST(ExpertBitboard, PerftMatchesTheBoardRulesOnEveryPositionOfTheSuite) {
    for (const auto& p : Suite()) {
        const ex::Board board = ex::FromGrid(p.grid, p.player);
        const reversi::EstadoReversi estado(p.grid);
        for (const int depth : {1, 2, 3, 4}) {
            ASSERT_EQ(ex::Perft(board, depth), reversi::Perft(estado, p.player, depth))
                << "depth " << depth << " player " << p.player << "\n"
                << reversi::FormatPosition(p.grid);
        }
    }
}

// Walks the tree below `grid` to `depth` plies on both forms at once, comparing the legal moves and
// the board after each move at every node.
void CompareTree(const Grid& grid, int player, int depth) {
    const ex::Board board = ex::FromGrid(grid, player);
    const reversi::MoveMask rulesMoves = reversi::LegalMoves(grid, player);
    ASSERT_EQ(ex::Moves(board), rulesMoves) << reversi::FormatPosition(grid) << "player " << player;
    if (depth == 0) return;
    for (reversi::MoveMask m = rulesMoves; m != 0; m &= m - 1) {
        const int bit = std::countr_zero(m);
        const Grid next = expert_test::After(grid, bit, player);
        const ex::Board played = ex::Play(board, bit, ex::Flips(board.me, board.opp, bit));
        ASSERT_EQ(ex::ToGrid(played, reversi::Opponent(player)), next) << "move " << bit << " from\n"
                                                                       << reversi::FormatPosition(grid);
        CompareTree(next, reversi::Opponent(player), depth - 1);
    }
}

TEST(ExpertBitboard, EveryNodesMovesAndFlipsMatchTheBoardRules) {
    for (const auto& p : Suite()) CompareTree(p.grid, p.player, 2);
}

TEST(ExpertBitboard, ACellThatTakesNoMoveFlipsNothing) {
    const ex::Board start = ex::FromGrid(reversi::StartGrid(), kPlayer1);
    const ex::Bits legal = ex::Moves(start);
    for (int s = 0; s < 64; ++s) {
        EXPECT_EQ(ex::Flips(start.me, start.opp, s) != 0, ((legal >> s) & 1) != 0) << "cell " << s;
    }
}

TEST(ExpertBitboard, ZobristKeysKeptMoveByMoveMatchKeysComputedAfresh) {
    expert_test::Lcg rng(7);
    for (int game = 0; game < 20; ++game) {
        ex::Board board = ex::FromGrid(reversi::StartGrid(), kPlayer1);
        ex::ZobristKeys keys = ex::KeysOf(board);
        for (;;) {
            ex::Bits moves = ex::Moves(board);
            if (moves == 0) {
                if (ex::Moves(board.Passed()) == 0) break;
                board = board.Passed();
                keys = ex::KeysAfterPass(keys);
            } else {
                for (int i = rng.Below(std::popcount(moves)); i > 0; --i) moves &= moves - 1;
                const int square = std::countr_zero(moves);
                const ex::Bits flips = ex::Flips(board.me, board.opp, square);
                keys = ex::KeysAfterMove(keys, square, flips);
                board = ex::Play(board, square, flips);
            }
            ASSERT_EQ(keys, ex::KeysOf(board));
        }
    }
    // The same discs with the other player to move are another position.
    const ex::Board start = ex::FromGrid(reversi::StartGrid(), kPlayer1);
    EXPECT_NE(ex::KeysOf(start).key, ex::KeysOf(start.Passed()).key);
}

}  // namespace
