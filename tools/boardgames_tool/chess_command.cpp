// boardgames-tool chess: perft counts by the playable board's rules, and whole vs-computer matches
// through the real scene on the manual clock.
#include <ostream>
#include <string>

#include "app/scenes.h"
#include "commands.h"
#include "games/chess/fen.h"
#include "games/chess/perft.h"
#include "games/chess/selfplay.h"
#include "platform/headless/harness.h"
#include "selfplay_runner.h"
#include "tool_input.h"

namespace tool {

namespace {

// Depth 4 from the start takes about 0.1 s and each ply multiplies it by about 30: depth 6 finishes
// in minutes, depth 7 would take most of an hour.
constexpr int kMaxPerftDepth = 6;
constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr const char* kUsage = "usage: boardgames-tool chess perft N [FEN] | chess uci\n";

// The FEN may come as one quoted word or as its fields in separate words.
int RunPerft(const Args& args, std::ostream& out, std::ostream& err) {
    const auto depth = ParsePerftDepth(args[1], kMaxPerftDepth, "chess perft", err);
    if (!depth) return 2;
    std::string fen;
    for (std::size_t i = 2; i < args.size(); ++i) fen += (i > 2 ? " " : "") + args[i];
    // No FEN at all means the start position; a FEN given empty is a mistake, not a request for it.
    if (args.size() > 2 && fen.find_first_not_of(' ') == std::string::npos) {
        err << "boardgames-tool: chess perft: the FEN is empty (leave it out for the start position)\n";
        return 1;
    }
    if (fen.empty()) fen = kStartFen;
    std::string error;
    const auto tablero = chess::ParseFen(fen, error);
    if (!tablero) {
        err << "boardgames-tool: chess perft: " << error << "\n";
        return 1;
    }
    out << chess::Perft(*tablero, *depth) << "\n";
    return 0;
}

constexpr SelfplayCommand kSelfplayCommand{
    .prefix = "boardgames-tool: selfplay chess: ",
    .usage =
        "usage: boardgames-tool selfplay chess --games N --seed S [--level B | --levels A,B] [--millis M] "
        "[--every-frame]\n",
    .scene = app::kSceneAjedrez,
    .juego = juegos::ajedrez,
    .singleLevel = true,
    .maxLevelP2 = 4,
    .otherLevelP1 = 4};
// What the controller logs when it replaces the engine's move by a random legal one.
constexpr const char* kLineaRespaldo = "random legal move is played";

int CountLines(const headless::CapturedLog& log, const char* fragment) {
    int count = 0;
    for (const std::string& line : log.Lines()) count += line.find(fragment) != std::string::npos;
    return count;
}

}  // namespace

int RunChessSelfplay(const Args& args, std::ostream& out, std::ostream& err) {
    long long plies = 0;
    long long promotions = 0;
    long long refused = 0;
    return RunSelfplayMatches<chess::SelfPlayAjedrez>(
        args, kSelfplayCommand, out, err,
        [&](int game, const chess::SelfPlayAjedrez::Result& result, headless::CapturedLog& log) {
            const int refusedHere = CountLines(log, kLineaRespaldo);
            plies += result.plies;
            promotions += result.promotions;
            refused += refusedHere;
            out << "match " << game << ": ";
            if (result.winner == 0) {
                out << "undecided";
            } else {
                out << "winner " << result.winner;
            }
            out << ", plies " << result.plies << ", promotions " << result.promotions
                << ", engine moves refused " << refusedHere << "\n";
        },
        [&](const SelfplayArgs& parsed, const SelfplayTally& tally) {
            out << "undecided " << tally.wins[0] << ", average plies " << PerMatch(plies, parsed)
                << ", promotions " << promotions << ", engine moves refused " << refused;
        });
}

int RunChess(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() >= 2 && args[0] == "perft") return RunPerft(args, out, err);
    if (!args.empty() && args[0] == "uci") return RunChessUci(args, out, err);
    err << kUsage;
    return 2;
}

}  // namespace tool
