// boardgames-tool chess: perft counts by the playable board's rules.
#include <ostream>
#include <string>

#include "commands.h"
#include "games/chess/fen.h"
#include "games/chess/perft.h"
#include "tool_input.h"

namespace tool {

namespace {

constexpr int kMaxPerftDepth = 8;
constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr const char* kUsage = "usage: boardgames-tool chess perft N [FEN]\n";

// The FEN may come as one quoted word or as its fields in separate words.
int RunPerft(const Args& args, std::ostream& out, std::ostream& err) {
    int depth = -1;
    if (!ParseNumber(args[1], depth) || depth < 0 || depth > kMaxPerftDepth) {
        err << "boardgames-tool: chess perft: N must be a whole number from 0 to " << kMaxPerftDepth << "\n";
        return 2;
    }
    std::string fen;
    for (std::size_t i = 2; i < args.size(); ++i) fen += (i > 2 ? " " : "") + args[i];
    if (fen.empty()) fen = kStartFen;
    std::string error;
    const auto tablero = chess::ParseFen(fen, error);
    if (!tablero) {
        err << "boardgames-tool: chess perft: " << error << "\n";
        return 1;
    }
    out << chess::Perft(*tablero, depth) << "\n";
    return 0;
}

}  // namespace

int RunChess(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() >= 2 && args[0] == "perft") return RunPerft(args, out, err);
    err << kUsage;
    return 2;
}

}  // namespace tool
