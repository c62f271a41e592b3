#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>

#include "app/game_types.h"
#include "commands.h"
#include "engine/geometry.h"
#include "platform/headless/harness.h"

// What the selfplay commands of the four games share: their options, the harness that starts a
// match against the computer as the menu would, the match loop and the start and end of the
// total line. Each game adds its SelfPlay class, its match line and its own totals.
namespace tool {

// How one game's selfplay command names itself, which scene it plays and which levels it takes.
struct SelfplayCommand {
    std::string_view prefix;  // the start of every error line, "boardgames-tool: selfplay: "
    std::string_view usage;   // written after an option error
    const char* scene = nullptr;
    juegos juego = juegos::reversi;
    // Either --levels A,B for both players, or --level B for the computer alone, player 1 being
    // fixed at level 1.
    bool singleLevel = false;
    int maxLevelP1 = 5;
    // The difficulty panel offers these levels.
    int maxLevelP2 = 3;
    // With singleLevel, --levels A,B is taken too, A being 1 or this level (0: not taken).
    int otherLevelP1 = 0;
};

struct SelfplayArgs {
    int games = 0;
    std::uint32_t seed = 0;
    int levelP1 = 1;
    int levelP2 = 2;
    // Runs every 1/60 s frame instead of moving the clock over idle ones; the moves are the same.
    bool everyFrame = false;
    // The expert level's time budget per move, for games that have one.
    int millis = 1000;
};

// Reads the words after "selfplay GAME" (args[0] is the game). Nothing, with the reason and the
// usage written to err, when an option is unknown, lacks its value or has a bad one.
std::optional<SelfplayArgs> ParseSelfplayArgs(const Args& args, const SelfplayCommand& command,
                                              std::ostream& err);

// A headless app seeded from the options, with the app's scenes, where the game manager holds the
// game and a match against the computer as the menu would have chosen them, and the first match
// has started.
class SelfplayHarness {
  public:
    SelfplayHarness(const SelfplayArgs& args, const char* scene, juegos juego);

    headless::Harness& Harness() { return harness_; }
    engine::App& App() { return harness_.App(); }

    // What a SelfPlay class calls to let time pass, tap and drag.
    std::function<void()> FrameDriver();
    std::function<bool(engine::Node&)> TapDriver();
    std::function<void(engine::Vec2, engine::Vec2)> DragDriver();

  private:
    static headless::HarnessOptions Seeded(std::uint32_t seed);

    headless::Harness harness_;
    bool everyFrame_;
};

// Who won how often (index 0: nobody) and how long the matches took together.
struct SelfplayTally {
    int wins[3] = {0, 0, 0};
    double seconds = 0.0;
};

// "total: N matches at levels A,B: player 1 won X, player 2 won Y, " and numbers with one
// decimal from here on; the game writes its own counts next.
void PrintTotalStart(std::ostream& out, const SelfplayArgs& args, const SelfplayTally& tally);
// ", average length S s" and the line's end.
void PrintTotalEnd(std::ostream& out, const SelfplayArgs& args, const SelfplayTally& tally);

// A count per match, with one decimal.
inline double PerMatch(long long count, const SelfplayArgs& args) {
    return static_cast<double>(count) / args.games;
}

// Runs "selfplay GAME ...": reads the options, starts the game's scene as the menu would and
// plays the matches in a row with the game's SelfPlay class `Play`, restarting between them.
// onMatch(game, result, log) writes each match line and adds the match to the game's own counts;
// the log holds that match's diagnostics alone. printCounts(args, tally) writes the game's counts
// inside the total line. Exit code 2 after an option error, 1 (with the error line) when a match
// cannot restart or breaks a rule, else 0.
template <class Play, class OnMatch, class PrintCounts>
int RunSelfplayMatches(const Args& args, const SelfplayCommand& command, std::ostream& out, std::ostream& err,
                       OnMatch&& onMatch, PrintCounts&& printCounts) {
    const std::optional<SelfplayArgs> parsed = ParseSelfplayArgs(args, command, err);
    if (!parsed) return 2;
    SelfplayHarness h(*parsed, command.scene, command.juego);
    typename Play::Options options;
    // Where player 1 has no level (chess: random legal moves), only the computer's is set.
    if constexpr (requires { options.nivelP1; }) options.nivelP1 = parsed->levelP1;
    options.nivelP2 = parsed->levelP2;
    if constexpr (requires { options.millisExperto; }) options.millisExperto = parsed->millis;
    typename Play::Driver driver;
    driver.frame = h.FrameDriver();
    driver.tap = h.TapDriver();
    // Only games whose moves are drags (morris) take a drag.
    if constexpr (requires { driver.drag; }) driver.drag = h.DragDriver();
    Play selfplay(h.App(), std::move(driver), options);

    SelfplayTally tally;
    for (int game = 1; game <= parsed->games; ++game) {
        if (game > 1 && !selfplay.Restart()) {
            err << command.prefix << "match " << game << ": " << selfplay.Error() << "\n";
            return 1;
        }
        h.Harness().Log().Clear();
        const auto result = selfplay.PlayMatch();
        if (!result) {
            err << command.prefix << "match " << game << ": " << selfplay.Error() << "\n";
            return 1;
        }
        ++tally.wins[result->winner];
        tally.seconds += result->seconds;
        onMatch(game, *result, h.Harness().Log());
    }
    PrintTotalStart(out, *parsed, tally);
    printCounts(*parsed, tally);
    PrintTotalEnd(out, *parsed, tally);
    return 0;
}

}  // namespace tool
