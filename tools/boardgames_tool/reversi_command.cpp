// boardgames-tool reversi: perft counts, the computer player's move values and the expert's move.
#include <atomic>
#include <cmath>
#include <ostream>
#include <string>

#include "commands.h"
#include "games/reversi/board_rules.h"
#include "games/reversi/estado_reversi.h"
#include "games/reversi/expert/search.h"
#include "games/reversi/ia_reversi.h"
#include "games/reversi/notation.h"
#include "games/reversi/perft.h"
#include "games/reversi/position_text.h"
#include "tool_input.h"

namespace tool {

namespace {

// Each ply multiplies the count, and the time, by about eight: depth 12 counts 1.9 billion
// sequences in under two minutes here, depth 13 would take about a quarter of an hour.
constexpr int kMaxPerftDepth = 12;
constexpr const char* kUsage =
    "usage: boardgames-tool reversi perft N | reversi values FILE | reversi think FILE [--millis M | --depth "
    "D]\n";
constexpr int kMaxThinkDepth = 64;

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

// The expert's move for the player whose turn the file names, in the game's notation first, then
// its score (hundredths of a disc for that player; with "exact", the final margin with best play
// from both sides), the depth reached, the nodes searched and the time taken. A finished position
// prints "no move" and exits with status 3.
int RunThink(const Args& args, std::ostream& out, std::ostream& err) {
    const auto limits = ParseThinkLimits(args, "reversi think", kMaxThinkDepth,
                                         &reversi::expert::SearchLimits::maxDepth, err);
    if (!limits) {
        err << kUsage;
        return 2;
    }
    const auto text = ReadFile(args[1]);
    if (!text) {
        err << "boardgames-tool: reversi think: cannot read " << args[1] << "\n";
        return 1;
    }
    const reversi::ReadPosition position = reversi::ReadPositionText(*text);
    if (!position.grid) {
        err << "boardgames-tool: reversi think: " << args[1] << ": " << position.error << "\n";
        return 1;
    }
    reversi::expert::Searcher searcher;
    const std::atomic<bool> stop{false};
    const reversi::expert::SearchResult r =
        reversi::expert::SearchGrid(searcher, *position.grid, position.turn, *limits, stop);
    if (r.move == reversi::expert::kNoMove) {
        out << "no move\n";
        return 3;
    }
    reversi::Movimiento mov;
    mov.pase = r.move == reversi::expert::kPass;
    if (!mov.pase) mov.cell = reversi::CellOfBit(r.move);
    out << reversi::MoveText(mov) << " score " << r.score
        << (r.exact    ? " exact"
            : r.proven ? " proven"
                       : "")
        << " depth " << r.depth << " nodes " << r.nodes << " time " << std::lround(r.millis) << " ms\n";
    return 0;
}

}  // namespace

int RunReversi(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 2 && args[0] == "perft") return RunPerft(args, out, err);
    if (args.size() == 2 && args[0] == "values") return RunValues(args, out, err);
    if (args.size() >= 2 && args[0] == "think") return RunThink(args, out, err);
    err << kUsage;
    return 2;
}

}  // namespace tool
