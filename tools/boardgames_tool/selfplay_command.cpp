// boardgames-tool selfplay: whole vs-computer matches through the real scene on the manual clock.
#include <ostream>
#include <string_view>

#include "app/scenes.h"
#include "commands.h"
#include "games/reversi/ia_reversi.h"
#include "games/reversi/selfplay.h"
#include "selfplay_runner.h"

namespace tool {

namespace {

// The upper limit for player 2 comes from the computer player's own expert level constant, so the
// option check and the usable levels stay in step if that constant changes.
constexpr SelfplayCommand kCommand{
    .prefix = "boardgames-tool: selfplay: ",
    .usage =
        "usage: boardgames-tool selfplay reversi --games N --seed S [--levels A,B] [--millis M] "
        "[--every-frame]\n",
    .scene = app::kSceneReversi,
    .juego = juegos::reversi,
    .maxLevelP2 = reversi::IA_Reversi::kNivelExperto};

// Adds up moves and passes match by match in the first callback and prints them in the second. If
// a match fails, the runner returns 1 before the second callback, so no total line appears.
int RunSelfplayReversi(const Args& args, std::ostream& out, std::ostream& err) {
    long long moves = 0;
    long long passes = 0;
    return RunSelfplayMatches<reversi::SelfPlay>(
        args, kCommand, out, err,
        [&](int game, const reversi::SelfPlay::Result& result, headless::CapturedLog&) {
            moves += result.moves;
            passes += result.passes;
            // The last number is the player of the first recorded move. An empty move list gives
            // 0, which also keeps front() from being called on an empty list.
            out << "match " << game << ": winner " << result.winner << ", discs " << result.discsP1 << "-"
                << result.discsP2 << ", moves " << result.moves << ", passes " << result.passes << ", first "
                << (result.moveList.empty() ? 0 : result.moveList.front().player) << "\n";
        },
        [&](const SelfplayArgs& parsed, const SelfplayTally& tally) {
            out << "draws " << tally.wins[0]
                << ", undecided 0"  // a reversi match always ends; one that does not is reported above
                << ", average moves " << PerMatch(moves, parsed) << ", passes " << passes;
        });
}

}  // namespace

// Looks the first word up in a table of games and hands over to that game's function, whose exit
// code is returned unchanged. An empty argument list or an unknown name falls through to the usage
// text and 2.
int RunSelfplay(const Args& args, std::ostream& out, std::ostream& err) {
    struct Game {
        std::string_view name;
        int (*run)(const Args&, std::ostream&, std::ostream&);
    };
    // A new game needs a row here and its name in the error text below, which is written out by
    // hand.
    constexpr Game kGames[] = {{"reversi", RunSelfplayReversi},
                               {"checkers", RunSelfplayCheckers},
                               {"chess", RunChessSelfplay},
                               {"morris", RunSelfplayMorris}};
    for (const Game& game : kGames) {
        // The arguments are passed on whole, with the game's name still at index 0, because the
        // option parser starts reading at index 1.
        if (!args.empty() && args[0] == game.name) return game.run(args, out, err);
    }
    err << "boardgames-tool: selfplay: the games are reversi, checkers, chess and morris\n"
        << "usage: boardgames-tool selfplay GAME --games N --seed S ... (boardgames-tool --help tells "
           "more)\n";
    return 2;
}

}  // namespace tool
