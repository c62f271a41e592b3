// The match's consistency check: quiet through real play, and naming what broke when a cell, a
// marker, a counter or the turn tells a different story. Self-play stops on it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "games/reversi/selfplay.h"
#include "reversi/reversi_fixture.h"

namespace {

using reversi::Ctrl_GameReversi;
using reversi_test::Match;

// A vs-computer match at level 1 on player 1's first turn, the four opening moves marked.
Match& FirstTurn(Match& m) {
    EXPECT_TRUE(m.ChooseLevel(1));
    // An intact match reports an empty string, so a message seen later comes from the damage a
    // test does, not from the setup.
    EXPECT_EQ(m.Game().ConsistencyProblem(), "");
    return m;
}

// Each case gets a fresh match, so one case's damage cannot show up in the next, and the message
// is compared whole.
TEST(ReversiConsistency, EachKindOfDisagreementIsNamed) {
    struct Case {
        const char* what;
        std::function<void(Match&)> spoil;
        const char* message;
    };
    // Cells are (column, row) from zero. At the opening (3,3) holds player 1's disc, (4,2) is one
    // of player 1's moves, and (0,0) is empty and no legal move. Switching on the imgPosible node
    // alone leaves a marker that takes no tap; MostrarPosibilidad gets past that check and is
    // caught by the legal moves or by the disc.
    const Case cases[] = {
        {"a disc without its picture", [](Match& m) { m.Cell(3, 3).imgFicha->GetNode().SetActive(false); },
         "cell (3,3) holds a disc but shows none"},
        {"another player's picture", [](Match& m) { m.Cell(3, 3).imgFicha->picture = "disc_dark"; },
         "cell (3,3) holds player 1's disc but shows \"disc_dark\""},
        {"a state no player has", [](Match& m) { m.Cell(0, 0).estadoAct = 3; },
         "cell (0,0) holds the state 3"},
        {"a marker that takes no tap", [](Match& m) { m.Cell(0, 0).imgPosible->GetNode().SetActive(true); },
         "cell (0,0) shows a marker but takes no tap"},
        {"a marker on a disc", [](Match& m) { m.Cell(3, 3).MostrarPosibilidad(true); },
         "cell (3,3) is marked but holds a disc"},
        {"a marker where no move is", [](Match& m) { m.Cell(0, 0).MostrarPosibilidad(true); },
         "the marked cells differ from player 1's legal moves"},
        {"a marker missing", [](Match& m) { m.Cell(4, 2).MostrarPosibilidad(false); },
         "the marked cells differ from player 1's legal moves"},
        {"a disc the counters missed", [](Match& m) { m.Cell(0, 0).SetEstado(reversi::kPlayer2); },
         "the counters say 2-2 but the board holds 2-3"},
        {"a counter label behind", [](Match& m) { m.Game().txtFichasP1->text = "7"; },
         "the counters show other numbers than the match counted"},
        {"a turn of nobody", [](Match& m) { m.Game().turnoJugador = 0; }, "the turn belongs to player 0"},
        {"a cell in the wrong place", [](Match& m) { m.Cell(2, 5).posX = 6; },
         "cell (2,5) believes it is at (6,5)"},
        {"the pass notice during a turn", [](Match& m) { m.Game().goAvisoPasar->SetActive(true); },
         "the pass notice shows while a turn runs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Match m(tipoPartida::vsCpu, reversi_test::kPlayer1Starts);
        FirstTurn(m);
        c.spoil(m);
        EXPECT_EQ(m.Game().ConsistencyProblem(), c.message);
    }
}

TEST(ReversiConsistency, DuringThePauseAfterAMoveNoCellIsMarked) {
    Match m(tipoPartida::multiLocal, reversi_test::kPlayer1Starts);
    // No time is advanced after the tap, so the match stays in the pause: the next turn has not
    // begun and marks no cells yet.
    ASSERT_TRUE(m.TapCell(4, 2));
    EXPECT_EQ(m.Game().ConsistencyProblem(), "") << "the counters may lag behind the flips";
    // During a turn this same marker is reported as differing from the legal moves; with no turn
    // running, the marker itself is the problem.
    m.Cell(0, 0).MostrarPosibilidad(true);
    EXPECT_EQ(m.Game().ConsistencyProblem(), "cells are marked while no turn runs");
}

TEST(ReversiConsistency, SelfPlayStopsWithTheProblem) {
    Match m(tipoPartida::vsCpu, reversi_test::kPlayer1Starts);
    int frames = 0;
    // The first callback lets a frame pass, the second taps a node. They hold references to the
    // match and the counter, which must outlive the self-play.
    reversi::SelfPlay selfplay(m.h.App(),
                               {[&m, &frames] {
                                    m.h.FastForwardFrame();
                                    // Well into the match, a disc loses its picture.
                                    if (++frames == 40) {
                                        // Row 3 holds two discs from the opening, and discs never
                                        // leave a reversi board, so the scan finds one whatever
                                        // was played. It stops there, so a single picture is lost.
                                        for (int x = 0; x < reversi::kBoardSize; ++x) {
                                            if (m.Cell(x, 3).estadoAct != reversi::kEmpty) {
                                                m.Cell(x, 3).imgFicha->GetNode().SetActive(false);
                                                break;
                                            }
                                        }
                                    }
                                },
                                [&m](engine::Node& node) { return m.h.Tap(node); }},
                               {1, 1});
    EXPECT_FALSE(selfplay.PlayMatch());
    // rfind from position 0 gives 0 only if the text begins with the prefix. The coordinates are
    // left out because they depend on the moves played.
    EXPECT_EQ(selfplay.Error().rfind("consistency check: cell (", 0), 0u) << selfplay.Error();
    EXPECT_NE(selfplay.Error().find("holds a disc but shows none"), std::string::npos) << selfplay.Error();
}

#ifndef NDEBUG
// Debug builds stop at the next turn start rather than play on from a broken state.
TEST(ReversiConsistencyDeathTest, ADebugBuildStopsAtTheNextTurn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The picture is switched on during the pause, and advancing by kPausaTurno reaches the turn
    // start that runs the check. The pattern is a regular expression, hence the escaped
    // parentheses.
    EXPECT_DEATH(
        {
            Match m(tipoPartida::multiLocal, reversi_test::kPlayer1Starts);
            m.TapCell(4, 2);
            m.Cell(0, 0).imgFicha->GetNode().SetActive(true);
            m.h.Advance(Ctrl_GameReversi::kPausaTurno);
        },
        "reversi consistency check failed: cell \\(0,0\\) is empty but shows a disc");
}
#endif

}  // namespace
