// The expert level in a morris match: it thinks from the moment the turn passes to it, acts when
// the computer's wait is over, takes the piece it chose with its move, and stops when the match is
// left.
#include <gtest/gtest.h>

#include <atomic>

#include "games/morris/expert/search.h"
#include "morris/morris_fixture.h"
#include "support/expert_limits.h"

namespace {

using morris::Ctrl_GameMolino;
using morris::IA_Molino;
using morris::kJugador1;
using morris::kJugador2;
using morris_test::kPlayer1Starts;
using morris_test::kPlayer2Starts;
using morris_test::Match;
namespace expert = morris::expert;

using expert_test::Depth;
using expert_test::Limit;

// What the expert plays on `estado` with a fresh table, as the match's expert does on its first
// turn.
expert::Move Expected(const morris::EstadoPartida& estado, int depth) {
    expert::Searcher searcher;
    const std::atomic<bool> stop{false};
    const expert::Position p(estado);
    return searcher.Search(p, Depth(depth), stop, {p.Key()}).move;
}

TEST(MorrisExpertMatch, TheFirstPlacementComesWhenTheComputersWaitIsOver) {
    Match m(tipoPartida::vsCpu, kPlayer2Starts);
    Limit(m.Ia(), 0, 3);
    m.Game().SetDificultadIA(IA_Molino::kNivelExperto);
    m.Ia().EsperarRespuesta();
    m.AdvanceTo(Ctrl_GameMolino::kEsperaCpuMin - 0.05);
    EXPECT_EQ(m.Game().lFichasJug2.size(), 0u) << "the answer waits for the computer's wait";

    morris::EstadoPartida empty;
    empty.turno = kJugador2;
    const expert::Move expected = Expected(empty, 3);
    m.AdvanceTo(Ctrl_GameMolino::kEsperaCpuMax + 0.05);
    ASSERT_EQ(m.Game().lFichasJug2.size(), 1u);
    EXPECT_EQ(m.Game().lFichasJug2[0]->posAct->Celda(), expected.to);
    EXPECT_EQ(m.Game().turnoJugador, kJugador1);
}

TEST(MorrisExpertMatch, TheRemovalIsThePieceTheExpertChoseWithItsMove) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    Limit(m.Ia(), 0, 3);
    m.Game().SetDificultadIA(IA_Molino::kNivelExperto);
    // Player 1 flies with three pieces: any mill of player 2 wins, and every removal does. The
    // expert takes the one it chose, which is not the one-move player's.
    constexpr const char* kSquares =
        "2.2....1"
        ".2.2...."
        "....1.1.";
    m.SetPosition(kSquares, 0, 0, kJugador1);
    morris::EstadoPartida e;
    e.t = morris_test::Board(kSquares);
    e.faltan = {0, 0};
    e.turno = kJugador2;
    const expert::Move expected = Expected(e, 3);
    ASSERT_NE(expected.remove, expert::kNone) << "the expert closes the top row, which wins";

    // Player 1 has moved: the turn passes to the computer.
    m.Game().PasarTurno();
    m.Ia().EsperarRespuesta();
    m.AdvanceTo(m.h.App().AppTime() + 2 * Ctrl_GameMolino::kEsperaCpuMax + 0.1);
    EXPECT_NE(m.PieceOn(expected.to / 8, expected.to % 8), nullptr);
    EXPECT_EQ(m.PieceOn(expected.remove / 8, expected.remove % 8), nullptr) << "the chosen piece is gone";
    EXPECT_EQ(m.Game().lFichasJug1.size(), 2u);
    EXPECT_TRUE(m.Game().terminado);
    EXPECT_EQ(m.Game().ganador, kJugador2);
    EXPECT_EQ(m.Game().ConsistencyProblem(), "");
}

TEST(MorrisExpertMatch, ASlowSearchLetsFramesRunAndRestartStopsIt) {
    Match m(tipoPartida::vsCpu, kPlayer2Starts);
    Limit(m.Ia(), 0, 0);
    m.Game().SetDificultadIA(IA_Molino::kNivelExperto);
    m.AdvanceTo(2 * Ctrl_GameMolino::kEsperaCpuMax);
    EXPECT_EQ(m.Game().lFichasJug2.size(), 0u);
    EXPECT_FALSE(m.Ia().RespuestaLista());
    EXPECT_TRUE(m.Game().CpuPensando()) << "the computer's task looks again for the answer";

    ASSERT_TRUE(m.h.Tap(morris::objetos::kRestart));
    m.h.Frame();
    m.h.Frame();
    EXPECT_FALSE(m.Game().Iniciada()) << "a new match waits for its level";
}

}  // namespace
