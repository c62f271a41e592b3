// Reversi: perft over the shared board rules, and one choice of the computer player on the real
// scene (snapshot, a one-move look-ahead over every marked cell, the tie-break draws).
#include <benchmark/benchmark.h>

#include <bit>

#include "app/game_manager.h"
#include "app/game_manager_tree.h"
#include "app/scenes.h"
#include "games/reversi/board_rules.h"
#include "games/reversi/ctrl_ficha_reversi.h"
#include "games/reversi/ctrl_game_reversi.h"
#include "games/reversi/estado_reversi.h"
#include "games/reversi/ia_reversi.h"
#include "games/reversi/perft.h"
#include "games/reversi/position_text.h"
#include "games/reversi/scene.h"
#include "platform/headless/harness.h"
#include "scene_registry.h"

namespace {

constexpr const char* kBootScene = "Bench/Boot";

// A middle-game board, 25 plies in, where player 2 has 20 moves.
constexpr const char* kMidgame =
    ".1......\n"
    "..1.21..\n"
    ".22122..\n"
    ".1211...\n"
    "..2211..\n"
    ".1221.1.\n"
    ".1.211..\n"
    ".1.21...\n";

void BM_ReversiPerft(benchmark::State& state) {
    const reversi::EstadoReversi start(reversi::StartGrid());
    const int depth = static_cast<int>(state.range(0));
    std::uint64_t sequences = 0;
    for (auto _ : state) {
        sequences = reversi::Perft(start, reversi::kPlayer1, depth);
        benchmark::DoNotOptimize(sequences);
    }
    state.counters["sequences"] = static_cast<double>(sequences);
    state.counters["sequences/s"] =
        benchmark::Counter(static_cast<double>(sequences) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReversiPerft)->Arg(6)->Arg(8)->Arg(9)->Unit(benchmark::kMillisecond);

// The computer's hard-level choice for player 2 on a running two-player match scene holding
// `position`; the scene's marks are set as its turn would set them.
void ComputerChoice(benchmark::State& state, const char* position) {
    headless::Harness h;
    app::RegisterScenes(h.App());
    h.App().RegisterScene(kBootScene, [](engine::Node& root) { app::BuildGameManagerTree(root); });
    h.Load(kBootScene);
    app::GameManager::Instance()->tipoAct = tipoPartida::multiLocal;
    h.Load(app::kSceneReversi);
    auto& game = *h.Get(reversi::objetos::kJuego).GetComponent<reversi::Ctrl_GameReversi>();
    auto& ia = *h.Get(reversi::objetos::kJuego).GetComponent<reversi::IA_Reversi>();
    const reversi::Grid grid = *reversi::ParsePosition(position).grid;
    const reversi::MoveMask moves = reversi::LegalMoves(grid, reversi::kPlayer2);
    for (int x = 0; x < reversi::kBoardSize; ++x) {
        for (int y = 0; y < reversi::kBoardSize; ++y) {
            game.CambiarEstadoPos(x, y, grid[x][y]);
            game.mFichas[x][y]->MostrarPosibilidad((moves >> reversi::BitIndex(x, y)) & 1);
        }
    }
    state.counters["marked"] = static_cast<double>(std::popcount(moves));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ia.ObtFichaCalculada(reversi::kPlayer2));
        h.Log().Clear();
    }
}

void BM_ReversiComputerChoiceOpening(benchmark::State& state) {
    ComputerChoice(state, reversi::FormatPosition(reversi::StartGrid()).c_str());
}
BENCHMARK(BM_ReversiComputerChoiceOpening)->Unit(benchmark::kMicrosecond);

void BM_ReversiComputerChoiceMidgame(benchmark::State& state) {
    ComputerChoice(state, kMidgame);
}
BENCHMARK(BM_ReversiComputerChoiceMidgame)->Unit(benchmark::kMicrosecond);

}  // namespace
