// The expert's midgame search: settled answers come at once, the stop flag and the node cap end it,
// a capped search is the same on every run, and its answer is a legal move.
#include "games/reversi/expert/search.h"

#include <gtest/gtest.h>

#include <atomic>

#include "games/reversi/expert/bitboard.h"
#include "games/reversi/expert/evaluation.h"
#include "games/reversi/position_text.h"
#include "positions.h"

namespace {

using reversi::Grid;
namespace ex = reversi::expert;

ex::Board BoardOf(const char* text, int player) {
    const auto parsed = reversi::ParsePosition(text);
    EXPECT_TRUE(parsed.grid) << parsed.error;
    return ex::FromGrid(parsed.grid.value_or(Grid{}), player);
}

ex::SearchResult SearchOnce(const ex::Board& board, ex::SearchLimits limits) {
    ex::Searcher searcher;
    const std::atomic<bool> stop{false};
    return searcher.Search(board, limits, stop);
}

TEST(ExpertSearch, SettledPositionsAreAnsweredWithoutSearching) {
    // Player 1 has one move only; player 2 must pass; nobody can move.
    const ex::Board single =
        BoardOf("12......\n........\n........\n........\n........\n........\n........\n........\n", 1);
    const ex::SearchResult one = SearchOnce(single, {});
    EXPECT_EQ(one.move, 2);
    EXPECT_EQ(one.nodes, 0u);
    const ex::SearchResult pass = SearchOnce(single.Passed(), {});
    EXPECT_EQ(pass.move, ex::kPass);
    EXPECT_EQ(pass.nodes, 0u);
    const ex::Board over =
        BoardOf("1.......\n........\n........\n........\n........\n........\n........\n...2....\n", 1);
    const ex::SearchResult end = SearchOnce(over, {});
    EXPECT_EQ(end.move, ex::kNoMove);
    EXPECT_TRUE(end.exact);
    EXPECT_EQ(end.score, 0);
}

TEST(ExpertSearch, AProvenWinEndsTheSearchEarly) {
    // Either move takes player 2's only disc and ends the game 4 to 0.
    const ex::Board board =
        BoardOf("........\n........\n..1.....\n..12....\n........\n........\n........\n........\n", 1);
    const ex::SearchResult r = SearchOnce(board, {.millis = 0});
    EXPECT_TRUE(r.proven);
    EXPECT_EQ(r.score, 400);
    EXPECT_EQ(r.depth, 1);
    EXPECT_TRUE(r.move == 3 * 8 + 4 || r.move == 4 * 8 + 4) << r.move;
}

TEST(ExpertSearch, ACappedSearchIsTheSameOnEveryRunAndPlaysALegalMove) {
    for (const auto& p : expert_test::RandomPositions(900, 40, 6)) {
        const ex::Board board = ex::FromGrid(p.grid, p.player);
        const ex::SearchResult a = SearchOnce(board, {.millis = 0, .maxDepth = 5});
        const ex::SearchResult b = SearchOnce(board, {.millis = 0, .maxDepth = 5});
        EXPECT_EQ(a.move, b.move);
        EXPECT_EQ(a.score, b.score);
        EXPECT_EQ(a.nodes, b.nodes);
        EXPECT_EQ(a.depth, 5);
        ASSERT_TRUE((ex::Moves(board) >> a.move) & 1) << reversi::FormatPosition(p.grid);
    }
}

TEST(ExpertSearch, TheNodeCapAndTheStopFlagEndTheSearch) {
    const auto p = expert_test::RandomPositions(901, 44, 1).front();
    const ex::Board board = ex::FromGrid(p.grid, p.player);
    const ex::SearchResult capped = SearchOnce(board, {.millis = 0, .maxNodes = 5000});
    EXPECT_LE(capped.nodes, 5000u + 64u);
    EXPECT_LT(capped.depth, 44);
    ASSERT_TRUE((ex::Moves(board) >> capped.move) & 1);

    ex::Searcher searcher;
    const std::atomic<bool> stop{true};
    const ex::SearchResult stopped = searcher.Search(board, {.millis = 0}, stop);
    EXPECT_LE(stopped.nodes, 2u);
    ASSERT_TRUE((ex::Moves(board) >> stopped.move) & 1);
}

TEST(ExpertSearch, ADeeperSearchKeepsItsAnswerWithinTheRules) {
    // Along a whole game played by the search against itself at a small depth, every answer is
    // legal, a pass comes exactly when the rules make one, and the game ends.
    ex::Board board = ex::FromGrid(reversi::StartGrid(), reversi::kPlayer1);
    ex::Searcher searcher;
    const std::atomic<bool> stop{false};
    int plies = 0;
    for (;;) {
        const ex::SearchResult r = searcher.Search(board, {.millis = 0, .maxDepth = 3}, stop);
        if (r.move == ex::kNoMove) {
            EXPECT_EQ(ex::Moves(board), 0u);
            EXPECT_EQ(ex::Moves(board.Passed()), 0u);
            break;
        }
        if (r.move == ex::kPass) {
            ASSERT_EQ(ex::Moves(board), 0u);
            board = board.Passed();
        } else {
            ASSERT_TRUE((ex::Moves(board) >> r.move) & 1);
            board = ex::Play(board, r.move, ex::Flips(board.me, board.opp, r.move));
        }
        ASSERT_LT(++plies, 130);
    }
}

}  // namespace
