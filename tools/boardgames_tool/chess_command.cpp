// boardgames-tool chess: perft counts by the playable board's rules, and whole vs-computer matches
// through the real scene on the manual clock.
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <string>

#include "app/game_manager.h"
#include "app/scenes.h"
#include "commands.h"
#include "engine/app.h"
#include "games/chess/fen.h"
#include "games/chess/perft.h"
#include "games/chess/selfplay_ajedrez.h"
#include "platform/headless/harness.h"
#include "tool_input.h"

namespace tool {

namespace {

// Depth 4 from the start takes about 0.1 s and each ply multiplies it by about 30: depth 6 finishes
// in minutes, depth 7 would take most of an hour.
constexpr int kMaxPerftDepth = 6;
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

constexpr const char* kSelfplayUsage =
    "usage: boardgames-tool selfplay chess --games N --seed S [--level B]\n";
constexpr int kMinLevel = 1;
// The difficulty panel offers these levels.
constexpr int kMaxLevel = 3;
// What the controller logs when it replaces the engine's move by a random legal one.
constexpr const char* kLineaRespaldo = "random legal move is played";

struct SelfplayArgs {
    int games = 0;
    std::uint32_t seed = 0;
    bool hasGames = false;
    bool hasSeed = false;
    int level = 2;
};

bool ParseSelfplayArgs(const Args& args, SelfplayArgs& parsed, std::ostream& err) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (i + 1 >= args.size()) {
            err << "boardgames-tool: selfplay chess: " << flag << " needs a value\n";
            return false;
        }
        const std::string& value = args[++i];
        if (flag == "--games") {
            parsed.hasGames = ParseNumber(value, parsed.games) && parsed.games > 0;
            if (!parsed.hasGames) {
                err << "boardgames-tool: selfplay chess: --games must be a positive whole number\n";
                return false;
            }
        } else if (flag == "--seed") {
            parsed.hasSeed = ParseNumber(value, parsed.seed);
            if (!parsed.hasSeed) {
                err << "boardgames-tool: selfplay chess: --seed must be a whole number from 0 to "
                       "4294967295\n";
                return false;
            }
        } else if (flag == "--level") {
            if (!ParseNumber(value, parsed.level) || parsed.level < kMinLevel || parsed.level > kMaxLevel) {
                err << "boardgames-tool: selfplay chess: --level must be from " << kMinLevel << " to "
                    << kMaxLevel << "\n";
                return false;
            }
        } else {
            err << "boardgames-tool: selfplay chess: unknown option " << flag << "\n";
            return false;
        }
    }
    if (!parsed.hasGames || !parsed.hasSeed) {
        err << "boardgames-tool: selfplay chess: --games and --seed are required\n";
        return false;
    }
    return true;
}

int CountLines(const headless::CapturedLog& log, const char* fragment) {
    int count = 0;
    for (const std::string& line : log.Lines()) count += line.find(fragment) != std::string::npos;
    return count;
}

}  // namespace

int RunChessSelfplay(const Args& args, std::ostream& out, std::ostream& err) {
    SelfplayArgs parsed;
    if (!ParseSelfplayArgs(args, parsed, err)) {
        err << kSelfplayUsage;
        return 2;
    }
    headless::HarnessOptions options;
    options.randomSeed = parsed.seed;
    headless::Harness h(options);
    app::RegisterScenes(h.App());
    // The first load brings up the game manager; the match type and game are then the ones the
    // menu would have chosen, and the second load starts the first match with them.
    h.Load(app::kSceneAjedrez);
    if (app::GameManager* gm = app::GameManager::Instance()) {
        gm->juegoAct = juegos::ajedrez;
        gm->tipoAct = tipoPartida::vsCpu;
    }
    h.Load(app::kSceneAjedrez);

    chess::SelfPlayAjedrez::Options playOptions;
    playOptions.nivelP2 = parsed.level;
    chess::SelfPlayAjedrez selfplay(
        h.App(), {[&h] { h.FastForwardFrame(); }, [&h](engine::Node& node) { return h.Tap(node); }}, playOptions);

    int wins[3] = {0, 0, 0};
    long long plies = 0;
    long long promotions = 0;
    long long refused = 0;
    double seconds = 0.0;
    for (int game = 1; game <= parsed.games; ++game) {
        if (game > 1 && !selfplay.Restart()) {
            err << "boardgames-tool: selfplay chess: match " << game << ": " << selfplay.Error() << "\n";
            return 1;
        }
        h.Log().Clear();
        const auto result = selfplay.PlayMatch();
        if (!result) {
            err << "boardgames-tool: selfplay chess: match " << game << ": " << selfplay.Error() << "\n";
            return 1;
        }
        const int refusedHere = CountLines(h.Log(), kLineaRespaldo);
        ++wins[result->winner];
        plies += result->plies;
        promotions += result->promotions;
        refused += refusedHere;
        seconds += result->seconds;
        out << "match " << game << ": ";
        if (result->winner == 0) {
            out << "undecided";
        } else {
            out << "winner " << result->winner;
        }
        out << ", plies " << result->plies << ", promotions " << result->promotions
            << ", engine moves refused " << refusedHere << "\n";
    }
    out << "total: " << parsed.games << " matches at levels 1," << parsed.level << ": player 1 won "
        << wins[1] << ", player 2 won " << wins[2] << ", undecided " << wins[0] << ", average plies "
        << std::fixed << std::setprecision(1) << static_cast<double>(plies) / parsed.games << ", promotions "
        << promotions << ", engine moves refused " << refused << ", average length " << seconds / parsed.games
        << " s\n";
    return 0;
}

int RunChess(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() >= 2 && args[0] == "perft") return RunPerft(args, out, err);
    err << kUsage;
    return 2;
}

}  // namespace tool
