// The expert's own board against the match's rules, its evaluation's symmetry and its search.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>

#include "checkers/checkers_fixture.h"
#include "games/checkers/bare_board.h"
#include "games/checkers/expert/evaluation.h"
#include "games/checkers/expert/expert_board.h"
#include "games/checkers/expert/search.h"
#include "games/checkers/perft.h"
#include "support/expert_limits.h"

namespace {

using checkers::Board;
using checkers::kPlayer1;
using checkers::kPlayer2;
using checkers_test::BoardOf;
using checkers_test::Pieces;
namespace expert = checkers::expert;

constexpr const char* kScene = "Test/CheckersExpertBareBoard";

// Counts positions with the match's own controller, as the reference for the expert's move
// generator. One loaded scene serves any number of cases, because Perft places its position afresh
// on each call.
class BareBoard {
  public:
    BareBoard() {
        h.App().RegisterScene(kScene, checkers::BuildBareBoard);
        h.Load(kScene);
    }
    std::uint64_t Perft(const Board& board, int player, int depth) {
        checkers::Ctrl_GameDamas& game = *checkers::FindBareBoard(h.App().SceneRoot());
        game.ColocarPosicion(board, player);
        return checkers::Perft(game, depth);
    }
    headless::Harness h;
};

// A board of a few random men and kings on the dark squares, no man on its crowning row.
Board RandomBoard(std::mt19937& rng) {
    Board board{};
    // Draws 3 to 11 squares, but light ones are skipped and a repeated square overwrites its
    // piece, so a board may end up with fewer. Taking remainders of mt19937 keeps the boards the
    // same on each platform, which the standard distributions do not promise.
    const int pieces = 3 + static_cast<int>(rng() % 9);
    for (int n = 0; n < pieces; ++n) {
        const int x = static_cast<int>(rng() % 8);
        const int y = static_cast<int>(rng() % 8);
        if (!checkers::PlayableSquare(x, y)) continue;
        const auto player = static_cast<std::int8_t>(1 + rng() % 2);
        // About one piece in three is a king. A piece on its own far row is made one regardless,
        // as a man there could not occur in play.
        const bool king = rng() % 3 == 0 || y == checkers::FarRow(player);
        board[x][y] = checkers::Piece{player, king};
    }
    return board;
}

// The board turned half a circle with the players swapped.
Board Flipped(const Board& board) {
    // Square (x, y) goes to (7 - x, 7 - y), which keeps dark squares dark: player 1's man on (3,5)
    // becomes player 2's on (4,2). Kings stay kings, and empty squares are kept away from
    // Opponent.
    Board out{};
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            checkers::Piece p = board[x][y];
            if (p.player != 0) p.player = static_cast<std::int8_t>(checkers::Opponent(p.player));
            out[7 - x][7 - y] = p;
        }
    }
    return out;
}

// Two independent implementations of the rules must count the same number of move sequences from
// each position. Chosen positions cover the awkward captures, random boards add unusual mixtures,
// and random games add positions that play can reach.
TEST(CheckersExpertBoard, PerftAgreesWithTheMatchOnEveryPositionOfTheSuite) {
    struct Case {
        const char* what;
        Board board;
        int player;
        int depth;
    };
    std::vector<Case> cases = {
        {"the opening", checkers::StartBoard(), kPlayer1, 6},
        {"the opening, player 2 first", checkers::StartBoard(), kPlayer2, 5},
        {"chains with a choice", BoardOf(Pieces("1@1,7 2@2,6 2@4,4 2@2,4 1@7,7 2@0,0")), kPlayer1, 4},
        {"a king's long capture and chain", BoardOf(Pieces("A@7,7 2@4,4 2@1,1 2@6,0")), kPlayer1, 4},
        {"a king crossing squares it emptied", BoardOf(Pieces("A@0,0 2@2,2 2@5,3 2@3,5 2@1,3 B@7,7")),
         kPlayer1, 4},
        {"a man crowned by a capture stops there", BoardOf(Pieces("1@3,3 2@2,2 2@2,4 2@4,4 B@6,6")), kPlayer1,
         4},
        {"kings of both sides", BoardOf(Pieces("A@2,2 A@5,5 B@0,6 B@6,0 1@3,7 2@4,0")), kPlayer2, 4},
    };
    // A fixed seed, so a failing board comes back on the next run.
    std::mt19937 rng(20261225);
    for (int i = 0; i < 60; ++i) {
        cases.push_back({"random board", RandomBoard(rng), static_cast<int>(1 + rng() % 2), 3});
    }
    // Positions of real play: random games from the opening, taken every few turns.
    for (int game = 0; game < 12; ++game) {
        expert::Position p(checkers::StartBoard(), kPlayer1);
        for (int turn = 0; turn < 60; ++turn) {
            expert::MoveList list;
            p.GenerateMoves(list);
            if (list.size == 0) break;
            p.Make(list[static_cast<int>(rng() % static_cast<unsigned>(list.size))]);
            // Taken after turns 12, 24, 36, 48 and 60, so a game gives at most five positions,
            // fewer if a side runs out of moves.
            if (turn % 12 == 11) cases.push_back({"from random play", p.ToBoard(), p.ToMove(), 3});
        }
    }
    BareBoard bare;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " with player " + std::to_string(c.player) + " to move:\n" +
                     checkers::FormatPosition(c.board));
        expert::Position p(c.board, c.player);
        // Perft makes and unmakes moves on p itself. The key is noted first so that a move not
        // fully undone shows below.
        const std::uint64_t key = p.Key();
        // Going up one depth at a time makes the first mismatch tell how many moves deep the two
        // rule sets part.
        for (int depth = 1; depth <= c.depth; ++depth) {
            EXPECT_EQ(expert::Perft(p, depth), bare.Perft(c.board, c.player, depth)) << "depth " << depth;
        }
        expert::MoveList list;
        p.GenerateMoves(list);
        // Lost is asked only when no capture is due, and must then agree with an empty move list.
        // With a capture due the left side is false, so the list must hold a move.
        EXPECT_EQ(!p.MustCapture() && expert::SearchRules::Lost(p), list.size == 0)
            << "the horizon's loss test";
        EXPECT_EQ(p.Key(), key) << "every move was undone";
        // The board is compared as well as the key, and as text, so a failure prints both
        // positions.
        EXPECT_EQ(checkers::FormatPosition(p.ToBoard()), checkers::FormatPosition(c.board));
    }
}

TEST(CheckersExpertBoard, TheKeyFollowsTheMovesAsARecomputationWould) {
    std::mt19937 rng(7);
    expert::Position p(checkers::StartBoard(), kPlayer1);
    for (int turn = 0; turn < 80; ++turn) {
        expert::MoveList list;
        p.GenerateMoves(list);
        if (list.size == 0) break;
        p.Make(list[static_cast<int>(rng() % static_cast<unsigned>(list.size))]);
        // Make updates the key step by step, while a position built from the same board and side
        // to move computes it anew. Stopping at the first difference points to the move whose
        // update went wrong.
        ASSERT_EQ(p.Key(), expert::Position(p.ToBoard(), p.ToMove()).Key()) << "turn " << turn;
    }
}

TEST(CheckersExpertEvaluation, TheSwappedBoardScoresTheSameAndEachSideSeesTheNegation) {
    std::mt19937 rng(11);
    std::vector<Board> boards = {checkers::StartBoard()};
    for (int i = 0; i < 200; ++i) boards.push_back(RandomBoard(rng));
    for (const Board& b : boards) {
        SCOPED_TRACE(checkers::FormatPosition(b));
        const expert::Position p(b, kPlayer1);
        const expert::Position swapped(Flipped(b), kPlayer2);
        EXPECT_EQ(expert::EvaluateFor(p, kPlayer1), -expert::EvaluateFor(p, kPlayer2));
        EXPECT_EQ(expert::EvaluateFor(p, kPlayer1), expert::EvaluateFor(swapped, kPlayer2));
        // Evaluate scores for the side to move. That is player 1 in p and player 2 in swapped, so
        // the two values are equal and not opposite.
        EXPECT_EQ(expert::Evaluate(p), expert::Evaluate(swapped));
    }
}

TEST(CheckersExpertEvaluation, AKingIsWorthMoreThanAManAndMaterialCounts) {
    // The two boards differ just in the crown of the piece on (3,3), so any difference in score
    // comes from that.
    const expert::Position king(BoardOf(Pieces("A@3,3 2@0,0 1@7,7")), kPlayer1);
    const expert::Position man(BoardOf(Pieces("1@3,3 2@0,0 1@7,7")), kPlayer1);
    EXPECT_GT(expert::Evaluate(king), expert::Evaluate(man));
    const expert::Position ahead(BoardOf(Pieces("1@3,5 1@5,5 2@2,2")), kPlayer1);
    EXPECT_GT(expert::Evaluate(ahead), 0);
}

// Searches with a new Searcher on each call, so nothing learnt in one test carries into another.
// The stop flag stays false, which leaves the depth limit or a proven result to end the search.
expert::Result SearchDepth(const char* pieces, int player, int depth) {
    expert::Searcher searcher;
    std::atomic<bool> stop{false};
    return searcher.Search(expert::Position(BoardOf(Pieces(pieces)), player), expert_test::Depth(depth),
                           stop);
}

TEST(CheckersExpertSearch, ASingleLegalMoveIsAnsweredAtOnce) {
    // Player 1 must capture with its only piece able to.
    const expert::Result r = SearchDepth("1@3,5 2@4,4 2@0,0", kPlayer1, 30);
    ASSERT_TRUE(r.hasMove);
    // Depth 0 although 30 was allowed: with one legal move there is nothing to compare. The man on
    // (3,5) jumps (4,4) and lands on (5,3).
    EXPECT_EQ(r.depth, 0);
    EXPECT_EQ(r.move.from, expert::Index(3, 5));
    EXPECT_EQ(r.move.to, expert::Index(5, 3));
}

// The losing line to avoid: with a man on (2,2), player 2 jumps from (1,1) to (3,3), and from
// there over (4,4) to (5,5).
TEST(CheckersExpertSearch, ProvesTheWinOfTwoMenAgainstOne) {
    // Not by giving (3,3) away at (2,2): player 2's man would take both men in one chain.
    const expert::Result r = SearchDepth("1@3,3 1@4,4 2@1,1", kPlayer1, 12);
    ASSERT_TRUE(r.hasMove);
    EXPECT_GE(r.score, games::expert::kProven) << "a proven win";
    EXPECT_LT(r.depth, 12) << "the search stops once the win is proven";
}

// The man on (0,6) can go forward just to (1,7), where the king now stands, and a jump over it
// would land off the board. One move of depth suffices, because the horizon itself tests for a
// side with no move.
TEST(CheckersExpertSearch, AMoveThatLeavesTheOtherSideNoMoveIsAWinAtTheHorizon) {
    // The king steps to (1,7): player 2's only man can then neither step nor capture.
    const expert::Result r = SearchDepth("A@2,6 2@0,6", kPlayer1, 1);
    ASSERT_TRUE(r.hasMove);
    EXPECT_EQ(r.move.to, expert::Index(1, 7));
    EXPECT_GE(r.score, games::expert::kProven);
}

// One long route goes from (0,6) over (1,5) to (2,4), over (3,3) to (4,2) and over (5,3) to (6,4).
// The check asks for two captures or more, so it does not tie the search to one route.
TEST(CheckersExpertSearch, TakesTheLongerChainWhenItWinsMore) {
    // A king may take one piece, or three in a row through a chain.
    const expert::Result r = SearchDepth("A@0,6 2@1,5 2@3,3 2@5,3 2@6,6 B@7,1 1@7,7", kPlayer1, 4);
    ASSERT_TRUE(r.hasMove);
    EXPECT_GE(r.move.captures, 2) << "from " << int(r.move.from) << " to " << int(r.move.to);
}

// The flag is set before the search begins, the earliest a match could call it off. The caller
// still gets a move from the legal list, and the node bound shows that the flag is noticed early.
TEST(CheckersExpertSearch, ASetStopFlagEndsTheSearchWithALegalMove) {
    expert::Searcher searcher;
    std::atomic<bool> stop{true};
    games::SearchLimits limits;
    limits.millis = 0;
    const expert::Position start(checkers::StartBoard(), kPlayer1);
    const expert::Result r = searcher.Search(start, limits, stop);
    ASSERT_TRUE(r.hasMove);
    EXPECT_LE(r.nodes, 256u);
    expert::MoveList list;
    start.GenerateMoves(list);
    EXPECT_NE(std::find(list.begin(), list.end(), r.move), list.end());
}

TEST(CheckersExpertSearch, TheSameLimitsGiveTheSameAnswer) {
    games::SearchLimits limits;
    // With no time limit the node count decides where the search ends, so the speed of the machine
    // cannot change the answer. Separate searchers keep the first run from helping the second.
    limits.millis = 0;
    limits.nodes = 20000;
    std::atomic<bool> stop{false};
    const expert::Position start(checkers::StartBoard(), kPlayer1);
    expert::Searcher a;
    expert::Searcher b;
    const expert::Result ra = a.Search(start, limits, stop);
    const expert::Result rb = b.Search(start, limits, stop);
    EXPECT_EQ(ra.move, rb.move);
    EXPECT_EQ(ra.score, rb.score);
    EXPECT_EQ(ra.nodes, rb.nodes);
    EXPECT_GE(ra.nodes, 20000u);
}

}  // namespace
