// Checkers: perft through the squares and the controller on the bare board, and one choice of the
// computer player on the real scene (a snapshot per candidate and its score, the tie-break draws).
#include <benchmark/benchmark.h>

#include "app/game_manager.h"
#include "app/game_manager_tree.h"
#include "app/scenes.h"
#include "games/checkers/bare_board.h"
#include "games/checkers/board.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/ctrl_ia_damas.h"
#include "games/checkers/perft.h"
#include "games/checkers/position_text.h"
#include "games/checkers/scene.h"
#include "platform/headless/harness.h"
#include "scene_registry.h"

namespace {

constexpr const char* kBootScene = "Bench/Boot";
constexpr const char* kBareScene = "Bench/CheckersBareBoard";

// A middle game with a king on each side, where player 2 has no capture and many steps.
constexpr const char* kMidgame =
    "2...2...\n"
    ".2.2....\n"
    "..B.....\n"
    "........\n"
    "A.......\n"
    ".1.1...1\n"
    "........\n"
    ".1...1..\n";

void BM_CheckersPerft(benchmark::State& state) {
    headless::Harness h;
    h.App().RegisterScene(kBareScene, checkers::BuildBareBoard);
    h.Load(kBareScene);
    checkers::Ctrl_GameDamas& game = *checkers::FindBareBoard(h.App().SceneRoot());
    game.ColocarPosicion(checkers::StartBoard(), checkers::kPlayer1);
    const int depth = static_cast<int>(state.range(0));
    std::uint64_t sequences = 0;
    for (auto _ : state) {
        sequences = checkers::Perft(game, depth);
        benchmark::DoNotOptimize(sequences);
    }
    state.counters["sequences"] = static_cast<double>(sequences);
    state.counters["sequences/s"] =
        benchmark::Counter(static_cast<double>(sequences) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CheckersPerft)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

// The computer's hard-level choice for player 2 on a running two-player match scene holding
// `position`, player 2 to move.
void ComputerChoice(benchmark::State& state, const std::string& position) {
    headless::Harness h;
    app::RegisterScenes(h.App());
    h.App().RegisterScene(kBootScene, [](engine::Node& root) { app::BuildGameManagerTree(root); });
    h.Load(kBootScene);
    app::GameManager::Instance()->tipoAct = tipoPartida::multiLocal;
    h.Load(app::kSceneDamas);
    auto& game = *h.Get(checkers::objetos::kJuego).GetComponent<checkers::Ctrl_GameDamas>();
    game.ColocarPosicion(*checkers::ParsePosition(position).board, checkers::kPlayer2);
    state.counters["candidates"] =
        static_cast<double>(game.iaDamas->ValorarCandidatos(checkers::kPlayer2).size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.iaDamas->JugadaCalculada(checkers::kPlayer2));
        h.Log().Clear();
    }
}

void BM_CheckersComputerChoiceOpening(benchmark::State& state) {
    ComputerChoice(state, checkers::FormatPosition(checkers::StartBoard()));
}
BENCHMARK(BM_CheckersComputerChoiceOpening)->Unit(benchmark::kMicrosecond);

void BM_CheckersComputerChoiceMidgame(benchmark::State& state) {
    ComputerChoice(state, kMidgame);
}
BENCHMARK(BM_CheckersComputerChoiceMidgame)->Unit(benchmark::kMicrosecond);

}  // namespace
