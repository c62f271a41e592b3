// boardgames-tool reversi: perft counts and the computer player's move values.
#include <ostream>
#include <string>

#include "commands.h"
#include "games/reversi/board_rules.h"
#include "games/reversi/estado_reversi.h"
#include "games/reversi/ia_reversi.h"
#include "games/reversi/perft.h"
#include "games/reversi/position_text.h"
#include "tool_input.h"

namespace tool {

namespace {

// Each ply multiplies the count, and the time, by about eight: depth 12 counts 1.9 billion
// sequences in under two minutes here, depth 13 would take about a quarter of an hour.
constexpr int kMaxPerftDepth = 12;
constexpr const char* kUsage = "usage: boardgames-tool reversi perft N | reversi values FILE\n";

// Player 1 moves first in the counted tree; the starting position is symmetric, so the counts are
// the same for either starter.
int RunPerft(const Args& args, std::ostream& out, std::ostream& err) {
    const auto depth = ParsePerftDepth(
        args[1], kMaxPerftDepth, "reversi perft", err,
        " (each ply takes about eight times as long; " + std::to_string(kMaxPerftDepth) + " takes minutes)");
    if (!depth) return 2;
    const reversi::EstadoReversi start(reversi::StartGrid());
    out << reversi::Perft(start, reversi::kPlayer1, *depth) << "\n";
    return 0;
}

// Prints, for every legal cell of player 2 in the computer player's visiting order, the value the
// computer player gives it.
int RunValues(const Args& args, std::ostream& out, std::ostream& err) {
    const auto grid = ReadPositionFile(args[1], "reversi values", err, reversi::ParsePosition,
                                       &reversi::ParsedPosition::grid);
    if (!grid) return 1;
    const reversi::EstadoReversi estado(*grid);
    const reversi::MoveMask moves = reversi::LegalMoves(estado.matriz, reversi::kPlayer2);
    for (const auto& [cell, valor] : reversi::IA_Reversi::ValorarPosibles(estado, moves, reversi::kPlayer2)) {
        out << cell.x << " " << cell.y << " " << valor << "\n";
    }
    return 0;
}

}  // namespace

int RunReversi(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 2 && args[0] == "perft") return RunPerft(args, out, err);
    if (args.size() == 2 && args[0] == "values") return RunValues(args, out, err);
    err << kUsage;
    return 2;
}

}  // namespace tool
