// The playable chess board's speed: the computer's whole turn at the hardest level (position copy
// into the engine's board, search, mapping the answer back and its legality test) over the
// engine's benchmark suite, and the part of it left on the main thread while the search runs on a
// worker; the no-legal-move test after a move, both as the match runs it
// (stopping at the first legal move) and as every piece's full filtered list; perft 4 from the start.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "chess_engine/alpha_beta.h"
#include "chess_engine/board.h"
#include "chess_engine/suite_positions.h"
#include "engine/platform_services.h"
#include "engine/random_source.h"
#include "games/chess/fen.h"
#include "games/chess/perft.h"
#include "games/chess/puente_motor.h"
#include "games/chess/tablero_ajedrez.h"

namespace {

using chess::Ficha;
using chess::TableroAjedrez;
using chess_engine::testing::SuitePosition;

constexpr int kHardestLevel = 3;

// A suite position on the playable board: upper case white (player 1, at the bottom), pawns off
// their starting row count as moved. The suite holds positions the match reader would refuse (a
// side not to move in check), so the pieces are placed directly.
TableroAjedrez Board(const SuitePosition& position, int toMove) {
    TableroAjedrez t;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const char c = position.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (c == '.') continue;
            const bool white = c >= 'A' && c <= 'Z';
            const char l = static_cast<char>(white ? c - 'A' + 'a' : c);
            const Ficha f = l == 'p'   ? Ficha::peon
                            : l == 'n' ? Ficha::caballo
                            : l == 'r' ? Ficha::torre
                            : l == 'b' ? Ficha::alfil
                            : l == 'q' ? Ficha::reina
                                       : Ficha::rey;
            const int id =
                t.CrearFicha(f, x, y, white ? chess::Color::blanco : chess::Color::negro, white ? 1 : 2);
            if (f == Ficha::peon) t.MarcarSinMover(id, y == (white ? 6 : 1));
        }
    }
    t.turnoAct = toMove;
    return t;
}

void ComputerTurn(benchmark::State& state, const SuitePosition& position) {
    TableroAjedrez t = Board(position, 2);
    engine::SeededRandom random(1);
    engine::NullLog log;
    chess_engine::Board& board = chess_engine::Board::Instance();
    for (auto _ : state) {
        chess::puente::PosicionMotor pos = chess::puente::ObtenerBoardAct(t);
        board._board = std::move(pos.grid);
        chess_engine::AlphaBeta search(kHardestLevel, random, &log);
        const chess_engine::Move move = search.GetMove();
        const auto leido = chess::puente::LeerMovimiento(move, t, log);
        const bool legal = leido && t.ComprobarMovPosible(leido->ficha, leido->destino);
        benchmark::DoNotOptimize(legal);
    }
    board._board = chess_engine::Board::Grid{};
}

// What the main thread does of that turn: the position copy when the turn passes, and the mapping
// back and the legality test of the answer when the move is due; the search runs on a worker
// meanwhile.
void ComputerTurnOnMainThread(benchmark::State& state, const SuitePosition& position) {
    TableroAjedrez t = Board(position, 2);
    engine::SeededRandom random(1);
    engine::NullLog log;
    chess_engine::Board& board = chess_engine::Board::Instance();
    chess::puente::PosicionMotor pos = chess::puente::ObtenerBoardAct(t);
    board._board = std::move(pos.grid);
    const chess_engine::Move move = chess_engine::AlphaBeta(kHardestLevel, random, &log).GetMove();
    const chess::Pos from{static_cast<int>(move.firstPosition->Position().x),
                          static_cast<int>(move.firstPosition->Position().y)};
    const chess::Pos to{static_cast<int>(move.secondPosition->Position().x),
                        static_cast<int>(move.secondPosition->Position().y)};
    for (auto _ : state) {
        chess::puente::PosicionMotor copia = chess::puente::ObtenerBoardAct(t);
        board._board = std::move(copia.grid);
        chess_engine::AlphaBeta search(kHardestLevel, random, &log);
        benchmark::DoNotOptimize(search);
        chess_engine::Move answer;
        answer.firstPosition =
            board.GetTileFromBoard({static_cast<float>(from.x), static_cast<float>(from.y)});
        answer.secondPosition = board.GetTileFromBoard({static_cast<float>(to.x), static_cast<float>(to.y)});
        const auto leido = chess::puente::LeerMovimiento(answer, t, log);
        const bool legal = leido && t.ComprobarMovPosible(leido->ficha, leido->destino);
        benchmark::DoNotOptimize(legal);
    }
    board._board = chess_engine::Board::Grid{};
}

void NoLegalMoveTest(benchmark::State& state, const SuitePosition& position, int toMove) {
    TableroAjedrez t = Board(position, toMove);
    for (auto _ : state) benchmark::DoNotOptimize(t.HayMovimientoLegal(toMove));
}

// Every piece of the side to move asked for its filtered list, as the literal test does.
void AllFilteredLists(benchmark::State& state, const SuitePosition& position, int toMove) {
    TableroAjedrez t = Board(position, toMove);
    std::size_t moves = 0;
    for (auto _ : state) {
        moves = 0;
        for (const int id : t.Lista(toMove)) moves += t.LPosPosibles(id, true).size();
        benchmark::DoNotOptimize(moves);
    }
    state.counters["legal_moves"] = static_cast<double>(moves);
}

void PerftFromStart(benchmark::State& state) {
    std::string error;
    const auto start = chess::ParseFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", error);
    std::uint64_t nodes = 0;
    for (auto _ : state) nodes = chess::Perft(*start, static_cast<int>(state.range(0)));
    state.counters["leaves"] = static_cast<double>(nodes);
}
BENCHMARK(PerftFromStart)->Arg(4)->Unit(benchmark::kMillisecond);

const bool kRegistered = [] {
    for (const SuitePosition& position : chess_engine::testing::kSuite) {
        const std::string suffix = std::string(position.name) + (position.heavy ? "/heavy" : "/light");
        benchmark::RegisterBenchmark(("ComputerTurn/" + suffix).c_str(), ComputerTurn, position)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ComputerTurnOnMainThread/" + suffix).c_str(), ComputerTurnOnMainThread,
                                     position)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const SuitePosition& position : chess_engine::testing::kSuite) {
        if (!position.heavy) continue;
        for (const int side : {1, 2}) {
            const std::string suffix = std::string(position.name) + "/player" + std::to_string(side);
            benchmark::RegisterBenchmark(("NoLegalMove/" + suffix).c_str(), NoLegalMoveTest, position, side)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("AllFilteredLists/" + suffix).c_str(), AllFilteredLists, position,
                                         side)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace
