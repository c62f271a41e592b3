// boardgames-tool checkers|morris think FILE [--millis M | --depth D]: the expert's turn for the
// player to move in FILE (a position as `match check` prints it), in the game's notation, with its
// score (in the expert's units, for the player to move), the depth it reached, its nodes and time.
#include <atomic>
#include <iomanip>
#include <ostream>
#include <string>

#include "commands.h"
#include "games/checkers/expert/search.h"
#include "games/checkers/notation.h"
#include "games/common/search_limits.h"
#include "games/morris/expert/search.h"
#include "games/morris/notation.h"
#include "games/morris/position_text.h"
#include "tool_input.h"

namespace tool {

namespace {

constexpr int kMaxThinkDepth = 60;
constexpr int kNoMoveStatus = 3;

// The words after FILE: nothing (a second), --millis M or --depth D. Nothing, with the reason
// written, when they are anything else.
std::optional<games::SearchLimits> ParseThinkLimits(const Args& args, const std::string& prefix,
                                                    std::ostream& err) {
    games::SearchLimits limits;
    if (args.size() == 2) return limits;
    if (args.size() == 4 && args[2] == "--millis") {
        if (ParseNumber(args[3], limits.millis) && limits.millis > 0) return limits;
        err << prefix << "--millis must be a positive whole number\n";
        return std::nullopt;
    }
    if (args.size() == 4 && args[2] == "--depth") {
        limits.millis = 0;
        if (ParseNumber(args[3], limits.depth) && limits.depth >= 1 && limits.depth <= kMaxThinkDepth)
            return limits;
        err << prefix << "--depth must be a whole number from 1 to " << kMaxThinkDepth << "\n";
        return std::nullopt;
    }
    err << prefix << "after FILE comes nothing, --millis M or --depth D\n";
    return std::nullopt;
}

// A position to think on; one where the match is over is read too, and answered "no move".
morris::ParsedPosition ParseMorrisPosition(std::string_view text) {
    return morris::ParsePosition(text, true);
}

template <class Result>
void PrintAnswer(std::ostream& out, const std::string& move, const Result& r) {
    out << move << " score " << r.score << " depth " << r.depth << " nodes " << r.nodes << " time "
        << std::fixed << std::setprecision(1) << r.millis << " ms\n";
}

}  // namespace

int RunCheckersThink(const Args& args, std::ostream& out, std::ostream& err) {
    const std::string prefix = "boardgames-tool: checkers think: ";
    const auto limits = ParseThinkLimits(args, prefix, err);
    if (!limits) return 2;
    const auto text = ReadFile(args[1]);
    if (!text) {
        err << prefix << "cannot read " << args[1] << "\n";
        return 1;
    }
    const checkers::ReadPosition read = checkers::ReadPositionText(*text);
    if (!read.board) {
        err << prefix << args[1] << ": " << read.error << "\n";
        return 1;
    }
    checkers::expert::Searcher searcher;
    const std::atomic<bool> stop{false};
    const checkers::expert::Result r =
        searcher.Search(checkers::expert::Position(*read.board, read.turn), *limits, stop);
    if (!r.hasMove) {
        out << "no move: player " << read.turn << " cannot move and has lost\n";
        return kNoMoveStatus;
    }
    checkers::TurnoDamas turno;
    turno.captura = r.move.captures > 0;
    turno.camino.push_back({checkers::expert::XOf(r.move.from), checkers::expert::YOf(r.move.from)});
    if (turno.captura) {
        for (int i = 0; i < r.move.captures; ++i) {
            const int landing = r.move.landings[static_cast<std::size_t>(i)];
            turno.camino.push_back({checkers::expert::XOf(landing), checkers::expert::YOf(landing)});
        }
    } else {
        turno.camino.push_back({checkers::expert::XOf(r.move.to), checkers::expert::YOf(r.move.to)});
    }
    PrintAnswer(out, checkers::TurnText(turno), r);
    return 0;
}

int RunMorrisThink(const Args& args, std::ostream& out, std::ostream& err) {
    const std::string prefix = "boardgames-tool: morris think: ";
    const auto limits = ParseThinkLimits(args, prefix, err);
    if (!limits) return 2;
    const auto pos = ReadPositionFile(args[1], "morris think", err, ParseMorrisPosition,
                                      &morris::ParsedPosition::posicion);
    if (!pos) return 1;
    const morris::EstadoPartida& e = pos->estado;
    if (const std::string problem = morris::ProblemaPosicion(e); !problem.empty() && !morris::MatchOver(e)) {
        err << prefix << args[1] << ": " << problem << "\n";
        return 1;
    }
    morris::expert::Searcher searcher;
    const std::atomic<bool> stop{false};
    const morris::expert::Result r = searcher.Search(morris::expert::Position(e), *limits, stop);
    if (!r.hasMove) {
        out << "no move: player " << e.turno << " has lost\n";
        return kNoMoveStatus;
    }
    morris::TurnoMolino turno;
    if (r.move.from != morris::expert::kNone) turno.desde = r.move.from;
    turno.hasta = r.move.to;
    if (r.move.remove != morris::expert::kNone) turno.quitada = r.move.remove;
    PrintAnswer(out, morris::TurnText(turno), r);
    return 0;
}

}  // namespace tool
