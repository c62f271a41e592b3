// The hint in the chess scene: the expert's move for the person to move, searched on a worker,
// marks its piece's square and its target until the position changes; the computer's turn and a
// finished match take no hint.
#include "games/chess/hint.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "app/scenes.h"
#include "chess/chess_fixture.h"
#include "games/chess/expert/board_bridge.h"
#include "games/chess/expert/search.h"
#include "support/expert_limits.h"

namespace {

using chess::PistaAjedrez;
using chess::Pos;
using chess_test::Match;
using namespace std::chrono_literals;

constexpr auto kWorkerBound = 30s;
constexpr int kDepth = 4;

PistaAjedrez& Hint(Match& m) {
    return expert_test::AtDepth(*m.h.Get(chess::objetos::kJuego).GetComponent<PistaAjedrez>(), kDepth);
}

// The expert's own move for the position on the screen, searched here at the hint's depth.
chess::expert::Move ExpertMove(Match& m) {
    chess::expert::Position pos = chess::expert::FromTablero(m.Game().tablero, false);
    chess::expert::SearchLimits limits;
    limits.millis = 0;
    limits.depth = kDepth;
    const std::atomic<bool> stop{false};
    return chess::expert::Search(pos, limits, stop).move;
}

// Asks for the hint with the bar's button and lets it answer.
void AskAndCollect(Match& m) {
    PistaAjedrez& hint = Hint(m);
    ASSERT_TRUE(m.h.Tap("Ajedrez/Barra/Pista"));
    ASSERT_TRUE(hint.Wait(kWorkerBound));
    m.h.Advance(1.0 / 60.0);
    EXPECT_FALSE(hint.Searching());
}

void ExpectMarked(Match& m, const std::vector<Pos>& squares) {
    const auto marks = Hint(m).MarkedRects();
    ASSERT_EQ(marks.size(), squares.size());
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const engine::Rect want = m.Square(squares[i]).GetNode().WorldRect();
        EXPECT_EQ(marks[i].x, want.x) << i;
        EXPECT_EQ(marks[i].y, want.y) << i;
    }
}

TEST(ChessHint, MarksTheExpertsMoveForWhiteAgainstTheComputerAndForBlackBetweenTwo) {
    for (const tipoPartida tipo : {tipoPartida::vsCpu, tipoPartida::multiLocal}) {
        SCOPED_TRACE(tipo == tipoPartida::vsCpu ? "vs computer" : "two players");
        Match m(tipo);
        if (tipo == tipoPartida::vsCpu) {
            ASSERT_TRUE(m.ChooseLevel(3));
        } else {
            m.Play({4, 6}, {4, 4});
            ASSERT_EQ(m.Game().turnoAct(), 2);
        }
        const chess::expert::Move want = ExpertMove(m);
        AskAndCollect(m);
        ASSERT_TRUE(Hint(m).Shown());
        const Pos from = chess::expert::PosOf(want.from);
        const Pos to = chess::expert::PosOf(want.to);
        ExpectMarked(m, {from, to});
        EXPECT_TRUE(m.h.Log().Contains("PistaAjedrez: suggests "));
        // The person plays it: the marks go with the move.
        m.Play(from, to);
        EXPECT_FALSE(Hint(m).Shown());
        EXPECT_TRUE(Hint(m).MarkedRects().empty());
    }
}

TEST(ChessHint, FindsTheMateInOne) {
    Match m(tipoPartida::multiLocal);
    m.Load("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    AskAndCollect(m);
    ExpectMarked(m, {{0, 7}, {0, 0}});
    EXPECT_TRUE(m.h.Log().Contains("PistaAjedrez: suggests Ra8#"));
}

TEST(ChessHint, NotOnTheComputersTurnAndCancelledByAMove) {
    Match m(tipoPartida::vsCpu);
    EXPECT_FALSE(Hint(m).Request()) << "no level chosen yet";
    ASSERT_TRUE(m.ChooseLevel(3));
    PistaAjedrez& hint = Hint(m);
    hint.depth = 0;
    hint.millis = 600000;  // still searching when the person moves
    ASSERT_TRUE(hint.Request());
    m.Play({4, 6}, {4, 4});
    EXPECT_FALSE(hint.Searching());
    EXPECT_FALSE(hint.Request()) << "the computer's turn";
    m.h.Load(app::kSceneMenu);
    EXPECT_FALSE(m.h.Log().Contains("PistaAjedrez: suggests"));
}

}  // namespace
