// The notation's cost where the app pays it: the SAN of one chess move (what the move list and the
// saved file write after every move), reading one typed move, and replaying a saved match of each
// game from its start (what Continue and match check do), on matches of a realistic length made by
// seeded random walks through the rules.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "games/checkers/bare_board.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/notation.h"
#include "games/chess/notation.h"
#include "games/morris/notation.h"
#include "games/reversi/notation.h"
#include "platform/headless/harness.h"

namespace {

// A well-known move generator test position with 48 legal moves for White, among them both
// castlings and many captures, so the notation meets varied cases.
constexpr const char* kKiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

// The list must not be empty, since size() - 1 would wrap around; each caller tests for that
// first. The result refers into the list, which therefore has to outlive it.
template <class T>
const T& Pick(const std::vector<T>& v, std::mt19937& random) {
    return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(random)];
}

// The fixed seed gives the same match on each call. It can be shorter than `plies`, as the walk
// stops at a position without legal moves.
games::MatchRecord ChessMatch(int plies) {
    std::mt19937 random(42);
    std::string error;
    chess::PosicionAjedrez pos = *chess::ReadFen(chess::kFenInicial, error);
    games::MatchRecord record = games::NewMatchRecord({.game = "chess"}, false);
    for (int i = 0; i < plies; ++i) {
        const auto legal = chess::LegalMovimientos(pos.tablero);
        if (legal.empty()) break;
        const auto& m = Pick(legal, random);
        // The text has to be made before the move is played, because San reads the board the move
        // starts from.
        record.AddMove(chess::San(pos.tablero, m));
        chess::Play(pos, m);
    }
    return record;
}

void BM_ChessSanOfEveryMove(benchmark::State& state) {
    std::string error;
    const chess::PosicionAjedrez pos = *chess::ReadFen(kKiwipete, error);
    const auto legal = chess::LegalMovimientos(pos.tablero);
    for (auto _ : state) {
        for (const auto& m : legal) benchmark::DoNotOptimize(chess::San(pos.tablero, m));
    }
    // One iteration writes every legal move, so the items are moves: with 48 of them, 100
    // iterations count as 4800, and the rate shown is per move.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(legal.size()));
}
BENCHMARK(BM_ChessSanOfEveryMove)->Unit(benchmark::kMicrosecond);

void BM_ChessReadTypedMove(benchmark::State& state) {
    std::string error;
    const chess::PosicionAjedrez pos = *chess::ReadFen(kKiwipete, error);
    // A legal capture here: the bishop on e2 reaches a6 over the empty d3, c4 and b5.
    for (auto _ : state) benchmark::DoNotOptimize(chess::ReadMoveText("Bxa6", pos.tablero));
}
BENCHMARK(BM_ChessReadTypedMove)->Unit(benchmark::kMicrosecond);

void BM_ChessReplay(benchmark::State& state) {
    // The argument is in plies, so 100 means at most 50 moves by each side. The match is built
    // once, outside the timing.
    const games::MatchRecord record = ChessMatch(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(chess::ReplayMatch(record));
}
BENCHMARK(BM_ChessReplay)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_ReversiReplay(benchmark::State& state) {
    std::mt19937 random(42);
    reversi::Grid grid = reversi::StartGrid();
    // The record's firstPlayer is taken from this variable, so the replay starts with the same
    // side as the walk.
    int turn = reversi::kPlayer2;
    games::MatchRecord record = games::NewMatchRecord({.game = "reversi", .firstPlayer = turn}, true);
    // Ends as soon as the side to move has no move, even if the other side still has one, so the
    // record contains no passes and may stop before the board is full.
    for (auto legal = reversi::LegalMovimientos(grid, turn); !legal.empty();
         legal = reversi::LegalMovimientos(grid, turn)) {
        const auto& m = Pick(legal, random);
        record.AddMove(reversi::MoveText(m));
        grid = reversi::Play(grid, m, turn);
        turn = reversi::Opponent(turn);
    }
    for (auto _ : state) benchmark::DoNotOptimize(reversi::ReplayMatch(record));
}
BENCHMARK(BM_ReversiReplay)->Unit(benchmark::kMicrosecond);

void BM_MorrisReplay(benchmark::State& state) {
    std::mt19937 random(42);
    morris::EstadoPartida e;
    games::MatchRecord record = games::NewMatchRecord({.game = "morris", .firstPlayer = 1}, true);
    // The cap guarantees an end, since random moving can shuffle pieces back and forth
    // indefinitely.
    for (int i = 0; i < 120; ++i) {
        const auto legal = morris::LegalTurnos(e);
        if (legal.empty()) break;
        const auto& t = Pick(legal, random);
        record.AddMove(morris::TurnText(t));
        e = morris::Play(e, t);
    }
    for (auto _ : state) benchmark::DoNotOptimize(morris::ReplayMatch(record));
}
BENCHMARK(BM_MorrisReplay)->Unit(benchmark::kMicrosecond);

void BM_CheckersReplay(benchmark::State& state) {
    // Checkers' turns are listed and played on a game component and not on a plain value, so even
    // this benchmark needs a scene to hold it.
    headless::Harness h;
    h.App().RegisterScene("Bench/CheckersBareBoard", checkers::BuildBareBoard);
    h.Load("Bench/CheckersBareBoard");
    checkers::Ctrl_GameDamas& game = *checkers::FindBareBoard(h.App().SceneRoot());
    game.registrarOpciones = false;
    game.ColocarPosicion(checkers::StartBoard(), checkers::kPlayer1);
    std::mt19937 random(42);
    games::MatchRecord record = games::NewMatchRecord({.game = "checkers", .firstPlayer = 1}, true);
    for (int i = 0; i < 120; ++i) {
        const auto legal = checkers::LegalTurnos(game);
        if (legal.empty()) break;
        const auto& t = Pick(legal, random);
        record.AddMove(checkers::TurnText(t));
        // Changes the game in place, so after the walk it stands at the last position.
        checkers::Play(game, t);
    }
    // The replay reuses that same game, left at the end of the walk or of the previous replay, so
    // it depends on ReplayMatch setting up the start position itself.
    for (auto _ : state) benchmark::DoNotOptimize(checkers::ReplayMatch(record, game));
}
BENCHMARK(BM_CheckersReplay)->Unit(benchmark::kMicrosecond);

}  // namespace
