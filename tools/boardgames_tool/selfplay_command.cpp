// boardgames-tool selfplay: whole vs-computer matches through the real scene on the manual clock.
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <string>

#include "app/game_manager.h"
#include "app/scenes.h"
#include "commands.h"
#include "engine/app.h"
#include "games/reversi/selfplay.h"
#include "platform/headless/harness.h"
#include "tool_input.h"

namespace tool {

namespace {

constexpr const char* kUsage =
    "usage: boardgames-tool selfplay reversi --games N --seed S [--levels A,B] [--every-frame]\n";
constexpr int kMinLevel = 1;
constexpr int kMaxLevelP1 = 5;
// The difficulty panel offers these levels.
constexpr int kMaxLevelP2 = 3;

struct SelfplayArgs {
    int games = 0;
    std::uint32_t seed = 0;
    bool hasGames = false;
    bool hasSeed = false;
    int levelP1 = 1;
    int levelP2 = 2;
    // Runs every 1/60 s frame instead of moving the clock over idle ones; the moves are the same.
    bool everyFrame = false;
};

bool ParseLevels(const std::string& text, SelfplayArgs& parsed) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return false;
    return ParseNumber(text.substr(0, comma), parsed.levelP1) &&
           ParseNumber(text.substr(comma + 1), parsed.levelP2) && parsed.levelP1 >= kMinLevel &&
           parsed.levelP1 <= kMaxLevelP1 && parsed.levelP2 >= kMinLevel && parsed.levelP2 <= kMaxLevelP2;
}

bool ParseArgs(const Args& args, SelfplayArgs& parsed, std::ostream& err) {
    if (args.empty() || args[0] != "reversi") {
        err << "boardgames-tool: selfplay: only reversi can play itself\n";
        return false;
    }
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--every-frame") {
            parsed.everyFrame = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            err << "boardgames-tool: selfplay: " << flag << " needs a value\n";
            return false;
        }
        const std::string& value = args[++i];
        if (flag == "--games") {
            parsed.hasGames = ParseNumber(value, parsed.games) && parsed.games > 0;
            if (!parsed.hasGames) {
                err << "boardgames-tool: selfplay: --games must be a positive whole number\n";
                return false;
            }
        } else if (flag == "--seed") {
            parsed.hasSeed = ParseNumber(value, parsed.seed);
            if (!parsed.hasSeed) {
                err << "boardgames-tool: selfplay: --seed must be a whole number from 0 to 4294967295\n";
                return false;
            }
        } else if (flag == "--levels") {
            if (!ParseLevels(value, parsed)) {
                err << "boardgames-tool: selfplay: --levels must be A,B with A from 1 to " << kMaxLevelP1
                    << " and B from 1 to " << kMaxLevelP2 << "\n";
                return false;
            }
        } else {
            err << "boardgames-tool: selfplay: unknown option " << flag << "\n";
            return false;
        }
    }
    if (!parsed.hasGames || !parsed.hasSeed) {
        err << "boardgames-tool: selfplay: --games and --seed are required\n";
        return false;
    }
    return true;
}

}  // namespace

int RunSelfplay(const Args& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && args[0] == "chess") return RunChessSelfplay(args, out, err);
    if (!args.empty() && args[0] == "checkers") return RunSelfplayCheckers(args, out, err);
    if (!args.empty() && args[0] == "morris") return RunSelfplayMorris(args, out, err);
    SelfplayArgs parsed;
    if (!ParseArgs(args, parsed, err)) {
        err << kUsage;
        return 2;
    }

    headless::HarnessOptions options;
    options.randomSeed = parsed.seed;
    headless::Harness h(options);
    app::RegisterScenes(h.App());
    // The first load brings up the game manager; the match type and game are then the ones the
    // menu would have chosen, and the second load starts the first match with them.
    h.Load(app::kSceneReversi);
    if (app::GameManager* gm = app::GameManager::Instance()) {
        gm->juegoAct = juegos::reversi;
        gm->tipoAct = tipoPartida::vsCpu;
    }
    h.Load(app::kSceneReversi);

    reversi::SelfPlay::Options playOptions;
    playOptions.nivelP1 = parsed.levelP1;
    playOptions.nivelP2 = parsed.levelP2;
    const bool everyFrame = parsed.everyFrame;
    reversi::SelfPlay selfplay(h.App(),
                               {[&h, everyFrame] { everyFrame ? h.Frame() : h.FastForwardFrame(); },
                                [&h](engine::Node& node) { return h.Tap(node); }},
                               playOptions);

    int wins[3] = {0, 0, 0};
    long long moves = 0;
    long long passes = 0;
    double seconds = 0.0;
    for (int game = 1; game <= parsed.games; ++game) {
        if (game > 1 && !selfplay.Restart()) {
            err << "boardgames-tool: selfplay: match " << game << ": " << selfplay.Error() << "\n";
            return 1;
        }
        const auto result = selfplay.PlayMatch();
        if (!result) {
            err << "boardgames-tool: selfplay: match " << game << ": " << selfplay.Error() << "\n";
            return 1;
        }
        ++wins[result->winner];
        moves += result->moves;
        passes += result->passes;
        seconds += result->seconds;
        out << "match " << game << ": winner " << result->winner << ", discs " << result->discsP1 << "-"
            << result->discsP2 << ", moves " << result->moves << ", passes " << result->passes << "\n";
    }
    out << "total: " << parsed.games << " matches at levels " << parsed.levelP1 << "," << parsed.levelP2
        << ": player 1 won " << wins[1] << ", player 2 won " << wins[2] << ", draws " << wins[0]
        << ", undecided 0"  // a reversi match always ends; one that does not is reported above
        << ", average moves " << std::fixed << std::setprecision(1)
        << static_cast<double>(moves) / parsed.games << ", passes " << passes << ", average length "
        << seconds / parsed.games << " s\n";
    return 0;
}

}  // namespace tool
