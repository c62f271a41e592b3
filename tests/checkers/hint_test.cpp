// The hint in the checkers scene: the expert's whole turn for the person to move marks the piece's
// square and each square it lands on until the position changes; the computer's turn takes none.
#include "games/checkers/hint.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "checkers/checkers_fixture.h"
#include "games/checkers/expert/search.h"
#include "support/expert_limits.h"

namespace {

using checkers::PistaDamas;
using checkers_test::kPlayer1Starts;
using checkers_test::kPlayer2Starts;
using checkers_test::Match;
namespace expert = checkers::expert;
using namespace std::chrono_literals;

constexpr int kDepth = 5;

// Each test reaches the hint through here, so its search is held to kDepth, the same depth
// ExpertMove uses. With different depths the two could rightly settle on different moves and the
// comparison would mean nothing.
PistaDamas& Hint(Match& m) {
    return expert_test::AtDepth(*m.h.Get(checkers::objetos::kJuego).GetComponent<PistaDamas>(), kDepth);
}

// Works out the expected move apart from the hint, with a fresh searcher on the live board and
// turn, so it must run before the move is played. Nothing sets the stop flag, so the depth limit
// is what bounds the search.
expert::Move ExpertMove(Match& m) {
    expert::Searcher searcher;
    const games::SearchLimits limits = expert_test::Depth(kDepth);
    const std::atomic<bool> stop{false};
    return searcher.Search(expert::Position(m.Game().ObtTablero(), m.Game().turnoAct), limits, stop).move;
}

TEST(CheckersHint, MarksTheExpertsTurnForThePlayerToMoveAndGoesWithTheMove) {
    struct Case {
        tipoPartida tipo;
        int starter;
    };
    // One case for each side a person can hold: player 1 against the computer, and player 2
    // opening a two-player match.
    for (const Case c :
         {Case{tipoPartida::vsCpu, kPlayer1Starts}, Case{tipoPartida::multiLocal, kPlayer2Starts}}) {
        SCOPED_TRACE(c.starter);
        Match m(c.tipo, c.starter);
        if (c.tipo == tipoPartida::vsCpu) {
            ASSERT_TRUE(m.ChooseLevel(3));
        }
        const expert::Move want = ExpertMove(m);
        // Two marks are right for a simple step; a capture chain may have more, so this guards the
        // count checked below.
        ASSERT_EQ(want.captures, 0) << "the opening has no capture";
        PistaDamas& hint = Hint(m);
        ASSERT_TRUE(m.h.Tap("Damas/Barra/Pista"));
        ASSERT_TRUE(hint.Wait(30s));
        m.h.Advance(1.0 / 60.0);
        ASSERT_TRUE(hint.Shown());
        const auto marks = hint.MarkedRects();
        ASSERT_EQ(marks.size(), 2u);
        const int fx = expert::XOf(want.from), fy = expert::YOf(want.from);
        const int tx = expert::XOf(want.to), ty = expert::YOf(want.to);
        EXPECT_EQ(marks[0].x, m.Sq(fx, fy).GetNode().WorldRect().x);
        EXPECT_EQ(marks[0].y, m.Sq(fx, fy).GetNode().WorldRect().y);
        EXPECT_EQ(marks[1].x, m.Sq(tx, ty).GetNode().WorldRect().x);
        EXPECT_EQ(marks[1].y, m.Sq(tx, ty).GetNode().WorldRect().y);
        EXPECT_TRUE(m.h.Log().Contains("PistaDamas: suggests "));
        // Playing the suggestion by hand also shows that it is legal. Once the piece has moved,
        // the marks belong to a position that is gone.
        ASSERT_TRUE(m.Tap(fx, fy));
        ASSERT_TRUE(m.Tap(tx, ty));
        EXPECT_FALSE(hint.Shown());
    }
}

TEST(CheckersHint, AChainIsMarkedOnEverySquareItLandsOn) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    // The man jumps (3,5) to (4,4), then (5,3) to (6,2). The piece on (0,0) takes no part in the
    // chain.
    m.Set(checkers_test::Pieces("1@2,6 2@3,5 2@5,3 2@0,0"), checkers::kPlayer1);
    PistaDamas& hint = Hint(m);
    ASSERT_TRUE(hint.Request());
    ASSERT_TRUE(hint.Wait(30s));
    m.h.Advance(1.0 / 60.0);
    const auto marks = hint.MarkedRects();
    ASSERT_EQ(marks.size(), 3u);
    const std::pair<int, int> path[] = {{2, 6}, {4, 4}, {6, 2}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(marks[i].x, m.Sq(path[i].first, path[i].second).GetNode().WorldRect().x) << i;
        EXPECT_EQ(marks[i].y, m.Sq(path[i].first, path[i].second).GetNode().WorldRect().y) << i;
    }
    EXPECT_TRUE(m.h.Log().Contains("PistaDamas: suggests "));
}

// Player 2 begins and is the computer's side, so the request is refused both before a level is
// chosen and while the computer's move is due.
TEST(CheckersHint, NotOnTheComputersTurn) {
    Match m(tipoPartida::vsCpu, kPlayer2Starts);
    EXPECT_FALSE(Hint(m).Request()) << "no level chosen yet";
    ASSERT_TRUE(m.ChooseLevel(3));
    EXPECT_FALSE(Hint(m).Request());
}

}  // namespace
