// The morris expert: perft on its own board (beside BM_MorrisPerft on the shared rules), and the
// search's time to each depth and nodes per second on a fixed suite of positions. The existing
// hardest level's time per decision is the BM_MorrisGame / BM_MorrisSearch series of morris_bench.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "app/scenes.h"
#include "expert_bench_support.h"
#include "games/morris/ctrl_game_molino.h"
#include "games/morris/expert/expert_board.h"
#include "games/morris/expert/search.h"
#include "games/morris/ia_molino.h"
#include "games/morris/perft.h"
#include "games/morris/position.h"
#include "games/morris/position_text.h"
#include "games/morris/scene.h"
#include "morris/scene_position.h"
#include "platform/headless/harness.h"

namespace {

namespace expert = morris::expert;

struct Suite {
    const char* name;
    const char* text;
};

// The empty board, placing with mills in the air, open and crowded moving positions, and the
// flying phase.
constexpr Suite kSuite[] = {
    {"empty", "........\n........\n........\ntoplace 9 9\nturn 1\n"},
    {"placing", "1.2..1..\n.2.1..2.\n..1...2.\ntoplace 5 5\nturn 2\n"},
    {"open_6v6", "1.2.1.2.\n.1.2.1.2\n2.1.2.1.\ntoplace 0 0\nturn 2\n"},
    {"crowded_8v8", "12121.2.\n21.12.12\n1.2..2.1\ntoplace 0 0\nturn 2\n"},
    {"flying_3v3", "1...2...\n..1...2.\n.2...1..\ntoplace 0 0\nturn 2\n"},
};

expert::Position SuitePosition(const Suite& s) {
    const morris::ParsedPosition parsed = morris::ParsePosition(s.text);
    if (!parsed.posicion) throw std::runtime_error(std::string(s.name) + ": " + parsed.error);
    return expert::Position(parsed.posicion->estado);
}

void BM_MorrisExpertPerft(benchmark::State& state) {
    expert_bench::TimePerft(state, expert::Position{morris::EstadoPartida{}}, expert::Perft);
}
BENCHMARK(BM_MorrisExpertPerft)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_MorrisExpertDepth(benchmark::State& state, const Suite* s) {
    expert_bench::TimeDepth<expert::Searcher>(state, SuitePosition(*s));
}
BENCHMARK_CAPTURE(BM_MorrisExpertDepth, empty, &kSuite[0])
    ->DenseRange(4, 6, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MorrisExpertDepth, placing, &kSuite[1])
    ->DenseRange(4, 6, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MorrisExpertDepth, open_6v6, &kSuite[2])
    ->DenseRange(4, 8, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MorrisExpertDepth, crowded_8v8, &kSuite[3])
    ->DenseRange(4, 8, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MorrisExpertDepth, flying_3v3, &kSuite[4])
    ->DenseRange(2, 4, 1)
    ->Unit(benchmark::kMillisecond);

// The depth the expert reaches in 100 ms, the budget of the strength figures.
void BM_MorrisExpertDepthIn100ms(benchmark::State& state, const Suite* s) {
    expert_bench::TimeDepthIn100ms<expert::Searcher>(state, SuitePosition(*s));
}
BENCHMARK_CAPTURE(BM_MorrisExpertDepthIn100ms, empty, &kSuite[0])
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_MorrisExpertDepthIn100ms, open_6v6, &kSuite[2])
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_MorrisExpertDepthIn100ms, flying_3v3, &kSuite[4])
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The main thread's share of an expert turn on the real scene: starting the search when the turn
// passes to the computer, and taking and checking its answer when the computer's wait is over.
// The search itself runs on its worker outside the timing.
void BM_MorrisExpertMainThreadShare(benchmark::State& state) {
    const morris::EstadoPartida e = SuitePosition(kSuite[2]).ToEstado();
    headless::Harness h;
    expert_bench::BootLocalMatch(h);
    h.Load(app::kSceneMolino);
    engine::Node& raiz = h.Get(morris::objetos::kJuego);
    morris::Ctrl_GameMolino& game = *raiz.GetComponent<morris::Ctrl_GameMolino>();
    morris_test::PutPosition(game, e.t, e.faltan[0], e.faltan[1], e.turno);
    h.Frame();
    morris::IA_Molino& ia = *raiz.GetComponent<morris::IA_Molino>();
    ia.nivelCPU = morris::IA_Molino::kNivelExperto;
    expert_bench::TimeMainThreadShare(state, h, ia, [&ia] { return ia.ObtMovHFaseMover(); });
}
BENCHMARK(BM_MorrisExpertMainThreadShare)->Unit(benchmark::kMicrosecond);

}  // namespace
