// The expert level in a match: it thinks from the moment the turn passes to it, keeps the
// computer's pause when it is quicker, waits on without holding up frames when it is slower, plays
// the whole chain it chose, and stops when the match is left.
#include <gtest/gtest.h>

#include <atomic>

#include "checkers/checkers_fixture.h"
#include "games/checkers/expert/search.h"
#include "support/expert_limits.h"

namespace {

using checkers::Ctrl_GameDamas;
using checkers::Ctrl_IaDamas;
using checkers::kPlayer2;
using checkers_test::BoardOf;
using checkers_test::kPlayer1Starts;
using checkers_test::kPlayer2Starts;
using checkers_test::Match;
using checkers_test::Pieces;

using expert_test::Depth;
using expert_test::Limit;

TEST(CheckersExpertMatch, AQuickAnswerIsPlayedWhenTheComputersPauseIsOver) {
    Match m(tipoPartida::vsCpu, kPlayer2Starts);
    Limit(m.Ia(), 0, 5);
    const std::string start = m.Board();
    m.Game().SetDificultad(Ctrl_IaDamas::kNivelExperto);
    m.Ia().EsperarRespuesta();
    m.AdvanceTo(Ctrl_GameDamas::kEsperaCpu - 0.05);
    EXPECT_EQ(m.Board(), start) << "the answer waits for the pause";

    // The same search on a board of its own chooses the move the match then shows.
    checkers::expert::Searcher searcher;
    const std::atomic<bool> stop{false};
    const checkers::expert::Position position(checkers::StartBoard(), kPlayer2);
    const auto r = searcher.Search(position, Depth(5), stop, {position.Key()});
    ASSERT_TRUE(r.hasMove);
    m.AdvanceTo(Ctrl_GameDamas::kEsperaCpu + 0.05);
    EXPECT_EQ(m.Sq(checkers::expert::XOf(r.move.from), checkers::expert::YOf(r.move.from)).estado, 0);
    EXPECT_EQ(m.Sq(checkers::expert::XOf(r.move.to), checkers::expert::YOf(r.move.to)).estado, kPlayer2);
}

TEST(CheckersExpertMatch, TheChainTheExpertChoseIsPlayedStepByStep) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    Limit(m.Ia(), 0, 3);
    m.Game().SetDificultad(Ctrl_IaDamas::kNivelExperto);
    // From (1,1) the man may go on over (4,4) and (6,6) to be crowned, or turn off over (2,4).
    m.Set(Pieces("2@1,1 1@2,2 1@4,4 1@2,4 1@6,6"), kPlayer2);
    m.Ia().EsperarRespuesta();
    m.AdvanceTo(Ctrl_GameDamas::kEsperaCpu + 2 * Ctrl_GameDamas::kEsperaSeguirComiendoCpu + 0.1);
    EXPECT_EQ(m.Board(), checkers::FormatPosition(BoardOf(Pieces("1@2,4 B@7,7"))));
    EXPECT_EQ(m.Game().ConsistencyProblem(), "");
}

TEST(CheckersExpertMatch, ASlowSearchLetsFramesRunAndRestartStopsIt) {
    Match m(tipoPartida::vsCpu, kPlayer2Starts);
    // No limit at all: only the stop flag ends this search.
    Limit(m.Ia(), 0, 0);
    const std::string start = m.Board();
    m.Game().SetDificultad(Ctrl_IaDamas::kNivelExperto);
    m.AdvanceTo(Ctrl_GameDamas::kEsperaCpu * 2);
    EXPECT_EQ(m.Board(), start);
    EXPECT_FALSE(m.Ia().RespuestaLista());
    EXPECT_TRUE(m.Game().CpuPensando()) << "the computer's task looks again for the answer";

    ASSERT_TRUE(m.h.Tap(checkers::objetos::kRestart));
    m.h.Frame();
    m.h.Frame();
    ASSERT_NE(&m.Game(), nullptr);
    EXPECT_FALSE(m.Game().terminado);
    EXPECT_EQ(m.Ia().nivelIA, Ctrl_IaDamas::kNivelAleatorio) << "a new match waits for its level";
}

TEST(CheckersExpertMatch, ANewPositionStopsTheSearchOfTheOldOne) {
    Match m(tipoPartida::vsCpu, kPlayer2Starts);
    Limit(m.Ia(), 0, 0);
    m.Game().SetDificultad(Ctrl_IaDamas::kNivelExperto);
    ASSERT_FALSE(m.Ia().RespuestaLista());
    // Setting a position cancels the computer's waits: its search stops with them, and the new
    // turn's search begins.
    Limit(m.Ia(), 0, 2);
    m.Set(Pieces("2@1,1 1@4,6"), kPlayer2);
    m.Ia().EsperarRespuesta();
    m.AdvanceTo(m.h.App().AppTime() + Ctrl_GameDamas::kEsperaCpu + 0.05);
    EXPECT_EQ(m.Sq(1, 1).estado, 0) << "the new position's move was played";
}

}  // namespace
