// Self-play of whole reversi matches through the real scene on the manual clock: frame by frame,
// and moving the clock over idle frames (what the soak runs).
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "app/game_manager.h"
#include "app/scenes.h"
#include "games/reversi/selfplay.h"
#include "platform/headless/harness.h"
#include "scene_registry.h"

namespace {

constexpr std::uint32_t kSeed = 7;

void BM_ReversiSelfPlayMatch(benchmark::State& state) {
    const bool fastForward = state.range(0) != 0;
    headless::HarnessOptions options;
    options.randomSeed = kSeed;
    headless::Harness h(options);
    app::RegisterScenes(h.App());
    h.Load(app::kSceneReversi);
    app::GameManager::Instance()->juegoAct = juegos::reversi;
    app::GameManager::Instance()->tipoAct = tipoPartida::vsCpu;
    h.Load(app::kSceneReversi);
    long long framesRun = 0;
    reversi::SelfPlay selfplay(h.App(),
                               {[&h, &framesRun, fastForward] {
                                    ++framesRun;
                                    fastForward ? h.FastForwardFrame() : h.Frame();
                                },
                                [&h](engine::Node& node) { return h.Tap(node); }},
                               {2, 3});
    bool first = true;
    for (auto _ : state) {
        if (!first && !selfplay.Restart()) throw std::runtime_error(selfplay.Error());
        first = false;
        const auto result = selfplay.PlayMatch();
        if (!result) throw std::runtime_error(selfplay.Error());
        benchmark::DoNotOptimize(result->moves);
    }
    // Frames whose work ran (taps run one more each), against the frames the app clock counted.
    state.counters["frames_run"] =
        benchmark::Counter(static_cast<double>(framesRun), benchmark::Counter::kAvgIterations);
    state.counters["frames_counted"] =
        benchmark::Counter(static_cast<double>(h.App().FrameCount()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReversiSelfPlayMatch)->Arg(0)->Arg(1)->ArgName("skip_idle")->Unit(benchmark::kMillisecond);

}  // namespace
