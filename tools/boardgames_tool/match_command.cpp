// boardgames-tool match check FILE: replays a saved match through its game's rules and prints the
// final position and the player to move, or the first thing that does not replay.
#include <ostream>
#include <string>

#include "commands.h"
#include "games/checkers/bare_board.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/notation.h"
#include "games/chess/fen_writer.h"
#include "games/chess/notation.h"
#include "games/common/match_header.h"
#include "games/common/match_record.h"
#include "games/common/turn_line.h"
#include "games/morris/notation.h"
#include "games/reversi/notation.h"
#include "platform/headless/harness.h"
#include "tool_input.h"

namespace tool {

namespace {

constexpr const char* kUsage = "usage: boardgames-tool match check FILE\n";
constexpr const char* kPrefix = "boardgames-tool: match check: ";
// Serves both as the key BuildBareBoard is registered under and as the scene that is loaded, so
// the two calls in Checkers must keep using the same constant.
constexpr const char* kBareBoardScene = "Tools/MatchCheckersBareBoard";

// What a replay ended with: the position text (ending in its turn line) or the problem.
struct Outcome {
    // Stays empty whenever problem is set. RunCheck looks at problem first and prints this text
    // only when there is none.
    std::string position;
    std::optional<games::ReplayProblem> problem;
};

// The replay's problem is tested before its grid is read, so a position from a match that broke
// off is never formatted. Chess, Morris and Checkers follow the same order.
Outcome Reversi(const games::MatchRecord& record) {
    const reversi::Replay r = reversi::ReplayMatch(record);
    if (r.problem) return {{}, r.problem};
    return {reversi::PositionText(r.grid, r.turn), {}};
}

Outcome Chess(const games::MatchRecord& record) {
    const chess::Replay r = chess::ReplayMatch(record);
    if (r.problem) return {{}, r.problem};
    // The FEN text is followed by a newline and a separate turn line here, so that chess output
    // ends the way Outcome promises.
    return {chess::FormatFen(r.posicion) + "\n" + games::TurnLine(r.posicion.tablero.turnoAct), {}};
}

Outcome Morris(const games::MatchRecord& record) {
    const morris::Replay r = morris::ReplayMatch(record);
    if (r.problem) return {{}, r.problem};
    return {morris::PositionText(r.estado), {}};
}

// Checkers is replayed through a Ctrl_GameDamas found in a running scene, not from the record
// alone. The scene has to be registered before Load, and the controller can be looked up only
// after it. The harness is a local that outlives the replay, and the returned text is built before
// it is destroyed.
Outcome Checkers(const games::MatchRecord& record) {
    headless::Harness h;
    h.App().RegisterScene(kBareBoardScene, checkers::BuildBareBoard);
    h.Load(kBareBoardScene);
    checkers::Ctrl_GameDamas* game = checkers::FindBareBoard(h.App().SceneRoot());
    // The problem carries 0 in the place where RunCheck passes a tag's line, because this failure
    // belongs to no line of the match file.
    if (!game) return {{}, games::ReplayProblem{0, {}, "the bare board did not start"}};
    const checkers::Replay r = checkers::ReplayMatch(record, *game);
    if (r.problem) return {{}, r.problem};
    return {checkers::PositionText(r.board, r.turn), {}};
}

// Returns 1 for an unreadable file, a record that does not parse or a match that does not replay,
// each with one message on err, and 0 only once the position is written to out.
int RunCheck(const std::string& path, std::ostream& out, std::ostream& err) {
    const auto text = ReadFile(path);
    if (!text) {
        err << kPrefix << "cannot read " << path << "\n";
        return 1;
    }
    const games::ParsedRecord parsed = games::ParseMatchRecord(*text);
    if (!parsed.record) {
        err << kPrefix << path << ": " << parsed.error << "\n";
        return 1;
    }
    const games::MatchTag* game = parsed.record->Tag("Game");
    Outcome outcome;
    if (!game) {
        outcome.problem = games::ReplayProblem{1, {}, "no Game tag (chess, checkers, reversi or morris)"};
    } else if (game->value == games::kGameReversi) {
        outcome = Reversi(*parsed.record);
    } else if (game->value == games::kGameChess) {
        outcome = Chess(*parsed.record);
    } else if (game->value == games::kGameMorris) {
        outcome = Morris(*parsed.record);
    } else if (game->value == games::kGameCheckers) {
        outcome = Checkers(*parsed.record);
    } else {
        outcome.problem = games::ReplayProblem{
            game->line, {}, "unknown Game \"" + game->value + "\" (chess, checkers, reversi or morris)"};
    }
    if (outcome.problem) {
        err << kPrefix << path << ": " << outcome.problem->Text() << "\n";
        return 1;
    }
    out << outcome.position;
    return 0;
}

}  // namespace

int RunMatch(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 2 && args[0] == "check") return RunCheck(args[1], out, err);
    err << kUsage;
    return 2;
}

}  // namespace tool
