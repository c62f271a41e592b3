// boardgames-tool selfplay morris: whole vs-computer matches through the real scene on the manual
// clock, player 1 placing with taps, moving with drags and removing with taps.
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <string>

#include "app/game_manager.h"
#include "app/scenes.h"
#include "commands.h"
#include "engine/app.h"
#include "games/morris/selfplay.h"
#include "platform/headless/harness.h"
#include "tool_input.h"

namespace tool {

namespace {

constexpr const char* kUsage = "usage: boardgames-tool selfplay morris --games N --seed S [--levels A,B]\n";
constexpr int kMinLevel = 1;
constexpr int kMaxLevelP1 = 5;
// The difficulty panel offers these levels.
constexpr int kMaxLevelP2 = 3;

struct Parsed {
    int games = 0;
    std::uint32_t seed = 0;
    bool hasGames = false;
    bool hasSeed = false;
    int levelP1 = 1;
    int levelP2 = 2;
};

bool ParseLevels(const std::string& text, Parsed& parsed) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return false;
    return ParseNumber(text.substr(0, comma), parsed.levelP1) &&
           ParseNumber(text.substr(comma + 1), parsed.levelP2) && parsed.levelP1 >= kMinLevel &&
           parsed.levelP1 <= kMaxLevelP1 && parsed.levelP2 >= kMinLevel && parsed.levelP2 <= kMaxLevelP2;
}

bool ParseArgs(const Args& args, Parsed& parsed, std::ostream& err) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& flag = args[i];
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

int RunSelfplayMorris(const Args& args, std::ostream& out, std::ostream& err) {
    Parsed parsed;
    if (!ParseArgs(args, parsed, err)) {
        err << kUsage;
        return 2;
    }
    headless::HarnessOptions options;
    options.randomSeed = parsed.seed;
    headless::Harness h(options);
    app::RegisterScenes(h.App());
    // The first load brings up the game manager; the second starts the first match with the game
    // and match type the menu would have chosen.
    h.Load(app::kSceneMolino);
    if (app::GameManager* gm = app::GameManager::Instance()) {
        gm->juegoAct = juegos::molino;
        gm->tipoAct = tipoPartida::vsCpu;
    }
    h.Load(app::kSceneMolino);

    morris::SelfPlay::Options playOptions;
    playOptions.nivelP1 = parsed.levelP1;
    playOptions.nivelP2 = parsed.levelP2;
    morris::SelfPlay selfplay(h.App(),
                              {[&h] { h.FastForwardFrame(); }, [&h](engine::Node& node) { return h.Tap(node); },
                               [&h](engine::Vec2 from, engine::Vec2 to) { h.Drag(from, to); }},
                              playOptions);

    int wins[3] = {0, 0, 0};
    long long turns = 0;
    long long removals = 0;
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
        turns += result->turns;
        removals += result->removals;
        seconds += result->seconds;
        out << "match " << game << ": "
            << (result->undecided ? "undecided" : "winner " + std::to_string(result->winner)) << ", pieces "
            << result->piecesP1 << "-" << result->piecesP2 << ", turns " << result->turns << ", removals "
            << result->removals << "\n";
        // The diagnostic log would otherwise grow with every match.
        h.Log().Clear();
    }
    out << "total: " << parsed.games << " matches at levels " << parsed.levelP1 << "," << parsed.levelP2
        << ": player 1 won " << wins[1] << ", player 2 won " << wins[2] << ", undecided " << wins[0]
        << ", average turns " << std::fixed << std::setprecision(1)
        << static_cast<double>(turns) / parsed.games << ", removals " << removals << ", average length "
        << seconds / parsed.games << " s\n";
    return 0;
}

}  // namespace tool
