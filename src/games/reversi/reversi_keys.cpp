#include "games/reversi/reversi_keys.h"

#include "games/common/match_header.h"
#include "games/common/match_record.h"
#include "games/common/match_result.h"
#include "games/reversi/ctrl_game_reversi.h"
#include "games/reversi/ia_reversi.h"

namespace reversi {

namespace {

using Watch = games::MoveWatch<ReversiTurnState>;

std::vector<Watch::Next> NextStates(const ReversiTurnState& s) {
    std::vector<Watch::Next> out;
    for (const Movimiento& mov : LegalMovimientos(s.grid, s.turn))
        out.push_back({[mov] { return MoveText(mov); }, {Play(s.grid, mov, s.turn), Opponent(s.turn)}});
    return out;
}

std::string KeyOf(const ReversiTurnState& s) {
    return reversi::PositionText(s.grid, s.turn);
}

}  // namespace

ReversiKeys::ReversiKeys(Ctrl_GameReversi& game, const IA_Reversi& ia, engine::Node& cells, bool twoPlayers)
    : game_(game), ia_(ia), cells_(cells), twoPlayers_(twoPlayers), watch_(NextStates, KeyOf) {}

engine::Node* ReversiKeys::Cell(reversi::Cell cell) const {
    return cells_.Find("Ficha" + std::to_string(cell.y * kBoardSize + cell.x));
}

std::vector<games::BoardPoint> ReversiKeys::Points() {
    std::vector<games::BoardPoint> points;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) points.push_back({x, y, Cell({x, y})});
    }
    return points;
}

bool ReversiKeys::ReadyForGesture() {
    return game_.Iniciada() && !game_.terminado && game_.TurnoHumano() && !game_.EnPausa() &&
           !game_.CpuPensando();
}

void ReversiKeys::Observe() {
    if (!game_.Iniciada()) return;
    if (!watch_.Started()) {
        // The first observed turn of a started match is the draw's first player at the start grid.
        firstPlayer_ = game_.turnoJugador;
        watch_.Start({game_.ObtTablero(), game_.turnoJugador});
        return;
    }
    const Grid grid = game_.ObtTablero();
    if (grid == seenGrid_ && game_.turnoJugador == seenTurn_) return;
    seenGrid_ = grid;
    seenTurn_ = game_.turnoJugador;
    watch_.See(reversi::PositionText(grid, game_.turnoJugador));
}

games::TypedMove ReversiKeys::Read(std::string_view text) {
    const ReadMovimiento read = ReadMoveText(text, game_.ObtTablero(), game_.turnoJugador);
    if (!read.mov) return {{}, "move_illegal"};
    // A pass is the match's to make: the notice says so while it happens.
    if (read.mov->pase) return {{}, "move_illegal"};
    engine::Node* cell = Cell(read.mov->cell);
    return {{{[cell] { return cell; }, {}}}, {}};
}

std::string ReversiKeys::PositionText() {
    const auto& current = watch_.Current();
    if (current) return reversi::PositionText(current->grid, current->turn);
    return reversi::PositionText(game_.ObtTablero(), game_.turnoJugador);
}

std::string ReversiKeys::MatchText() {
    games::MatchHeader header;
    header.game = std::string(games::kGameReversi);
    header.mode = twoPlayers_ ? games::MatchMode::two : games::MatchMode::cpu;
    header.level = twoPlayers_ ? 0 : ia_.nivelIA;
    header.firstPlayer = firstPlayer_;
    games::MatchRecord record = games::NewMatchRecord(header, true);
    for (const std::string& move : watch_.Moves()) record.AddMove(move);
    const auto& current = watch_.Current();
    if (current && MatchOver(current->grid)) {
        const int p1 = CountDiscs(current->grid, kPlayer1);
        const int p2 = CountDiscs(current->grid, kPlayer2);
        games::SetResult(record, games::ResultOf(p1 > p2 ? kPlayer1 : p2 > p1 ? kPlayer2 : 0));
    }
    return games::FormatMatchRecord(record);
}

}  // namespace reversi
