/*
 * Turns the words of a selfplay command into checked settings and prepares a headless app in which
 * matches against the computer can be played. Options are read strictly from left to right, and
 * the first bad one ends parsing with its reason and then the usage. The harness is seeded when it
 * is constructed, then loads the scene twice so that the second load sees the chosen game and
 * match type. Its driver functions let a match advance time, tap and drag through that one
 * harness. The two print functions enclose the counts a game writes itself, and the number format
 * set by the first is still in force for the second.
 */
#include "selfplay_runner.h"

#include <iomanip>
#include <set>
#include <string>

#include "app/game_manager.h"
#include "engine/app.h"
#include "scene_registry.h"
#include "tool_input.h"

namespace tool {

namespace {

constexpr int kMinLevel = 1;

// Splits at the first comma, so "2,3" gives player 1 level 2 and player 2 level 3. Each number is
// parsed before its range is tested, since the tests read the values just stored. A refused pair
// may leave parsed partly changed, which does no harm because the callers then give up the whole
// command.
bool ParseLevelPair(const std::string& text, const SelfplayCommand& command, SelfplayArgs& parsed) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return false;
    return ParseNumber(text.substr(0, comma), parsed.levelP1) &&
           ParseNumber(text.substr(comma + 1), parsed.levelP2) && parsed.levelP1 >= kMinLevel &&
           parsed.levelP1 <= command.maxLevelP1 && parsed.levelP2 >= kMinLevel &&
           parsed.levelP2 <= command.maxLevelP2;
}

// Checks one option with its value into `parsed`; false with the reason written to err.
bool ParseOption(const std::string& flag, const std::string& value, const SelfplayCommand& command,
                 SelfplayArgs& parsed, bool& hasGames, bool& hasSeed, std::ostream& err) {
    if (flag == "--games") {
        // Refusing 0 and negative counts also protects the averages, which divide by the number of
        // games.
        hasGames = ParseNumber(value, parsed.games) && parsed.games > 0;
        if (!hasGames) err << command.prefix << "--games must be a positive whole number\n";
        return hasGames;
    }
    if (flag == "--seed") {
        hasSeed = ParseNumber(value, parsed.seed);
        if (!hasSeed) err << command.prefix << "--seed must be a whole number from 0 to 4294967295\n";
        return hasSeed;
    }
    // Sets the computer's level alone; player 1 stays at the default of 1.
    if (command.singleLevel && flag == "--level") {
        if (ParseNumber(value, parsed.levelP2) && parsed.levelP2 >= kMinLevel &&
            parsed.levelP2 <= command.maxLevelP2)
            return true;
        err << command.prefix << "--level must be from " << kMinLevel << " to " << command.maxLevelP2 << "\n";
        return false;
    }
    if (command.singleLevel && command.otherLevelP1 && flag == "--levels") {
        // The copy raises player 1's limit so that ParseLevelPair lets otherLevelP1 through, and
        // the test after it removes the levels in between. If otherLevelP1 were 4, "1,2" and "4,2"
        // would be taken and "3,2" refused.
        SelfplayCommand pair = command;
        pair.maxLevelP1 = command.otherLevelP1;
        if (ParseLevelPair(value, pair, parsed) &&
            (parsed.levelP1 == kMinLevel || parsed.levelP1 == command.otherLevelP1))
            return true;
        err << command.prefix << "--levels must be A,B with A " << kMinLevel << " (random moves) or "
            << command.otherLevelP1 << " and B from 1 to " << command.maxLevelP2 << "\n";
        return false;
    }
    if (flag == "--millis") {
        if (ParseNumber(value, parsed.millis) && parsed.millis > 0) return true;
        err << command.prefix << "--millis must be a positive whole number of milliseconds\n";
        return false;
    }
    // A single-level game without otherLevelP1 matches neither --levels branch and ends at the
    // unknown option error.
    if (!command.singleLevel && flag == "--levels") {
        if (ParseLevelPair(value, command, parsed)) return true;
        err << command.prefix << "--levels must be A,B with A from 1 to " << command.maxLevelP1
            << " and B from 1 to " << command.maxLevelP2 << "\n";
        return false;
    }
    err << command.prefix << "unknown option " << flag << "\n";
    return false;
}

bool ParseOptions(const Args& args, const SelfplayCommand& command, SelfplayArgs& parsed, std::ostream& err) {
    bool hasGames = false;
    bool hasSeed = false;
    std::set<std::string> given;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // insert reports false for a flag already in the set, so a repeated option is an error and
        // never silently replaces the earlier value.
        if (!given.insert(flag).second) {
            err << command.prefix << flag << " is given more than once\n";
            return false;
        }
        // The one option without a value, so it must be handled before the check that a value
        // follows.
        if (flag == "--every-frame") {
            parsed.everyFrame = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            err << command.prefix << flag << " needs a value\n";
            return false;
        }
        // Stepping i here consumes the value, so the loop's own increment lands on the next flag:
        // in "--games 10 --seed 7" the flags are read at indexes 1 and 3.
        if (!ParseOption(flag, args[++i], command, parsed, hasGames, hasSeed, err)) return false;
    }
    if (!hasGames || !hasSeed) {
        err << command.prefix << "--games and --seed are required\n";
        return false;
    }
    return true;
}

}  // namespace

std::optional<SelfplayArgs> ParseSelfplayArgs(const Args& args, const SelfplayCommand& command,
                                              std::ostream& err) {
    SelfplayArgs parsed;
    if (!ParseOptions(args, command, parsed, err)) {
        err << command.usage;
        return std::nullopt;
    }
    return parsed;
}

// Static because it runs in the constructor's initializer list, where the seed must be ready
// before harness_ is built.
headless::HarnessOptions SelfplayHarness::Seeded(std::uint32_t seed) {
    headless::HarnessOptions options;
    options.randomSeed = seed;
    return options;
}

SelfplayHarness::SelfplayHarness(const SelfplayArgs& args, const char* scene, juegos juego)
    : harness_(Seeded(args.seed)), everyFrame_(args.everyFrame) {
    app::RegisterScenes(harness_.App());
    // The first load brings up the game manager; the match type and game are then the ones the
    // menu would have chosen, and the second load starts the first match with them.
    harness_.Load(scene);
    if (app::GameManager* gm = app::GameManager::Instance()) {
        gm->juegoAct = juego;
        gm->tipoAct = tipoPartida::vsCpu;
    }
    harness_.Load(scene);
}

// This function and the two after it capture this, so they must not be called once the
// SelfplayHarness is gone. RunSelfplayMatches declares the harness before the player that holds
// them, so the harness is destroyed last.
std::function<void()> SelfplayHarness::FrameDriver() {
    return [this] { everyFrame_ ? harness_.Frame() : harness_.FastForwardFrame(); };
}

std::function<bool(engine::Node&)> SelfplayHarness::TapDriver() {
    return [this](engine::Node& node) { return harness_.Tap(node); };
}

std::function<void(engine::Vec2, engine::Vec2)> SelfplayHarness::DragDriver() {
    return [this](engine::Vec2 from, engine::Vec2 to) { harness_.Drag(from, to); };
}

void PrintTotalStart(std::ostream& out, const SelfplayArgs& args, const SelfplayTally& tally) {
    out << "total: " << args.games << " matches at levels " << args.levelP1 << "," << args.levelP2
        << ": player 1 won " << tally.wins[1] << ", player 2 won " << tally.wins[2] << ", " << std::fixed
        << std::setprecision(1);
}

// Relies on the fixed one-decimal format PrintTotalStart left on the stream: 130 seconds over 4
// matches prints as 32.5.
void PrintTotalEnd(std::ostream& out, const SelfplayArgs& args, const SelfplayTally& tally) {
    out << ", average length " << tally.seconds / args.games << " s\n";
}

}  // namespace tool
