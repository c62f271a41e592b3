// The exact endgame against a plain minimax over the board rules, and the search's promise built on
// it: with 14 or fewer empty cells it plays a move of optimal final margin.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>

#include "games/reversi/expert/bitboard.h"
#include "games/reversi/expert/endgame_solver.h"
#include "games/reversi/expert/search.h"
#include "games/reversi/position_text.h"
#include "positions.h"

namespace {

using reversi::Grid;
namespace ex = reversi::expert;

// The grid alone doesn't say whose turn it is, so the player is added: a failure message then
// holds all that is needed to replay the position.
std::string Describe(const expert_test::RulesPosition& p) {
    return reversi::FormatPosition(p.grid) + "player " + std::to_string(p.player);
}

// Positions near the end, some of them with a player who must pass on the way.
std::vector<expert_test::RulesPosition> Endings(std::uint64_t seed, int empties, int count) {
    return expert_test::RandomPositions(seed, empties, count);
}

// The default window of -65 to 65 lies outside every possible margin (-64 to 64), so the result is
// then the exact value for the side to move; a narrower window may give only a bound. Each call
// builds its own table and solver, so no result carries over from one call to the next.
int SolveExactly(const ex::Board& board, int alpha = -65, int beta = 65) {
    const std::atomic<bool> stop{false};
    ex::SearchControl control(stop, std::nullopt, 0);
    ex::TranspositionTable table(12);
    ex::EndgameSolver solver(control, table);
    return solver.Solve(board, alpha, beta);
}

TEST(ExpertEndgame, TheSolversMarginIsThePlainMinimaxOverTheRules) {
    // The plain minimax grows steeply with each empty cell, so 9 empties get 3 positions instead
    // of 10.
    for (const int empties : {3, 6, 8, 9}) {
        for (const auto& p : Endings(500 + empties, empties, empties >= 9 ? 3 : 10)) {
            ASSERT_EQ(SolveExactly(ex::FromGrid(p.grid, p.player)), expert_test::Minimax(p.grid, p.player))
                << Describe(p);
        }
    }
}

TEST(ExpertEndgame, ANarrowWindowGivesBoundsOnTheSideTheTrueMarginLies) {
    for (const auto& p : Endings(610, 10, 8)) {
        const ex::Board board = ex::FromGrid(p.grid, p.player);
        const int truth = SolveExactly(board);
        // The windows slide from below the true margin to above it. With a truth of 10, window 4,5
        // must give a lower bound, 8,12 must give exactly 10, and 10,11 must give an upper bound.
        for (int alpha = truth - 6; alpha <= truth + 5; ++alpha) {
            for (const int width : {1, 4}) {
                const int beta = alpha + width;
                const int r = SolveExactly(board, alpha, beta);
                // The truth is compared with r, not with alpha, so a bound tighter than the window
                // edge must hold as well.
                if (r <= alpha) {
                    ASSERT_LE(truth, r) << "window " << alpha << "," << beta << "\n" << Describe(p);
                } else if (r >= beta) {
                    ASSERT_GE(truth, r) << "window " << alpha << "," << beta << "\n" << Describe(p);
                } else {
                    ASSERT_EQ(truth, r) << "window " << alpha << "," << beta << "\n" << Describe(p);
                }
            }
        }
    }
}

TEST(ExpertEndgame, WithFewEmptyCellsTheSearchPlaysAMoveOfOptimalMargin) {
    // Checked against the plain minimax where it runs quickly, and against the solver (checked
    // above) up to 14 empty cells. The time budget is tiny on purpose: the exact solve ignores it.
    for (const int empties : {7, 8, 12, 14}) {
        for (const auto& p : Endings(700 + empties, empties, empties <= 8 ? 8 : 4)) {
            const ex::Board board = ex::FromGrid(p.grid, p.player);
            ex::Searcher searcher;
            const std::atomic<bool> stop{false};
            const ex::SearchResult r = searcher.Search(board, {.millis = 1}, stop);
            const int best = empties <= 8 ? expert_test::Minimax(p.grid, p.player) : SolveExactly(board);
            // This comes before the shift by r.move below, which needs a real cell number.
            ASSERT_NE(r.move, ex::kNoMove) << Describe(p);
            int played;
            if (r.move == ex::kPass) {
                ASSERT_EQ(ex::Moves(board), 0u) << Describe(p);
                // Passing leaves the discs alone but hands over the turn, so the opponent's margin
                // is negated to compare it with best.
                played = empties <= 8 ? -expert_test::Minimax(p.grid, reversi::Opponent(p.player))
                                      : -SolveExactly(board.Passed());
            } else {
                ASSERT_TRUE((ex::Moves(board) >> r.move) & 1) << Describe(p);
                const Grid after = expert_test::After(p.grid, r.move, p.player);
                // The value after the move is the opponent's: -6 for them is 6 here. Comparing
                // margins rather than cells accepts any of several equally good moves.
                played = empties <= 8 ? -expert_test::Minimax(after, reversi::Opponent(p.player))
                                      : -SolveExactly(ex::FromGrid(after, reversi::Opponent(p.player)));
            }
            EXPECT_EQ(played, best) << "move " << r.move << "\n" << Describe(p);
            // The exact flag and the score are checked only where there is a real choice. The
            // score is in hundredths of a disc, so a margin of 6 reads 600.
            if (r.move != ex::kPass && std::popcount(ex::Moves(board)) > 1) {
                EXPECT_TRUE(r.exact) << Describe(p);
                EXPECT_EQ(r.score, best * 100) << Describe(p);
            }
        }
    }
}

TEST(ExpertEndgame, AnExactSolveCanStillBeStopped) {
    // The position is copied out, since the list it comes from is gone after this statement.
    const auto p = Endings(801, 14, 1).front();
    ex::Searcher searcher;
    // Raised before the search begins, so hardly a node may be visited, yet a move must still come
    // back.
    const std::atomic<bool> stop{true};
    const ex::SearchResult r = searcher.Search(ex::FromGrid(p.grid, p.player), {}, stop);
    EXPECT_LE(r.nodes, 2u);
    EXPECT_FALSE(r.exact);
    EXPECT_NE(r.move, ex::kNoMove);
}

}  // namespace
