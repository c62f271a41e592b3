// boardgames-tool checkers: perft counts and the computer player's move values, on the bare
// board (the match's own squares and controller without pictures or panels).
#include <ostream>
#include <string>

#include "app/scenes.h"
#include "commands.h"
#include "engine/app.h"
#include "games/checkers/bare_board.h"
#include "games/checkers/board.h"
#include "games/checkers/ctrl_casilla_damas.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/ctrl_ia_damas.h"
#include "games/checkers/perft.h"
#include "games/checkers/position_text.h"
#include "games/checkers/selfplay.h"
#include "platform/headless/harness.h"
#include "selfplay_runner.h"
#include "tool_input.h"

namespace tool {

namespace {

// Depth 8 takes about 1.5 s and each turn multiplies it by about 5: depth 11 finishes in minutes.
constexpr int kMaxPerftDepth = 11;
constexpr const char* kUsage =
    "usage: boardgames-tool checkers perft N | checkers values FILE | checkers think FILE [--millis M | "
    "--depth "
    "D]\n";
constexpr const char* kBareBoardScene = "Tools/CheckersBareBoard";
constexpr SelfplayCommand kSelfplayCommand{
    .prefix = "boardgames-tool: selfplay checkers: ",
    .usage =
        "usage: boardgames-tool selfplay checkers --games N --seed S [--levels A,B] [--millis M] "
        "[--every-frame]\n",
    .scene = app::kSceneDamas,
    .juego = juegos::damas,
    .maxLevelP2 = 4};

// A harness holding the bare board, started and with `board` set up for `player` to move.
checkers::Ctrl_GameDamas* StartBareBoard(headless::Harness& h, const checkers::Board& board, int player) {
    h.App().RegisterScene(kBareBoardScene, checkers::BuildBareBoard);
    h.Load(kBareBoardScene);
    checkers::Ctrl_GameDamas* game = checkers::FindBareBoard(h.App().SceneRoot());
    if (game) game->ColocarPosicion(board, player);
    return game;
}

// Player 1 moves first in the counted tree.
int RunPerft(const Args& args, std::ostream& out, std::ostream& err) {
    const auto depth = ParsePerftDepth(args[1], kMaxPerftDepth, "checkers perft", err);
    if (!depth) return 2;
    headless::Harness h;
    checkers::Ctrl_GameDamas* game = StartBareBoard(h, checkers::StartBoard(), checkers::kPlayer1);
    if (!game) {
        err << "boardgames-tool: checkers perft: the bare board did not start\n";
        return 1;
    }
    out << checkers::Perft(*game, *depth) << "\n";
    return 0;
}

// Prints, for every candidate of player 2 in the computer player's visiting order, the score of
// the position it leaves.
int RunValues(const Args& args, std::ostream& out, std::ostream& err) {
    const auto board = ReadPositionFile(args[1], "checkers values", err, checkers::ParsePosition,
                                        &checkers::ParsedPosition::board);
    if (!board) return 1;
    headless::Harness h;
    checkers::Ctrl_GameDamas* game = StartBareBoard(h, *board, checkers::kPlayer2);
    checkers::Ctrl_IaDamas* ia = game ? game->iaDamas : nullptr;
    if (!ia) {
        err << "boardgames-tool: checkers values: the bare board did not start\n";
        return 1;
    }
    for (const auto& [jugada, valor] : ia->ValorarCandidatos(checkers::kPlayer2)) {
        out << jugada.o->posX << " " << jugada.o->posY << " " << jugada.d->posX << " " << jugada.d->posY
            << " " << valor << "\n";
    }
    return 0;
}

}  // namespace

int RunSelfplayCheckers(const Args& args, std::ostream& out, std::ostream& err) {
    long long turns = 0;
    return RunSelfplayMatches<checkers::SelfPlay>(
        args, kSelfplayCommand, out, err,
        [&](int game, const checkers::SelfPlay::Result& result, headless::CapturedLog&) {
            turns += result.turns;
            out << "match " << game << ": ";
            if (result.winner == 0) {
                out << "undecided after " << result.turns << " turns";
            } else {
                out << "winner " << result.winner << ", turns " << result.turns;
            }
            out << ", captures " << result.capturesP1 << "-" << result.capturesP2 << "\n";
        },
        [&](const SelfplayArgs& parsed, const SelfplayTally& tally) {
            out << "undecided " << tally.wins[0] << ", average turns " << PerMatch(turns, parsed);
        });
}

int RunCheckers(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 2 && args[0] == "perft") return RunPerft(args, out, err);
    if (args.size() == 2 && args[0] == "values") return RunValues(args, out, err);
    if (args.size() >= 2 && args[0] == "think") return RunCheckersThink(args, out, err);
    err << kUsage;
    return 2;
}

}  // namespace tool
