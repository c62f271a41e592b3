// The reversi expert: perft on its bitboard, time to depth and nodes per second of the search on a
// fixed suite of middle-game positions, the exact endgame at 14 and 18 empty cells, and, beside
// them, the hardest existing level's time per move on the same positions.
#include <benchmark/benchmark.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <memory>
#include <vector>

#include "app/game_manager.h"
#include "app/game_manager_tree.h"
#include "app/scenes.h"
#include "games/reversi/board_rules.h"
#include "games/reversi/ctrl_ficha_reversi.h"
#include "games/reversi/ctrl_game_reversi.h"
#include "games/reversi/estado_reversi.h"
#include "games/reversi/expert/bitboard.h"
#include "games/reversi/expert/perft.h"
#include "games/reversi/expert/search.h"
#include "games/reversi/expert_runner.h"
#include "games/reversi/ia_reversi.h"
#include "games/reversi/scene.h"
#include "platform/headless/harness.h"
#include "reversi_expert/positions.h"
#include "scene_registry.h"

namespace {

namespace ex = reversi::expert;

// The suite: positions reached by random play from a fixed seed, `empties` cells left.
std::vector<expert_test::RulesPosition> Suite(int empties) {
    return expert_test::RandomPositions(2024 + empties, empties, 8);
}

void BM_ExpertPerft(benchmark::State& state) {
    const ex::Board start = ex::FromGrid(reversi::StartGrid(), reversi::kPlayer1);
    const int depth = static_cast<int>(state.range(0));
    std::uint64_t sequences = 0;
    for (auto _ : state) {
        sequences = ex::Perft(start, depth);
        benchmark::DoNotOptimize(sequences);
    }
    state.counters["sequences/s"] =
        benchmark::Counter(static_cast<double>(sequences) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExpertPerft)->Arg(9)->Unit(benchmark::kMillisecond);

// The main thread's share of an expert turn on the real scene: starting the search on the worker
// (a copy of the board and a queued job) and collecting its answer as the cell to tap. The search
// itself runs on the worker while the timer is paused.
void BM_ExpertTurnMainThreadShare(benchmark::State& state) {
    headless::Harness h;
    app::RegisterScenes(h.App());
    h.App().RegisterScene("Bench/Boot", [](engine::Node& root) { app::BuildGameManagerTree(root); });
    h.Load("Bench/Boot");
    app::GameManager::Instance()->tipoAct = tipoPartida::multiLocal;
    h.Load(app::kSceneReversi);
    auto& game = *h.Get(reversi::objetos::kJuego).GetComponent<reversi::Ctrl_GameReversi>();
    auto& ia = *h.Get(reversi::objetos::kJuego).GetComponent<reversi::IA_Reversi>();
    const auto position = Suite(36).front();
    const reversi::MoveMask moves = reversi::LegalMoves(position.grid, reversi::kPlayer2);
    for (int x = 0; x < reversi::kBoardSize; ++x) {
        for (int y = 0; y < reversi::kBoardSize; ++y) {
            game.CambiarEstadoPos(x, y, position.grid[x][y]);
            game.mFichas[x][y]->MostrarPosibilidad((moves >> reversi::BitIndex(x, y)) & 1);
        }
    }
    ia.millisExperto = 5;
    ia.EmpezarBusqueda(reversi::kPlayer2);  // the first search of a match also starts the worker
    ia.EsperarExperto(std::chrono::seconds(30));
    benchmark::DoNotOptimize(ia.ObtFichaExperto(reversi::kPlayer2));
    for (auto _ : state) {
        ia.EmpezarBusqueda(reversi::kPlayer2);
        state.PauseTiming();
        ia.EsperarExperto(std::chrono::seconds(30));
        state.ResumeTiming();
        benchmark::DoNotOptimize(ia.ObtFichaExperto(reversi::kPlayer2));
        h.Log().Clear();
    }
}
BENCHMARK(BM_ExpertTurnMainThreadShare)->Iterations(200)->Unit(benchmark::kMicrosecond);

// What the first expert turn of a match adds once: the worker thread's start, and at the end its
// stop and join.
void BM_ExpertWorkerStartAndJoin(benchmark::State& state) {
    for (auto _ : state) {
        reversi::ExpertRunner runner;
        benchmark::DoNotOptimize(&runner);
    }
}
BENCHMARK(BM_ExpertWorkerStartAndJoin)->Unit(benchmark::kMicrosecond);

// One search of each suite position to the given depth, with a fresh table each time: the time is
// the time to that depth for the whole suite (8 positions).
void SearchSuite(benchmark::State& state, int empties, ex::SearchLimits limits) {
    const auto suite = Suite(empties);
    const std::atomic<bool> stop{false};
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        for (const auto& p : suite) {
            state.PauseTiming();
            auto searcher = std::make_unique<ex::Searcher>();
            state.ResumeTiming();
            const ex::SearchResult r = ex::SearchGrid(*searcher, p.grid, p.player, limits, stop);
            nodes += r.nodes;
            benchmark::DoNotOptimize(r);
        }
    }
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["nodes/position"] =
        static_cast<double>(nodes) / static_cast<double>(state.iterations() * suite.size());
}

void BM_ExpertMidgameToDepth(benchmark::State& state) {
    SearchSuite(state, 36, {.millis = 0, .maxDepth = static_cast<int>(state.range(0))});
}
BENCHMARK(BM_ExpertMidgameToDepth)->DenseRange(4, 10, 2)->Unit(benchmark::kMillisecond);

void BM_ExpertExactEndgame(benchmark::State& state) {
    SearchSuite(state, static_cast<int>(state.range(0)), {.millis = 0});
}
BENCHMARK(BM_ExpertExactEndgame)->Arg(14)->Arg(18)->Unit(benchmark::kMillisecond);

// The hardest existing level's choice on the same middle-game suite: every marked cell valued one
// move deep by the weight table (the tie-break draw left out).
void BM_HardestLevelMove(benchmark::State& state) {
    const auto suite = Suite(36);
    for (auto _ : state) {
        for (const auto& p : suite) {
            const reversi::EstadoReversi estado(p.grid);
            auto values =
                reversi::IA_Reversi::ValorarPosibles(estado, reversi::LegalMoves(p.grid, p.player), p.player);
            benchmark::DoNotOptimize(values);
        }
    }
}
BENCHMARK(BM_HardestLevelMove)->Unit(benchmark::kMicrosecond);

}  // namespace
