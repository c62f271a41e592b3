#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>

#include "app/game_manager.h"
#include "app/game_manager_tree.h"
#include "games/common/search_limits.h"
#include "platform/headless/harness.h"
#include "scene_registry.h"

// The timing loops the board games' expert benchmarks share; each game supplies its positions.
namespace expert_bench {

// Perft to the benchmark's argument on an expert board, with the sequences counted and their rate.
template <class Position, class PerftFn>
void TimePerft(benchmark::State& state, Position p, PerftFn perft) {
    const int depth = static_cast<int>(state.range(0));
    std::uint64_t sequences = 0;
    for (auto _ : state) {
        sequences = perft(p, depth);
        benchmark::DoNotOptimize(sequences);
    }
    state.counters["sequences"] = static_cast<double>(sequences);
    state.counters["sequences/s"] =
        benchmark::Counter(static_cast<double>(sequences) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

// One search of `p` to the benchmark's argument as depth, with a fresh table (allocated outside
// the timing) each time.
template <class Searcher>
void TimeDepth(benchmark::State& state, const typename Searcher::Position& p) {
    games::SearchLimits limits;
    limits.millis = 0;
    limits.depth = static_cast<int>(state.range(0));
    const std::atomic<bool> stop{false};
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Searcher searcher;
        searcher.Prepare();
        state.ResumeTiming();
        const typename Searcher::Result r = searcher.Search(p, limits, stop);
        nodes += r.nodes;
        benchmark::DoNotOptimize(r.move);
    }
    state.counters["nodes"] = static_cast<double>(nodes) / static_cast<double>(state.iterations());
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

// The depth the expert reaches from `p` in 100 ms, the budget of the strength figures.
template <class Searcher>
void TimeDepthIn100ms(benchmark::State& state, const typename Searcher::Position& p) {
    games::SearchLimits limits;
    limits.millis = 100;
    const std::atomic<bool> stop{false};
    int depth = 0;
    for (auto _ : state) {
        Searcher searcher;
        depth = searcher.Search(p, limits, stop).depth;
    }
    state.counters["depth"] = depth;
}

// Boots the app's scenes and its game manager in `h` for a local match, ready to load a game's
// scene.
inline void BootLocalMatch(headless::Harness& h) {
    app::RegisterScenes(h.App());
    h.App().RegisterScene("Bench/Boot", [](engine::Node& root) { app::BuildGameManagerTree(root); });
    h.Load("Bench/Boot");
    app::GameManager::Instance()->tipoAct = tipoPartida::multiLocal;
}

// The main thread's share of expert turns of `ia` (set to the expert at a fixed depth): starting
// the search, and taking and checking its answer with `answer()`. The search itself and clearing
// the log run outside the timing.
template <class Ia, class Answer>
void TimeMainThreadShare(benchmark::State& state, headless::Harness& h, Ia& ia, Answer answer) {
    ia.millisExperto = 0;
    ia.profundidadExperto = 6;
    for (auto _ : state) {
        ia.EmpezarTurno();
        state.PauseTiming();
        ia.EsperarRespuesta();
        state.ResumeTiming();
        benchmark::DoNotOptimize(answer());
        state.PauseTiming();
        h.Log().Clear();
        state.ResumeTiming();
    }
}

}  // namespace expert_bench
