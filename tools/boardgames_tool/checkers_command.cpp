// boardgames-tool checkers: perft counts and the computer player's move values, on the bare
// board (the match's own squares and controller without pictures or panels).
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <string>

#include "app/game_manager.h"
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
#include "tool_input.h"

namespace tool {

namespace {

// Depth 8 takes about 1.5 s and each turn multiplies it by about 5: depth 11 finishes in minutes.
constexpr int kMaxPerftDepth = 11;
constexpr const char* kUsage = "usage: boardgames-tool checkers perft N | checkers values FILE\n";
constexpr const char* kBareBoardScene = "Tools/CheckersBareBoard";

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
    int depth = -1;
    if (!ParseNumber(args[1], depth) || depth < 0 || depth > kMaxPerftDepth) {
        err << "boardgames-tool: checkers perft: N must be a whole number from 0 to " << kMaxPerftDepth
            << "\n";
        return 2;
    }
    headless::Harness h;
    checkers::Ctrl_GameDamas* game = StartBareBoard(h, checkers::StartBoard(), checkers::kPlayer1);
    if (!game) {
        err << "boardgames-tool: checkers perft: the bare board did not start\n";
        return 1;
    }
    out << checkers::Perft(*game, depth) << "\n";
    return 0;
}

// Prints, for every candidate of player 2 in the computer player's visiting order, the score of
// the position it leaves.
int RunValues(const Args& args, std::ostream& out, std::ostream& err) {
    const auto text = ReadFile(args[1]);
    if (!text) {
        err << "boardgames-tool: checkers values: cannot read " << args[1] << "\n";
        return 1;
    }
    const checkers::ParsedPosition parsed = checkers::ParsePosition(*text);
    if (!parsed.board) {
        err << "boardgames-tool: checkers values: " << args[1] << ": " << parsed.error << "\n";
        return 1;
    }
    headless::Harness h;
    checkers::Ctrl_GameDamas* game = StartBareBoard(h, *parsed.board, checkers::kPlayer2);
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

constexpr const char* kSelfplayUsage =
    "usage: boardgames-tool selfplay checkers --games N --seed S [--levels A,B]\n";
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
};

bool ParseLevels(const std::string& text, SelfplayArgs& parsed) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return false;
    return ParseNumber(text.substr(0, comma), parsed.levelP1) &&
           ParseNumber(text.substr(comma + 1), parsed.levelP2) && parsed.levelP1 >= kMinLevel &&
           parsed.levelP1 <= kMaxLevelP1 && parsed.levelP2 >= kMinLevel && parsed.levelP2 <= kMaxLevelP2;
}

// The words after "selfplay checkers".
bool ParseSelfplayArgs(const Args& args, SelfplayArgs& parsed, std::ostream& err) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (i + 1 >= args.size()) {
            err << "boardgames-tool: selfplay checkers: " << flag << " needs a value\n";
            return false;
        }
        const std::string& value = args[++i];
        if (flag == "--games") {
            parsed.hasGames = ParseNumber(value, parsed.games) && parsed.games > 0;
            if (!parsed.hasGames) {
                err << "boardgames-tool: selfplay checkers: --games must be a positive whole number\n";
                return false;
            }
        } else if (flag == "--seed") {
            parsed.hasSeed = ParseNumber(value, parsed.seed);
            if (!parsed.hasSeed) {
                err << "boardgames-tool: selfplay checkers: --seed must be a whole number from 0 to "
                       "4294967295\n";
                return false;
            }
        } else if (flag == "--levels") {
            if (!ParseLevels(value, parsed)) {
                err << "boardgames-tool: selfplay checkers: --levels must be A,B with A from 1 to "
                    << kMaxLevelP1 << " and B from 1 to " << kMaxLevelP2 << "\n";
                return false;
            }
        } else {
            err << "boardgames-tool: selfplay checkers: unknown option " << flag << "\n";
            return false;
        }
    }
    if (!parsed.hasGames || !parsed.hasSeed) {
        err << "boardgames-tool: selfplay checkers: --games and --seed are required\n";
        return false;
    }
    return true;
}

}  // namespace

int RunSelfplayCheckers(const Args& args, std::ostream& out, std::ostream& err) {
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
    h.Load(app::kSceneDamas);
    if (app::GameManager* gm = app::GameManager::Instance()) {
        gm->juegoAct = juegos::damas;
        gm->tipoAct = tipoPartida::vsCpu;
    }
    h.Load(app::kSceneDamas);

    checkers::SelfPlay::Options playOptions;
    playOptions.nivelP1 = parsed.levelP1;
    playOptions.nivelP2 = parsed.levelP2;
    checkers::SelfPlay selfplay(
        h.App(), {[&h] { h.FastForwardFrame(); }, [&h](engine::Node& node) { return h.Tap(node); }}, playOptions);

    int results[3] = {0, 0, 0};
    long long turns = 0;
    double seconds = 0.0;
    for (int game = 1; game <= parsed.games; ++game) {
        if (game > 1 && !selfplay.Restart()) {
            err << "boardgames-tool: selfplay checkers: match " << game << ": " << selfplay.Error() << "\n";
            return 1;
        }
        const auto result = selfplay.PlayMatch();
        if (!result) {
            err << "boardgames-tool: selfplay checkers: match " << game << ": " << selfplay.Error() << "\n";
            return 1;
        }
        // Nothing reads the diagnostic lines of a finished match; they would only pile up.
        h.Log().Clear();
        ++results[result->winner];
        turns += result->turns;
        seconds += result->seconds;
        out << "match " << game << ": ";
        if (result->winner == 0) {
            out << "undecided after " << result->turns << " turns";
        } else {
            out << "winner " << result->winner << ", turns " << result->turns;
        }
        out << ", captures " << result->capturesP1 << "-" << result->capturesP2 << "\n";
    }
    out << "total: " << parsed.games << " matches at levels " << parsed.levelP1 << "," << parsed.levelP2
        << ": player 1 won " << results[1] << ", player 2 won " << results[2] << ", undecided " << results[0]
        << ", average turns " << std::fixed << std::setprecision(1)
        << static_cast<double>(turns) / parsed.games << ", average length " << seconds / parsed.games
        << " s\n";
    return 0;
}

int RunCheckers(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 2 && args[0] == "perft") return RunPerft(args, out, err);
    if (args.size() == 2 && args[0] == "values") return RunValues(args, out, err);
    err << kUsage;
    return 2;
}

}  // namespace tool
