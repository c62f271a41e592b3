// The checkers expert: perft on its own board (beside BM_CheckersPerft, which counts through the
// squares and the controller), and the search's time to each depth and nodes per second on a
// fixed suite of positions. The existing hardest level's time per move is
// BM_CheckersComputerChoiceOpening / BM_CheckersComputerChoiceMidgame in checkers_bench.
#include <benchmark/benchmark.h>

#include "app/scenes.h"
#include "expert_bench_support.h"
#include "games/checkers/board.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/ctrl_ia_damas.h"
#include "games/checkers/expert/expert_board.h"
#include "games/checkers/expert/search.h"
#include "games/checkers/position_text.h"
#include "games/checkers/scene.h"
#include "platform/headless/harness.h"

namespace {

namespace expert = checkers::expert;

struct Suite {
    const char* name;
    const char* board;
    int toMove;
};

// The opening, a middle game with a king on each side and an ending of kings against one.
constexpr Suite kSuite[] = {
    {"opening", nullptr, checkers::kPlayer1},
    {"midgame", "2...2...\n.2.2....\n..B.....\n........\nA.......\n.1.1...1\n........\n.1...1..\n",
     checkers::kPlayer2},
    {"ending", "A.......\n.......B\n........\n........\n..1.....\n........\n........\n.A......\n",
     checkers::kPlayer1},
};

expert::Position SuitePosition(const Suite& s) {
    if (!s.board) return expert::Position(checkers::StartBoard(), s.toMove);
    return expert::Position(*checkers::ParsePosition(s.board).board, s.toMove);
}

void BM_CheckersExpertPerft(benchmark::State& state) {
    expert_bench::TimePerft(state, expert::Position(checkers::StartBoard(), checkers::kPlayer1),
                            expert::Perft);
}
BENCHMARK(BM_CheckersExpertPerft)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_CheckersExpertDepth(benchmark::State& state, const Suite* s) {
    expert_bench::TimeDepth<expert::Searcher>(state, SuitePosition(*s));
}
BENCHMARK_CAPTURE(BM_CheckersExpertDepth, opening, &kSuite[0])
    ->DenseRange(6, 12, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckersExpertDepth, midgame, &kSuite[1])
    ->DenseRange(6, 12, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckersExpertDepth, ending, &kSuite[2])
    ->DenseRange(6, 12, 2)
    ->Unit(benchmark::kMillisecond);

// The depth the expert reaches in 100 ms, the budget of the strength figures.
void BM_CheckersExpertDepthIn100ms(benchmark::State& state, const Suite* s) {
    expert_bench::TimeDepthIn100ms<expert::Searcher>(state, SuitePosition(*s));
}
BENCHMARK_CAPTURE(BM_CheckersExpertDepthIn100ms, opening, &kSuite[0])
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_CheckersExpertDepthIn100ms, midgame, &kSuite[1])
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_CheckersExpertDepthIn100ms, ending, &kSuite[2])
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The main thread's share of an expert turn on the real scene: starting the search when the turn
// passes to the computer, and taking and checking its answer when the computer's wait is over.
// The search itself runs on its worker outside the timing.
void BM_CheckersExpertMainThreadShare(benchmark::State& state) {
    headless::Harness h;
    expert_bench::BootLocalMatch(h);
    h.Load(app::kSceneDamas);
    auto& game = *h.Get(checkers::objetos::kJuego).GetComponent<checkers::Ctrl_GameDamas>();
    game.ColocarPosicion(*checkers::ParsePosition(kSuite[1].board).board, checkers::kPlayer2);
    checkers::Ctrl_IaDamas& ia = *game.iaDamas;
    ia.nivelIA = checkers::Ctrl_IaDamas::kNivelExperto;
    expert_bench::TimeMainThreadShare(state, h, ia, [&ia] {
        return ia.ElegirJugada(checkers::Ctrl_IaDamas::kNivelExperto, checkers::kPlayer2);
    });
}
BENCHMARK(BM_CheckersExpertMainThreadShare)->Unit(benchmark::kMicrosecond);

}  // namespace
