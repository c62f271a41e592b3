// Morris: every kind of computer decision on a suite of positions, as the game makes it (the
// computer player on a running scene, its look-ahead with make and undo and bounds) and as the
// literal reference makes it (a snapshot per node, no pruning), with the nodes each visits.
// Perft from the empty board over the shared rules, too.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/game_manager.h"
#include "app/game_manager_tree.h"
#include "app/scenes.h"
#include "games/morris/ctrl_game_molino.h"
#include "games/morris/decisiones.h"
#include "games/morris/estado_molino.h"
#include "games/morris/ia_molino.h"
#include "games/morris/perft.h"
#include "games/morris/position_text.h"
#include "games/morris/scene.h"
#include "morris/reference_search.h"
#include "morris/scene_position.h"
#include "platform/headless/harness.h"
#include "scene_registry.h"

namespace {

// A boot scene holding just the game manager's tree, loaded first so that GameManager::Instance()
// can be used before the match scene is loaded.
constexpr const char* kBootScene = "Bench/Boot";

// The registered benchmarks keep pointers to these entries, so an entry must live as long as the
// program.
struct Posicion {
    const char* nombre;
    // Three lines of eight cells, then the pieces each player has yet to place, the side to move
    // and the decision asked. In place_opening player 1 has one piece down, hence "toplace 8 9".
    // The decide line is required in this suite, because the benchmarks dereference decidir
    // without a test and the parser also accepts texts that have none.
    const char* texto;
};

// Player 2 (the computer) decides in each. The moving ones range from open middlegames with
// most pieces free to crowded ones.
const Posicion kSuite[] = {
    {"place_opening", "1.......\n........\n........\ntoplace 8 9\nturn 2\ndecide place\n"},
    {"place_middle", "1.2..1..\n.2.1..2.\n..1...2.\ntoplace 5 5\nturn 2\ndecide place\n"},
    {"place_last", "12121.1.\n2.1.2.21\n.2.1.2..\ntoplace 0 1\nturn 2\ndecide place\n"},
    {"move_open_6v6", "1.2.1.2.\n.1.2.1.2\n2.1.2.1.\ntoplace 0 0\nturn 2\ndecide move\n"},
    {"move_open_5v5", "1...2...\n.2.1.1.2\n..2...1.\ntoplace 0 0\nturn 2\ndecide move\n"},
    {"move_open_7v6", "1.2...1.\n21.2.1.2\n.2.1..2.\ntoplace 0 0\nturn 2\ndecide move\n"},
    {"move_open_4v4", "2.....1.\n.1...2..\n..2.1..2\ntoplace 0 0\nturn 2\ndecide move\n"},
    {"move_middle_7v7", "12.2.1.1\n.21..2.2\n1..2.1..\ntoplace 0 0\nturn 2\ndecide move\n"},
    {"move_crowded_8v8", "12121.2.\n21.12.12\n1.2..2.1\ntoplace 0 0\nturn 2\ndecide move\n"},
    // The slowest of 3000 random moving positions for the game's search.
    {"move_scan_worst_7v3", "2...2.2.\n.2.2.121\n212...2.\ntoplace 0 0\nturn 2\ndecide move\n"},
    {"move_human_at_three", "1...2...\n.2.2.1..\n2.1..2..\ntoplace 0 0\nturn 2\ndecide move\n"},
    {"fly_computer_at_three", "1.1.1...\n.2.....1\n2.2.1...\ntoplace 0 0\nturn 2\ndecide move\n"},
    {"fly_both_at_three", "1...2...\n..1...2.\n.2...1..\ntoplace 0 0\nturn 2\ndecide move\n"},
    {"remove_moving", "111.....\n2...1.1.\n222...1.\ntoplace 0 0\nturn 2\ndecide remove\n"},
    {"remove_placing", "11..1...\n222.1...\n..1.....\ntoplace 4 4\nturn 2\ndecide remove\n"},
};

// Turns a parse error into an exception that names the suite entry, so a mistyped board stops the
// run instead of timing some other position.
morris::PosicionArchivo Leer(const Posicion& p) {
    const morris::ParsedPosition parsed = morris::ParsePosition(p.texto);
    if (!parsed.posicion) throw std::runtime_error(std::string(p.nombre) + ": " + parsed.error);
    return *parsed.posicion;
}

// The game's decision: IA_Molino on a two-player scene holding the position, as its task asks
// (the snapshot of the widgets and the diagnostic lines included).
void Juego(benchmark::State& state, const Posicion* p) {
    const morris::PosicionArchivo pos = Leer(*p);
    headless::Harness h;
    app::RegisterScenes(h.App());
    h.App().RegisterScene(kBootScene, [](engine::Node& root) { app::BuildGameManagerTree(root); });
    h.Load(kBootScene);
    // Set between the two loads, so the match scene already finds a two-player game when it
    // starts.
    app::GameManager::Instance()->tipoAct = tipoPartida::multiLocal;
    h.Load(app::kSceneMolino);
    engine::Node& raiz = h.Get(morris::objetos::kJuego);
    morris::Ctrl_GameMolino& game = *raiz.GetComponent<morris::Ctrl_GameMolino>();
    morris_test::PutPosition(game, pos.estado.t, pos.estado.faltan[0], pos.estado.faltan[1],
                             pos.estado.turno);
    h.Frame();
    // Only the removing positions need this extra step, and it runs before the timer starts. The
    // other two kinds are asked on the position just as it was put.
    if (pos.decidir == morris::Decision::eliminar) game.Eliminar1FichaRival();
    morris::IA_Molino& ia = *raiz.GetComponent<morris::IA_Molino>();
    // The level has to be set before the first question: the expert's benchmark calls the same
    // ObtMovHFaseMover with kNivelExperto in this field.
    ia.nivelCPU = 3;
    for (auto _ : state) {
        // Nothing puts the position back between iterations, so the loop relies on these calls
        // choosing a move without playing it.
        switch (*pos.decidir) {
            case morris::Decision::colocar:
                benchmark::DoNotOptimize(ia.ObtMovFaseColocar());
                break;
            case morris::Decision::mover:
                benchmark::DoNotOptimize(ia.ObtMovHFaseMover());
                break;
            case morris::Decision::eliminar:
                benchmark::DoNotOptimize(ia.ObtFichaBorrarHeuristico());
                break;
        }
        // Keeps the diagnostic lines from piling up over the iterations. The timer is not paused
        // here, so the clearing is part of the measured time.
        h.Log().Clear();
    }
    // Reported for moving decisions only. It is read once after the loop, so it is a plain count
    // and not a sum over the iterations.
    if (pos.decidir == morris::Decision::mover)
        state.counters["nodes"] = static_cast<double>(ia.ultimosNodos);
}

// The same decision on the bare board: the candidates, their values with bounds, the choice.
void Busqueda(benchmark::State& state, const Posicion* p) {
    const morris::PosicionArchivo pos = Leer(*p);
    const morris::Tablero& t = pos.estado.t;
    // Counts the pieces on the board, not those still to be placed. In fly_computer_at_three it is
    // 3: one in the second line and two in the third.
    const int fichasJug2 = morris::ContarFichas(t, morris::kJugador2);
    std::vector<int> marcadas;
    const morris::MascaraCeldas mask = morris::Removibles(t, morris::kJugador1);
    // Lists player 1's removable pieces in the order of kRecorrido, not by bit number. Referencia
    // builds its list the same way, so both searches get the same candidates in the same order.
    for (const std::int8_t c : morris::kRecorrido.celdas) {
        if (mask & morris::Bit(c)) marcadas.push_back(c);
    }
    // Seeded once and not again per iteration, so the draws run on from one decision to the next
    // while a whole run stays repeatable.
    engine::SeededRandom random(1);
    for (auto _ : state) {
        switch (*pos.decidir) {
            case morris::Decision::colocar:
                benchmark::DoNotOptimize(morris::ElegirColocar(t, random));
                break;
            case morris::Decision::mover:
                benchmark::DoNotOptimize(morris::ElegirMover(t, fichasJug2, random));
                break;
            case morris::Decision::eliminar:
                benchmark::DoNotOptimize(morris::ElegirEliminar(t, marcadas, random));
                break;
        }
    }
}

// The literal reference on the same position.
void Referencia(benchmark::State& state, const Posicion* p) {
    const morris::PosicionArchivo pos = Leer(*p);
    // The reference works on its own snapshot type, converted here once so that the conversion
    // stays out of the timing.
    const morris::EstadoMolino s = morris::EstadoMolino::DesdeTablero(pos.estado.t);
    const int fichasJug2 = morris::ContarFichas(pos.estado.t, morris::kJugador2);
    std::vector<morris::PosAnillo> marcadas;
    const morris::MascaraCeldas mask = morris::Removibles(pos.estado.t, morris::kJugador1);
    for (const std::int8_t c : morris::kRecorrido.celdas) {
        // The same cells as in Busqueda, converted to the ring positions that the reference takes.
        if (mask & morris::Bit(c)) marcadas.push_back(morris::PosDeCelda(c));
    }
    engine::SeededRandom random(1);
    std::uint64_t nodos = 0;
    for (auto _ : state) {
        // A new object for each decision, so its node count covers that decision alone. Building
        // it is inside the timing.
        morris_reference::Referencia ref(fichasJug2);
        switch (*pos.decidir) {
            case morris::Decision::colocar:
                benchmark::DoNotOptimize(ref.Colocar(s, random));
                break;
            case morris::Decision::mover:
                benchmark::DoNotOptimize(ref.Mover(s, random));
                break;
            case morris::Decision::eliminar:
                benchmark::DoNotOptimize(ref.Eliminar(s, marcadas, random));
                break;
        }
        // Copied out because ref is destroyed at the end of each iteration; the value left after
        // the loop belongs to the last decision.
        nodos = ref.nodos;
    }
    state.counters["nodes"] = static_cast<double>(nodos);
}

void BM_MorrisPerft(benchmark::State& state) {
    const morris::EstadoPartida inicio;
    std::uint64_t n = 0;
    for (auto _ : state) {
        // The argument is the depth. BM_MorrisExpertPerft also runs at 5, so the two times can be
        // set side by side.
        n = morris::Perft(inicio, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(n);
    }
    state.counters["sequences"] = static_cast<double>(n);
}
BENCHMARK(BM_MorrisPerft)->Arg(5)->Unit(benchmark::kMillisecond);

// The initializer runs before main, so the benchmarks are registered by the time the library looks
// for them. The loop variable must stay a reference: &p then points into kSuite, while the address
// of a copy would dangle once the loop moved on. Fifteen positions give 45 benchmarks.
const bool kRegistrados = [] {
    for (const Posicion& p : kSuite) {
        // The three series share the position's name as suffix, so a filter on "place_last" runs
        // the game, the bare search and the reference on one board.
        benchmark::RegisterBenchmark((std::string("BM_MorrisGame/") + p.nombre).c_str(), Juego, &p)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("BM_MorrisSearch/") + p.nombre).c_str(), Busqueda, &p)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("BM_MorrisReference/") + p.nombre).c_str(), Referencia, &p)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
