// The main thread's share of a hint in each game's real scene: asking (a copy of the position and
// a queued job on the hint's worker) and the frame that collects the answer and marks it, then
// taking the marks away. The search itself runs on the worker while the timer is paused.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/game_manager.h"
#include "app/game_manager_tree.h"
#include "app/scenes.h"
#include "games/checkers/hint.h"
#include "games/checkers/scene.h"
#include "games/chess/hint.h"
#include "games/chess/scene.h"
#include "games/morris/hint.h"
#include "games/morris/scene.h"
#include "games/reversi/hint.h"
#include "games/reversi/scene.h"
#include "platform/headless/harness.h"
#include "scene_registry.h"

namespace {

template <class Hint>
void HintMainThreadShare(benchmark::State& state, const char* scene, const char* root) {
    headless::Harness h;
    app::RegisterScenes(h.App());
    h.App().RegisterScene("Bench/Boot", [](engine::Node& r) { app::BuildGameManagerTree(r); });
    h.Load("Bench/Boot");
    app::GameManager::Instance()->tipoAct = tipoPartida::multiLocal;
    h.Load(scene);
    Hint& hint = *h.Get(root).GetComponent<Hint>();
    hint.millis = 0;
    hint.depth = 3;
    // The first hint of a match also starts the worker.
    hint.Request();
    hint.Wait(std::chrono::seconds(30));
    h.Frame();
    hint.Cancel();
    for (auto _ : state) {
        if (!hint.Request()) state.SkipWithError("no hint asked");
        state.PauseTiming();
        hint.Wait(std::chrono::seconds(30));
        state.ResumeTiming();
        hint.Update(0.0f);
        if (!hint.Shown()) state.SkipWithError("no hint shown");
        hint.Cancel();
        state.PauseTiming();
        h.Log().Clear();
        state.ResumeTiming();
    }
}

void BM_HintMainThreadShareReversi(benchmark::State& state) {
    HintMainThreadShare<reversi::PistaReversi>(state, app::kSceneReversi, reversi::objetos::kJuego);
}
void BM_HintMainThreadShareChess(benchmark::State& state) {
    HintMainThreadShare<chess::PistaAjedrez>(state, app::kSceneAjedrez, chess::objetos::kJuego);
}
void BM_HintMainThreadShareCheckers(benchmark::State& state) {
    HintMainThreadShare<checkers::PistaDamas>(state, app::kSceneDamas, checkers::objetos::kJuego);
}
void BM_HintMainThreadShareMorris(benchmark::State& state) {
    HintMainThreadShare<morris::PistaMolino>(state, app::kSceneMolino, morris::objetos::kJuego);
}
BENCHMARK(BM_HintMainThreadShareReversi)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintMainThreadShareChess)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintMainThreadShareCheckers)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintMainThreadShareMorris)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
