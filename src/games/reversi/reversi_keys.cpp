/*
 * Connects keyboard and typed input to the reversi match: board points lead to cell nodes, and
 * typed moves are checked against the current grid and turn before they become a gesture on a
 * node.
 */
#include "games/reversi/reversi_keys.h"

#include "games/reversi/ctrl_game_reversi.h"

namespace reversi {

ReversiKeys::ReversiKeys(Ctrl_GameReversi& game, engine::Node& cells) : game_(game), cells_(cells) {}

engine::Node* ReversiKeys::Cell(reversi::Cell cell) const {
    // Nodes are numbered row by row: x = 5, y = 4 gives 4 * 8 + 5, so "Ficha37".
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

games::TypedMove ReversiKeys::Read(std::string_view text) {
    const ReadMovimiento read = ReadMoveText(text, game_.ObtTablero(), game_.turnoJugador);
    // Unreadable text and illegal moves share one notice; the detailed error from ReadMoveText is
    // not passed on.
    if (!read.mov) return {{}, "move_illegal"};
    // A pass is the match's to make: the notice says so while it happens.
    if (read.mov->pase) return {{}, "move_illegal"};
    engine::Node* cell = Cell(read.mov->cell);
    // The gesture has a single step, which yields the node found now.
    return {{{[cell] { return cell; }, {}}}, {}};
}

std::string ReversiKeys::PositionText() {
    return game_.TextoPosicion();
}

std::string ReversiKeys::MatchText() {
    return game_.TextoPartida();
}

}  // namespace reversi
