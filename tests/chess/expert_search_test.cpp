// The expert's evaluation and search: the evaluation is the same for a position, its colour-flipped
// twin and its mirror; forced mates of up to three moves are found with their exact length (each
// suite position checked by a plain exhaustive search first); the house rules' stalemate and
// standard chess's draws steer the search; a single legal move, a stop request and node limits
// end it as they should.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "chess/chess_fixture.h"
#include "games/chess/expert/board_bridge.h"
#include "games/chess/expert/evaluation.h"
#include "games/chess/expert/search.h"
#include "games/chess/expert/search_runner.h"
#include "games/chess/expert/uci_text.h"

namespace {

using chess::expert::kMateScore;
using chess::expert::Move;
using chess::expert::MoveList;
using chess::expert::Position;
using chess::expert::SearchLimits;
using chess::expert::Undo;

Position Standard(const std::string& fen) {
    std::string error;
    auto p = Position::FromFen(fen, error);
    EXPECT_TRUE(p.has_value()) << fen << ": " << error;
    return p ? *p : Position{};
}

// The same position with the colours swapped: ranks mirrored, the other side to move.
Position ColourFlipped(const Position& p) {
    Position f;
    for (int sq = 0; sq < 64; ++sq) {
        const chess::expert::Cell c = p.At(sq);
        if (c)
            f.Put(sq ^ 56, chess::expert::MakeCell(chess::expert::KindOf(c), chess::expert::SideOf(c) ^ 1));
    }
    f.SetSideToMove(p.SideToMove() ^ 1);
    f.Finish();
    return f;
}

// The same position with the files mirrored (a <-> h).
Position Mirrored(const Position& p) {
    Position f;
    for (int sq = 0; sq < 64; ++sq)
        if (p.At(sq)) f.Put(sq ^ 7, p.At(sq));
    f.SetSideToMove(p.SideToMove());
    f.Finish();
    return f;
}

TEST(ExpertEvaluation, IsTheSameForTheColourFlippedAndTheMirroredPosition) {
    const char* fens[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w - - 0 1",
        "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R b - - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "6k1/5p2/4p1p1/1P5p/8/6P1/5PKP/8 b - - 0 1",
        "8/8/8/4k3/8/8/2Q5/4K3 w - - 0 1",
        "2kr3r/ppp2ppp/2n5/2b1q3/4P3/2NB4/PPP2PPP/R2Q1RK1 w - - 0 1",
        "2k5/1pp5/p1n5/8/4N3/8/5PPP/6K1 w - - 0 1",
        "r2q1rk1/pp1nbppp/2p1pn2/8/2BP4/2N1PN2/PP3PPP/R2Q1RK1 w - - 0 1",
        "6k1/1b3pp1/p6p/2r5/8/1P2B3/P4PPP/3R2K1 b - - 0 1",
    };
    for (const char* fen : fens) {
        const Position p = Standard(fen);
        const int score = chess::expert::Evaluate(p);
        EXPECT_EQ(chess::expert::Evaluate(ColourFlipped(p)), score) << fen;
        EXPECT_EQ(chess::expert::Evaluate(Mirrored(p)), score) << fen;
    }
    // Seen from the other side the same placement scores the other way round (up to the tempo
    // bonus the side to move gets in both).
    Position up = Standard("4k3/8/8/8/8/8/8/Q3K3 w - - 0 1");
    Position down = Standard("4k3/8/8/8/8/8/8/Q3K3 b - - 0 1");
    EXPECT_GT(chess::expert::Evaluate(up), 500);
    EXPECT_LT(chess::expert::Evaluate(down), -500);
    EXPECT_EQ(chess::expert::Evaluate(up) + chess::expert::Evaluate(down), 2 * 10);
}

// Plain exhaustive search, no pruning: can the side to move force mate within n moves.
bool ForcesMate(Position& p, int n);
bool EveryReplyMated(Position& p, int n) {
    MoveList list;
    p.GenerateMoves(list);
    int legal = 0;
    for (Move m : list) {
        Undo u;
        if (!p.Make(m, u)) continue;
        ++legal;
        const bool mated = n > 0 && ForcesMate(p, n);
        p.UndoMove(m, u);
        if (!mated) return false;
    }
    return legal > 0 || p.InCheck();
}
bool ForcesMate(Position& p, int n) {
    MoveList list;
    p.GenerateMoves(list);
    for (Move m : list) {
        Undo u;
        if (!p.Make(m, u)) continue;
        const bool mates = EveryReplyMated(p, n - 1);
        p.UndoMove(m, u);
        if (mates) return true;
    }
    return false;
}

// Reached in a few milliseconds on these positions (bench/chess_expert_bench.cpp measures it),
// far under the 1 s the app gives the expert.
constexpr int kMateDepth = 6;

TEST(ExpertSearch, FindsEveryForcedMateOfUpToThreeMovesWithItsLength) {
    struct Case {
        const char* fen;
        int moves;
    };
    const Case cases[] = {
        {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 1},
        {"1r4k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", 1},
        {"r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR w KQkq - 0 1", 1},
        {"7k/8/8/8/8/8/R7/1R5K w - - 0 1", 2},
        {"1r5k/r7/8/8/8/8/8/7K b - - 0 1", 2},
        {"3k4/8/4K3/8/8/8/8/7R w - - 0 1", 2},
        {"8/8/8/8/8/8/k7/2K1Q3 w - - 0 1", 2},
        {"6k1/6pp/8/8/8/8/1Q3PPP/1R4K1 w - - 0 1", 3},
        {"1r4k1/1q3ppp/8/8/8/8/6PP/6K1 b - - 0 1", 3},
        {"5k2/8/8/8/8/8/8/1K1R3R w - - 0 1", 3},
    };
    for (const Case& c : cases) {
        Position pos = Standard(c.fen);
        // The suite itself: a mate in exactly that many moves.
        ASSERT_TRUE(ForcesMate(pos, c.moves)) << c.fen;
        if (c.moves > 1) {
            ASSERT_FALSE(ForcesMate(pos, c.moves - 1)) << c.fen;
        }

        SearchLimits limits;
        limits.millis = 0;
        limits.depth = kMateDepth;
        const std::atomic<bool> stop{false};
        chess::expert::Searcher searcher(1);
        const auto r = searcher.Search(pos, limits, stop);
        EXPECT_EQ(r.score, kMateScore - (2 * c.moves - 1)) << c.fen;
        // The move keeps the mate as short as it was.
        Undo u;
        ASSERT_TRUE(pos.Make(r.move, u)) << c.fen;
        EXPECT_TRUE(EveryReplyMated(pos, c.moves - 1)) << c.fen << " " << chess::expert::MoveText(r.move);
        pos.UndoMove(r.move, u);
    }
}

TEST(ExpertSearch, StalematesToWinByTheHouseRulesAndAvoidsStalemateInStandardChess) {
    // Qb6 or Qc7 leaves the black king on a8 no move: a win on the playable board, a draw in
    // standard chess, where the expert plays on for the mate instead.
    const char* fen = "k7/8/3Q4/8/8/8/8/7K w - - 0 1";
    SearchLimits limits;
    limits.millis = 0;
    limits.depth = 4;
    const std::atomic<bool> stop{false};

    Position house = chess::expert::FromTablero(chess_test::FromFen(fen), true);
    const auto h = chess::expert::Searcher(1).Search(house, limits, stop);
    EXPECT_EQ(h.score, kMateScore - 1);
    Undo u;
    ASSERT_TRUE(house.Make(h.move, u));
    MoveList replies;
    house.GenerateLegal(replies);
    EXPECT_EQ(replies.Size(), 0);
    EXPECT_FALSE(house.InCheck());

    Position standard = Standard(fen);
    const auto s = chess::expert::Searcher(1).Search(standard, limits, stop);
    EXPECT_GT(s.score, 500);
    ASSERT_TRUE(standard.Make(s.move, u));
    standard.GenerateLegal(replies);
    EXPECT_GT(replies.Size(), 0);
}

TEST(ExpertSearch, KnowsTheFiftyMoveRuleInStandardChessOnly) {
    // A queen up with no mate in one and the 100th halfmove to come: every move draws.
    const char* fen = "8/8/8/3k4/8/8/2Q5/4K3 w - - 99 80";
    SearchLimits limits;
    limits.millis = 0;
    limits.depth = 4;
    const std::atomic<bool> stop{false};
    Position standard = Standard(fen);
    EXPECT_EQ(chess::expert::Searcher(1).Search(standard, limits, stop).score, 0);
    Position house = Standard(fen);
    house.SetRules(chess::expert::Rules::House);
    EXPECT_GT(chess::expert::Searcher(1).Search(house, limits, stop).score, 500);
}

TEST(ExpertSearch, AnswersAtOnceWithASingleMoveAStopOrNoMove) {
    const std::atomic<bool> running{false};
    const std::atomic<bool> stopped{true};
    SearchLimits unlimited;
    unlimited.millis = 0;

    // The king in check has one move: taking the rook that guards a2.
    Position single = Standard("k7/8/8/8/8/8/1r6/K1r5 w - - 0 1");
    const auto one = chess::expert::Searcher(1).Search(single, unlimited, running);
    EXPECT_EQ(chess::expert::MoveText(one.move), "a1b2");
    EXPECT_EQ(one.depth, 1);

    // A stop already requested still gets the first iteration's move.
    Position start = Standard("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    const auto first = chess::expert::Searcher(1).Search(start, unlimited, stopped);
    EXPECT_EQ(first.depth, 1);
    EXPECT_TRUE(chess::expert::ParseMove(start, chess::expert::MoveText(first.move)).has_value());

    // Mated: no move, the mate's score.
    Position mated = Standard("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1");
    const auto none = chess::expert::Searcher(1).Search(mated, unlimited, running);
    EXPECT_TRUE(none.move.IsNone());
    EXPECT_EQ(none.score, -kMateScore);
}

TEST(ExpertSearch, ANodeLimitGivesTheSameAnswerEveryTime) {
    SearchLimits limits;
    limits.millis = 0;
    limits.nodes = 20000;
    const std::atomic<bool> stop{false};
    Position a = Standard("r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 1");
    Position b = a;
    const auto ra = chess::expert::Searcher(1).Search(a, limits, stop);
    const auto rb = chess::expert::Searcher(1).Search(b, limits, stop);
    EXPECT_EQ(ra.move, rb.move);
    EXPECT_EQ(ra.score, rb.score);
    EXPECT_EQ(ra.depth, rb.depth);
    EXPECT_LT(ra.nodes, limits.nodes + 5000);
    EXPECT_EQ(a.Fen(), b.Fen());
}

TEST(ExpertSearchRunner, ANewStartStopsTheRunningSearchAndAnswersTheNewPosition) {
    chess::expert::SearchRunner runner;
    EXPECT_FALSE(runner.Take().has_value());
    SearchLimits forever;
    forever.millis = 0;
    runner.Start(Standard("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"), forever);
    EXPECT_TRUE(runner.Running());
    EXPECT_FALSE(runner.Take().has_value());

    SearchLimits shallow;
    shallow.millis = 0;
    shallow.depth = 3;
    Position mate = Standard("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    runner.Start(mate, shallow);
    while (!runner.Ready()) std::this_thread::yield();
    const auto r = runner.Take();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(chess::expert::MoveText(r->move), "a1a8");
    EXPECT_FALSE(runner.Running());

    // Stopped, a search leaves no answer behind.
    runner.Start(mate, forever);
    runner.Stop();
    EXPECT_FALSE(runner.Running());
    EXPECT_FALSE(runner.Take().has_value());
}

}  // namespace
