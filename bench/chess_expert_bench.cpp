// The chess expert on a fixed suite: time to depth with nodes per second, the mate suite at the
// depth its test uses, the main thread's share of a computer turn (handing the position to the
// worker and collecting the answer), and beside them the hardest existing level (the engine's
// fixed 4-ply search) on the same positions.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "chess_engine/alpha_beta.h"
#include "chess_engine/board.h"
#include "games/chess/expert/board_bridge.h"
#include "games/chess/expert/search.h"
#include "games/chess/expert/search_runner.h"
#include "games/chess/fen.h"
#include "games/chess/puente_motor.h"

namespace {

using chess::expert::Position;

struct SuitePosition {
    const char* name;
    const char* fen;  // black to move, so the existing engine can search it too
};

constexpr SuitePosition kSuite[] = {
    {"opening", "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2"},
    {"middlegame", "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R b KQ - 0 8"},
    {"tactics", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq - 0 1"},
    {"endgame", "8/5pk1/6p1/1p5p/1P6/6P1/5PKP/8 b - - 0 40"},
};

constexpr const char* kMates[] = {
    "6k1/6pp/8/8/8/8/1Q3PPP/1R4K1 w - - 0 1",
    "1r4k1/1q3ppp/8/8/8/8/6PP/6K1 b - - 0 1",
    "5k2/8/8/8/8/8/8/1K1R3R w - - 0 1",
    "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR w KQkq - 0 1",
};
// The depth of the mate test.
constexpr int kMateDepth = 6;
constexpr int kHardestLevelDepth = 4;

// The playable board's position under its house rules, as the app's expert sees it.
Position House(const char* fen) {
    std::string error;
    auto t = chess::ParseFen(fen, error);
    if (!t) throw std::runtime_error(std::string(fen) + ": " + error);
    return chess::expert::FromTablero(*t, true);
}

void TimeToDepth(benchmark::State& state, const SuitePosition& position, int depth) {
    Position pos = House(position.fen);
    chess::expert::SearchLimits limits;
    limits.millis = 0;
    limits.depth = depth;
    const std::atomic<bool> stop{false};
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        chess::expert::Searcher searcher(16);
        const auto r = searcher.Search(pos, limits, stop);
        benchmark::DoNotOptimize(r.move);
        nodes = r.nodes;
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["nodes_per_s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsIterationInvariantRate);
}

void MateSuite(benchmark::State& state) {
    chess::expert::SearchLimits limits;
    limits.millis = 0;
    limits.depth = kMateDepth;
    const std::atomic<bool> stop{false};
    for (auto _ : state) {
        for (const char* fen : kMates) {
            std::string error;
            Position pos = *Position::FromFen(fen, error);
            chess::expert::Searcher searcher(1);
            benchmark::DoNotOptimize(searcher.Search(pos, limits, stop).score);
        }
    }
}

// The main thread's two shares of a computer turn: reading the board and starting the worker,
// then collecting the finished answer. The search itself runs outside the timed part.
void MainThreadShare(benchmark::State& state, const SuitePosition& position) {
    std::string error;
    const chess::TableroAjedrez tablero = *chess::ParseFen(position.fen, error);
    chess::expert::SearchRunner runner;
    chess::expert::SearchLimits limits;
    limits.millis = 0;
    limits.depth = 2;
    double startSeconds = 0.0;
    double collectSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        runner.Start(chess::expert::FromTablero(tablero, true), limits);
        const double started =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        while (!runner.Ready()) std::this_thread::yield();
        const auto collect = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(runner.Take());
        const double collected =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - collect).count();
        startSeconds += started;
        collectSeconds += collected;
        state.SetIterationTime(started + collected);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["start_us"] = startSeconds / n * 1e6;
    state.counters["collect_us"] = collectSeconds / n * 1e6;
}

void HardestLevel(benchmark::State& state, const SuitePosition& position) {
    std::string error;
    const chess::TableroAjedrez tablero = *chess::ParseFen(position.fen, error);
    chess::puente::PosicionMotor pos = chess::puente::ObtenerBoardAct(tablero);
    chess_engine::Board::Instance()._board = std::move(pos.grid);
    for (auto _ : state) {
        chess_engine::AlphaBeta search(chess_engine::AlphaBeta::FixedDepth{kHardestLevelDepth});
        benchmark::DoNotOptimize(search.GetMove());
    }
    chess_engine::Board::Instance()._board = chess_engine::Board::Grid{};
}

const bool kRegistered = [] {
    for (const SuitePosition& p : kSuite) {
        for (int depth : {6, 8, 10}) {
            benchmark::RegisterBenchmark(
                ("Expert/TimeToDepth/" + std::string(p.name) + "/" + std::to_string(depth)).c_str(),
                TimeToDepth, p, depth)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("Expert/MateSuite/depth6", MateSuite)->Unit(benchmark::kMillisecond);
    for (const SuitePosition& p : kSuite) {
        benchmark::RegisterBenchmark(("Expert/MainThreadShare/" + std::string(p.name)).c_str(),
                                     MainThreadShare, p)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    for (const SuitePosition& p : kSuite) {
        benchmark::RegisterBenchmark(("HardestLevel/Depth4/" + std::string(p.name)).c_str(), HardestLevel, p)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
