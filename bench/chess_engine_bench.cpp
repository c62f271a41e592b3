// Depth-4 GetMove over the fixed suite: AB calls, nanoseconds per call and calls per second of the
// engine, and the plain reference search on the same positions in the same run, with the engine's
// speed-up over it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "chess_engine/alpha_beta.h"
#include "chess_engine/position_text.h"
#include "chess_engine/reference_search.h"
#include "chess_engine/suite_positions.h"

namespace {

using chess_engine::AlphaBeta;
using chess_engine::Board;
using chess_engine::Move;
using chess_engine::testing::SuitePosition;

constexpr int kDepth = 4;
// Repetitions of the engine search timed inside the reference benchmark for the speed-up figure.
constexpr int kSpeedupRepetitions = 20;

// Reads a suite position and puts it on the board; the returned pieces must outlive the search.
std::vector<std::unique_ptr<chess_engine::Piece>> Install(const SuitePosition& position) {
    const std::vector<std::string> rows(position.rows.begin(), position.rows.end());
    std::string error;
    std::optional<chess_engine::TextPosition> parsed =
        chess_engine::ParsePosition(rows, chess_engine::MovedPawns::kAuto, error);
    if (!parsed) throw std::runtime_error(std::string(position.name) + ": " + error);
    Board::Instance()._board = std::move(parsed->grid);
    return std::move(parsed->pieces);
}

void SetNodeCounters(benchmark::State& state, std::int64_t nodes) {
    state.counters["AB_calls"] = static_cast<double>(nodes);
    state.counters["AB_per_s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["s_per_AB"] =
        benchmark::Counter(static_cast<double>(nodes),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void EngineGetMove(benchmark::State& state, const SuitePosition& position) {
    const auto pieces = Install(position);
    std::int64_t nodes = 0;
    for (auto _ : state) {
        AlphaBeta search(AlphaBeta::FixedDepth{kDepth});
        Move move = search.GetMove();
        benchmark::DoNotOptimize(move);
        nodes = search.NodeCount();
    }
    SetNodeCounters(state, nodes);
    Board::Instance()._board = Board::Grid{};
}

// The fastest of a few engine searches of the installed position, in seconds.
double EngineSeconds() {
    double best = 1e9;
    for (int i = 0; i < kSpeedupRepetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        AlphaBeta search(AlphaBeta::FixedDepth{kDepth});
        Move move = search.GetMove();
        benchmark::DoNotOptimize(move);
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void ReferenceGetMove(benchmark::State& state, const SuitePosition& position) {
    const auto pieces = Install(position);
    std::int64_t nodes = 0;
    double fastest = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        chess_engine::reference::ReferenceAlphaBeta search(kDepth);
        Move move = search.GetMove();
        benchmark::DoNotOptimize(move);
        fastest = std::min(fastest,
                           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        nodes = search.NodeCount();
    }
    SetNodeCounters(state, nodes);
    state.counters["engine_speedup"] = fastest / EngineSeconds();
    Board::Instance()._board = Board::Grid{};
}

const bool kRegistered = [] {
    for (const SuitePosition& position : chess_engine::testing::kSuite) {
        const std::string suffix = std::string(position.name) + (position.heavy ? "/heavy" : "/light");
        benchmark::RegisterBenchmark(("Engine/" + suffix).c_str(), EngineGetMove, position)
            ->Unit(benchmark::kMillisecond);
    }
    for (const SuitePosition& position : chess_engine::testing::kSuite) {
        const std::string suffix = std::string(position.name) + (position.heavy ? "/heavy" : "/light");
        benchmark::RegisterBenchmark(("Reference/" + suffix).c_str(), ReferenceGetMove, position)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
