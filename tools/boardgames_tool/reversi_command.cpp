// boardgames-tool reversi: perft counts and the computer player's move values.
#include <bit>
#include <charconv>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "commands.h"
#include "games/reversi/board_rules.h"
#include "games/reversi/estado_reversi.h"
#include "games/reversi/perft.h"
#include "games/reversi/position_text.h"

namespace tool {

namespace {

constexpr int kMaxPerftDepth = 20;
constexpr const char* kUsage = "usage: boardgames-tool reversi perft N | reversi values FILE\n";

// Player 1 moves first in the counted tree; the starting position is symmetric, so the counts are
// the same for either starter.
int RunPerft(const Args& args, std::ostream& out, std::ostream& err) {
    int depth = -1;
    const std::string& text = args[1];
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), depth);
    if (ec != std::errc{} || end != text.data() + text.size() || depth < 0 || depth > kMaxPerftDepth) {
        err << "boardgames-tool: reversi perft: N must be a whole number from 0 to " << kMaxPerftDepth
            << "\n";
        return 2;
    }
    const reversi::EstadoReversi start(reversi::StartGrid());
    out << reversi::Perft(start, reversi::kPlayer1, depth) << "\n";
    return 0;
}

// Prints, for every legal cell of player 2 in the computer player's visiting order, the value the
// computer player gives it.
int RunValues(const Args& args, std::ostream& out, std::ostream& err) {
    std::ifstream file(args[1], std::ios::binary);
    if (!file) {
        err << "boardgames-tool: reversi values: cannot read " << args[1] << "\n";
        return 1;
    }
    std::ostringstream text;
    text << file.rdbuf();
    const reversi::ParsedPosition parsed = reversi::ParsePosition(text.str());
    if (!parsed.grid) {
        err << "boardgames-tool: reversi values: " << args[1] << ": " << parsed.error << "\n";
        return 1;
    }
    const reversi::EstadoReversi estado(*parsed.grid);
    reversi::MoveMask moves = reversi::LegalMoves(estado.matriz, reversi::kPlayer2);
    while (moves != 0) {
        const reversi::Cell cell = reversi::CellOfBit(std::countr_zero(moves));
        moves &= moves - 1;
        out << cell.x << " " << cell.y << " "
            << estado.ObtEstadoMov(cell.x, cell.y, reversi::kPlayer2).ValorarH(reversi::kPlayer2) << "\n";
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
