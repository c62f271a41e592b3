#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string_view>

#include "app/game_types.h"
#include "commands.h"
#include "engine/geometry.h"
#include "platform/headless/harness.h"

// What the selfplay commands of the four games share: their options, the harness that starts a
// match against the computer as the menu would, the match loop and the start and end of the
// total line. Each game adds its SelfPlay class, its match line and its own totals.
namespace tool {

// How one game's selfplay command names itself and which levels it takes.
struct SelfplayCommand {
    std::string_view prefix;  // the start of every error line, "boardgames-tool: selfplay: "
    std::string_view usage;   // written after an option error
    // Either --levels A,B for both players, or --level B for the computer alone, player 1 being
    // fixed at level 1.
    bool singleLevel = false;
    int maxLevelP1 = 5;
    // The difficulty panel offers these levels.
    int maxLevelP2 = 3;
};

struct SelfplayArgs {
    int games = 0;
    std::uint32_t seed = 0;
    int levelP1 = 1;
    int levelP2 = 2;
    // Runs every 1/60 s frame instead of moving the clock over idle ones; the moves are the same.
    bool everyFrame = false;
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

// Plays args.games matches in a row, restarting between them, and hands each result to
// onMatch(game, result) after counting its winner and length in `tally`. The diagnostic log is
// emptied before each match, so what it holds afterwards is that match's alone. Returns 1, with
// the error line written, when a match cannot restart or breaks a rule; else 0.
template <class Play, class OnMatch>
int PlayMatches(Play& selfplay, SelfplayHarness& h, const SelfplayArgs& args, std::string_view prefix,
                std::ostream& err, SelfplayTally& tally, OnMatch&& onMatch) {
    for (int game = 1; game <= args.games; ++game) {
        if (game > 1 && !selfplay.Restart()) {
            err << prefix << "match " << game << ": " << selfplay.Error() << "\n";
            return 1;
        }
        h.Harness().Log().Clear();
        const auto result = selfplay.PlayMatch();
        if (!result) {
            err << prefix << "match " << game << ": " << selfplay.Error() << "\n";
            return 1;
        }
        ++tally.wins[result->winner];
        tally.seconds += result->seconds;
        onMatch(game, *result);
    }
    return 0;
}

// "total: N matches at levels A,B: player 1 won X, player 2 won Y, " and numbers with one
// decimal from here on; the game writes its own counts next.
void PrintTotalStart(std::ostream& out, const SelfplayArgs& args, const SelfplayTally& tally);
// ", average length S s" and the line's end.
void PrintTotalEnd(std::ostream& out, const SelfplayArgs& args, const SelfplayTally& tally);

// A count per match, with one decimal.
inline double PerMatch(long long count, const SelfplayArgs& args) {
    return static_cast<double>(count) / args.games;
}

}  // namespace tool
