// The checkers expert: perft on its own board (beside BM_CheckersPerft, which counts through the
// squares and the controller), and the search's time to each depth and nodes per second on a
// fixed suite of positions. The existing hardest level's time per move is
// BM_CheckersComputerChoiceOpening / BM_CheckersComputerChoiceMidgame in checkers_bench.
#include <benchmark/benchmark.h>

#include <atomic>

#include "app/game_manager.h"
#include "app/game_manager_tree.h"
#include "app/scenes.h"
#include "games/checkers/board.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/ctrl_ia_damas.h"
#include "games/checkers/expert/expert_board.h"
#include "games/checkers/expert/search.h"
#include "games/checkers/position_text.h"
#include "games/checkers/scene.h"
#include "platform/headless/harness.h"
#include "scene_registry.h"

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
    expert::Position p(checkers::StartBoard(), checkers::kPlayer1);
    const int depth = static_cast<int>(state.range(0));
    std::uint64_t sequences = 0;
    for (auto _ : state) {
        sequences = expert::Perft(p, depth);
        benchmark::DoNotOptimize(sequences);
    }
    state.counters["sequences"] = static_cast<double>(sequences);
    state.counters["sequences/s"] =
        benchmark::Counter(static_cast<double>(sequences) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CheckersExpertPerft)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

// One search of the suite's position to a fixed depth, with a fresh table (allocated outside the
// timing) each time.
void BM_CheckersExpertDepth(benchmark::State& state, const Suite* s) {
    const expert::Position p = SuitePosition(*s);
    games::SearchLimits limits;
    limits.millis = 0;
    limits.depth = static_cast<int>(state.range(0));
    const std::atomic<bool> stop{false};
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        expert::Searcher searcher;
        searcher.Prepare();
        state.ResumeTiming();
        const expert::Result r = searcher.Search(p, limits, stop);
        nodes += r.nodes;
        benchmark::DoNotOptimize(r.move);
    }
    state.counters["nodes"] = static_cast<double>(nodes) / static_cast<double>(state.iterations());
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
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
    const expert::Position p = SuitePosition(*s);
    games::SearchLimits limits;
    limits.millis = 100;
    const std::atomic<bool> stop{false};
    int depth = 0;
    for (auto _ : state) {
        expert::Searcher searcher;
        depth = searcher.Search(p, limits, stop).depth;
    }
    state.counters["depth"] = depth;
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
    app::RegisterScenes(h.App());
    h.App().RegisterScene("Bench/Boot", [](engine::Node& root) { app::BuildGameManagerTree(root); });
    h.Load("Bench/Boot");
    app::GameManager::Instance()->tipoAct = tipoPartida::multiLocal;
    h.Load(app::kSceneDamas);
    auto& game = *h.Get(checkers::objetos::kJuego).GetComponent<checkers::Ctrl_GameDamas>();
    game.ColocarPosicion(*checkers::ParsePosition(kSuite[1].board).board, checkers::kPlayer2);
    checkers::Ctrl_IaDamas& ia = *game.iaDamas;
    ia.nivelIA = checkers::Ctrl_IaDamas::kNivelExperto;
    ia.millisExperto = 0;
    ia.profundidadExperto = 6;
    for (auto _ : state) {
        ia.EmpezarTurno();
        state.PauseTiming();
        ia.EsperarRespuesta();
        state.ResumeTiming();
        benchmark::DoNotOptimize(ia.ElegirJugada(checkers::Ctrl_IaDamas::kNivelExperto, checkers::kPlayer2));
        state.PauseTiming();
        h.Log().Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CheckersExpertMainThreadShare)->Unit(benchmark::kMicrosecond);

}  // namespace
