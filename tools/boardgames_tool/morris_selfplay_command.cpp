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

constexpr SelfplayCommand kCommand{
    "boardgames-tool: selfplay: ",
    "usage: boardgames-tool selfplay morris --games N --seed S [--levels A,B]\n"};

}  // namespace

int RunSelfplayMorris(const Args& args, std::ostream& out, std::ostream& err) {
    const auto parsed = ParseSelfplayArgs(args, kCommand, err);
    if (!parsed) return 2;
    SelfplayHarness h(*parsed, app::kSceneMolino, juegos::molino);
    morris::SelfPlay::Options playOptions;
    playOptions.nivelP1 = parsed->levelP1;
    playOptions.nivelP2 = parsed->levelP2;
    morris::SelfPlay selfplay(h.App(), {h.FrameDriver(), h.TapDriver(), h.DragDriver()}, playOptions);

    SelfplayTally tally;
    long long turns = 0;
    long long removals = 0;
    const int failed =
        PlayMatches(selfplay, h, *parsed, kCommand.prefix, err, tally,
                    [&](int game, const morris::SelfPlay::Result& result) {
                        turns += result.turns;
                        removals += result.removals;
                        out << "match " << game << ": "
                            << (result.undecided ? "undecided" : "winner " + std::to_string(result.winner))
                            << ", pieces " << result.piecesP1 << "-" << result.piecesP2 << ", turns "
                            << result.turns << ", removals " << result.removals << "\n";
                    });
    if (failed) return failed;
    PrintTotalStart(out, *parsed, tally);
    out << "undecided " << tally.wins[0] << ", average turns " << PerMatch(turns, *parsed) << ", removals "
        << removals;
    PrintTotalEnd(out, *parsed, tally);
    return 0;
}

}  // namespace tool
