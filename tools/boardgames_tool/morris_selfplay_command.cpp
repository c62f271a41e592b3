// boardgames-tool selfplay morris: whole vs-computer matches through the real scene on the manual
// clock, player 1 placing with taps, moving with drags and removing with taps.
#include <ostream>
#include <string>

#include "app/scenes.h"
#include "commands.h"
#include "games/morris/selfplay.h"
#include "selfplay_runner.h"

namespace tool {

namespace {

// maxLevelP1 and singleLevel keep their defaults of 5 and false, so this command takes --levels
// with A from 1 to 5 and B from 1 to 4: "5,4" is accepted and "1,5" is refused.
constexpr SelfplayCommand kCommand{
    .prefix = "boardgames-tool: selfplay: ",
    .usage =
        "usage: boardgames-tool selfplay morris --games N --seed S [--levels A,B] [--millis M] "
        "[--every-frame]\n",
    .scene = app::kSceneMolino,
    .juego = juegos::molino,
    .maxLevelP2 = 4};

}  // namespace

int RunSelfplayMorris(const Args& args, std::ostream& out, std::ostream& err) {
    // Both totals live outside the callbacks and are captured by reference. The runner calls the
    // first callback after each finished match and the second once at the end, when the sums are
    // complete.
    long long turns = 0;
    long long removals = 0;
    return RunSelfplayMatches<morris::SelfPlay>(
        args, kCommand, out, err,
        [&](int game, const morris::SelfPlay::Result& result, headless::CapturedLog&) {
            turns += result.turns;
            removals += result.removals;
            out << "match " << game << ": "
                << (result.undecided ? "undecided" : "winner " + std::to_string(result.winner)) << ", pieces "
                << result.piecesP1 << "-" << result.piecesP2 << ", turns " << result.turns << ", removals "
                << result.removals << "\n";
        },
        [&](const SelfplayArgs& parsed, const SelfplayTally& tally) {
            // Continues the line begun by PrintTotalStart and leaves its end to PrintTotalEnd, so
            // no newline is written. With 90 turns over 4 matches the average prints as 22.5.
            out << "undecided " << tally.wins[0] << ", average turns " << PerMatch(turns, parsed)
                << ", removals " << removals;
        });
}

}  // namespace tool
