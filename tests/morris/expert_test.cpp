// The expert's own board against the match's rules, its evaluation's symmetries and its search.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>

#include "games/morris/expert/evaluation.h"
#include "games/morris/expert/expert_board.h"
#include "games/morris/expert/search.h"
#include "games/morris/notation.h"
#include "games/morris/perft.h"
#include "games/morris/position.h"
#include "games/morris/position_text.h"
#include "morris/morris_fixture.h"
#include "support/expert_limits.h"

namespace {

using morris::EstadoPartida;
using morris::kJugador1;
using morris::kJugador2;
using morris_test::Board;
namespace expert = morris::expert;

// No decision is passed with the position. The string serves as failure output and also as the
// equality test for whole positions.
std::string Text(const EstadoPartida& e) {
    return morris::FormatPosition({e, std::nullopt});
}

// The literals join into 24 cells, eight for each square from the outermost in. Within a square,
// places run clockwise from the top-left corner, so even places are corners and odd ones
// midpoints. The two counts are the pieces still in hand.
EstadoPartida Estado(const char* cells, int faltan1, int faltan2, int turno) {
    EstadoPartida e;
    e.t = Board(cells);
    e.faltan = {faltan1, faltan2};
    e.turno = turno;
    return e;
}

// Positions of real play: random matches from the empty board, one position every few turns.
std::vector<EstadoPartida> PlayedPositions(std::uint32_t seed, int matches, int every) {
    // A fixed seed makes the matches the same on every run, so a failing position can be
    // reproduced.
    std::mt19937 rng(seed);
    std::vector<EstadoPartida> out;
    for (int game = 0; game < matches; ++game) {
        EstadoPartida start;
        start.turno = 1 + static_cast<int>(rng() % 2);
        expert::Position p(start);
        for (int turn = 0; turn < 120; ++turn) {
            expert::MoveList list;
            p.GenerateMoves(list);
            // A final position is kept whatever the sampling step. It can appear twice, when the
            // move that led to it was itself sampled.
            if (list.size == 0) {
                out.push_back(p.ToEstado());  // the end of the match
                break;
            }
            p.Make(list[static_cast<int>(rng() % static_cast<unsigned>(list.size))]);
            // Sampling comes after the move: with a step of 7, turns 6, 13, 20 and so on are kept,
            // and with a step of 1 every turn is.
            if (turn % every == every - 1) out.push_back(p.ToEstado());
        }
    }
    return out;
}

// Two move generators are compared by counting the same move trees, at each depth up to the case's
// own. The loss test and the end of the match are checked separately, on every case.
TEST(MorrisExpertBoard, PerftAgreesWithTheMatchOnEveryPositionOfTheSuite) {
    struct Case {
        EstadoPartida estado;
        int depth;
    };
    std::vector<Case> cases = {
        {EstadoPartida{}, 4},
        {Estado("11.....2"
                "222....."
                "2.......",
                1, 0, 1),
         3},
        {Estado("1.1....."
                ".1.1...."
                "2.2.2...",
                0, 0, 1),
         3},
        // Every piece of player 2 in a mill: all of them may be taken.
        {Estado("222....."
                "1.1.1..."
                "111.....",
                0, 0, 1),
         3},
        // Player 2's four corners are shut in by player 1: player 2 has lost.
        {Estado("21212121"
                "........"
                "........",
                0, 0, 2),
         1},
        // Both players fly.
        {Estado("1...2..."
                "..1...2."
                "1......2",
                0, 0, 2),
         3},
    };
    // Hand-written cases pin down the rare situations; sampled play adds ordinary ones from all
    // phases.
    for (const EstadoPartida& e : PlayedPositions(5, 30, 7)) cases.push_back({e, 3});
    int checked = 0;
    int ended = 0;
    for (const Case& c : cases) {
        {
            const expert::Position p(c.estado);
            expert::MoveList list;
            p.GenerateMoves(list);
            // In the case with the shut corners, player 2 has four pieces and so cannot fly, and
            // both neighbours of each corner are taken. The list is empty and the loss test has to
            // agree without generating moves.
            EXPECT_EQ(p.Lost(), list.size == 0) << "the horizon's loss test\n" << Text(c.estado);
            EXPECT_EQ(list.size == 0, morris::MatchOver(c.estado)) << Text(c.estado);
            ended += list.size == 0 ? 1 : 0;
        }
        // The end-of-match checks above also run on positions the rules reject; only the move
        // counting is limited to accepted ones.
        if (!morris::ProblemaPosicion(c.estado).empty()) continue;
        ++checked;
        SCOPED_TRACE(Text(c.estado));
        expert::Position p(c.estado);
        const std::uint64_t key = p.Key();
        // One board object serves all depths, so a move left undone at depth 1 would spoil the
        // later counts as well as the comparisons after the loop.
        for (int depth = 1; depth <= c.depth; ++depth) {
            EXPECT_EQ(expert::Perft(p, depth), morris::Perft(c.estado, depth)) << "depth " << depth;
        }
        EXPECT_EQ(p.Key(), key);
        EXPECT_EQ(Text(p.ToEstado()), Text(c.estado)) << "every move was undone";
    }
    // These minimums keep the test from passing with nearly every case skipped.
    EXPECT_GT(checked, 100) << "the suite reaches the moving and flying phases";
    EXPECT_GT(ended, 10) << "and the ends of matches";
}

TEST(MorrisExpertBoard, TheKeyFollowsTheMovesAsARecomputationWould) {
    for (const EstadoPartida& e : PlayedPositions(9, 10, 1)) {
        // Converting to the match's state and back must lose nothing that the key depends on.
        ASSERT_EQ(expert::Position(e).Key(), expert::Position(expert::Position(e).ToEstado()).Key());
    }
    std::mt19937 rng(3);
    // This board lives through the whole match, so an error in updating the key would carry on
    // from move to move. Each turn compares it with a board built from scratch.
    expert::Position p{EstadoPartida{}};
    for (int turn = 0; turn < 100; ++turn) {
        expert::MoveList list;
        p.GenerateMoves(list);
        if (list.size == 0) break;
        p.Make(list[static_cast<int>(rng() % static_cast<unsigned>(list.size))]);
        ASSERT_EQ(p.Key(), expert::Position(p.ToEstado()).Key()) << "turn " << turn;
    }
}

// The board turned a quarter (two ring places), with its inner and outer squares swapped, or
// with the colours (and the pieces in hand, and the turn) swapped.
EstadoPartida Turned(const EstadoPartida& e) {
    EstadoPartida out = e;
    for (int c = 0; c < morris::kPuntos; ++c) {
        const int q = c / 8, i = c % 8;
        // The turn is by two places because one would put corners on midpoints and break the
        // links. The left midpoint, place 7, goes to (7 + 2) % 8 = 1, the top one. Reading from
        // the original keeps cells already written from being read again.
        out.t[static_cast<std::size_t>(morris::Celda(q, (i + 2) % 8))] = e.t[static_cast<std::size_t>(c)];
    }
    return out;
}
EstadoPartida InsideOut(const EstadoPartida& e) {
    EstadoPartida out = e;
    for (int c = 0; c < morris::kPuntos; ++c) {
        const int q = c / 8, i = c % 8;
        // The middle square maps to itself and the ring place is kept: cell 3 of the outer square
        // goes to 2 * 8 + 3 = 19. Lines across the squares stay lines, with their ends exchanged.
        out.t[static_cast<std::size_t>(morris::Celda(2 - q, i))] = e.t[static_cast<std::size_t>(c)];
    }
    return out;
}
EstadoPartida Swapped(const EstadoPartida& e) {
    EstadoPartida out = e;
    // Empty cells are kept apart because only a player has a rival.
    for (auto& v : out.t) v = static_cast<std::int8_t>(v == 0 ? 0 : morris::Rival(v));
    out.faltan = {e.faltan[1], e.faltan[0]};
    out.turno = morris::Rival(e.turno);
    return out;
}

TEST(MorrisExpertEvaluation, SymmetriesScoreTheSameAndEachSideSeesTheNegation) {
    for (const EstadoPartida& e : PlayedPositions(21, 20, 3)) {
        SCOPED_TRACE(Text(e));
        const expert::Position p(e);
        const int score = expert::EvaluateFor(p, kJugador1);
        EXPECT_EQ(score, -expert::EvaluateFor(p, kJugador2));
        EXPECT_EQ(score, expert::EvaluateFor(expert::Position(Turned(e)), kJugador1));
        EXPECT_EQ(score, expert::EvaluateFor(expert::Position(InsideOut(e)), kJugador1));
        // After the colour swap player 1's pieces belong to player 2, so the same score is asked
        // for from the other side.
        EXPECT_EQ(score, expert::EvaluateFor(expert::Position(Swapped(e)), kJugador2));
        // The turn is swapped too, so the player to move faces the same situation in both
        // positions.
        EXPECT_EQ(expert::Evaluate(p), expert::Evaluate(expert::Position(Swapped(e))));
    }
}

TEST(MorrisExpertEvaluation, ALineThatAPieceCanCloseIsWorthMoreThanOneNobodyCan) {
    // Player 1's line (0,0)-(0,1) has its gap at (0,2): the piece at (0,3) can step into it, the
    // one at (0,7) cannot.
    const EstadoPartida open = Estado(
        "11.1...."
        "........"
        "2.2.2.1.",
        0, 0, 1);
    // Only one piece differs between the boards. Player 1 has four pieces in each, so it cannot
    // fly to the gap and adjacency alone decides whether the line can close.
    const EstadoPartida shut = Estado(
        "11.....1"
        "........"
        "2.2.2.1.",
        0, 0, 1);
    EXPECT_GT(expert::EvaluateFor(expert::Position(open), kJugador1),
              expert::EvaluateFor(expert::Position(shut), kJugador1));
}

// A new searcher for each call keeps results independent of earlier searches, and the stop flag is
// never raised.
expert::Result SearchDepth(const EstadoPartida& e, int depth) {
    expert::Searcher searcher;
    std::atomic<bool> stop{false};
    return searcher.Search(expert::Position(e), expert_test::Depth(depth), stop);
}

TEST(MorrisExpertSearch, ClosesTheMillThatWinsAndTakesThePieceThatEndsTheMatch) {
    // Player 2 has three pieces and nothing to place: any mill of player 1 wins.
    const EstadoPartida e = Estado(
        "1.1....."
        ".1.1...."
        "2.2.2...",
        0, 0, 1);
    // The piece at (1,1) steps out to (0,1) and completes the top row. Any removal then leaves
    // player 2 with two pieces and none in hand.
    const expert::Result r = SearchDepth(e, 6);
    ASSERT_TRUE(r.hasMove);
    EXPECT_EQ(r.move.to, morris::Celda(0, 1));
    EXPECT_NE(r.move.remove, expert::kNone);
    EXPECT_GE(r.score, games::expert::kProven);
    // Depth 6 was allowed, so a result this shallow shows the search did not go on after the
    // proof.
    EXPECT_LE(r.depth, 2) << "a proven win ends the search";
}

TEST(MorrisExpertSearch, TheRemovalIsChosenWithTheMove) {
    // Player 1 closes a mill by placing at (0,2); player 2 would close (2,0)-(2,1)-(2,2) with its
    // next placement unless one of those two pieces goes.
    const EstadoPartida e = Estado(
        "11......"
        ".1...2.."
        "22......",
        6, 6, 1);
    // Each side has three pieces on the board and six in hand, nine in total.
    ASSERT_EQ(morris::ProblemaPosicion(e), "");
    const expert::Result r = SearchDepth(e, 3);
    ASSERT_TRUE(r.hasMove);
    EXPECT_EQ(r.move.to, morris::Celda(0, 2));
    // Taking the piece at (1,5) instead would leave the threat standing, and depth 3 is enough to
    // see player 2's reply.
    EXPECT_TRUE(r.move.remove == morris::Celda(2, 0) || r.move.remove == morris::Celda(2, 1))
        << "removed " << int(r.move.remove);
}

TEST(MorrisExpertSearch, ASetStopFlagEndsTheSearchWithALegalMove) {
    expert::Searcher searcher;
    // The flag is up before the search begins, so the move has to be available without a finished
    // search.
    std::atomic<bool> stop{true};
    games::SearchLimits limits;
    limits.millis = 0;
    const expert::Position start{EstadoPartida{}};
    const expert::Result r = searcher.Search(start, limits, stop);
    ASSERT_TRUE(r.hasMove);
    // The bound lets the search visit some nodes before it notices the flag.
    EXPECT_LE(r.nodes, 256u);
}

}  // namespace
