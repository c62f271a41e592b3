#include "saved_match_offer.h"

#include "engine/app.h"
#include "games/chess/notation.h"
#include "games/common/match_header.h"
#include "games/common/saved_match.h"
#include "games/morris/notation.h"
#include "games/reversi/notation.h"

namespace app {

namespace {

std::string_view GameName(juegos juego) {
    switch (juego) {
        case juegos::ajedrez:
            return games::kGameChess;
        case juegos::damas:
            return games::kGameCheckers;
        case juegos::molino:
            return games::kGameMorris;
        case juegos::reversi:
        default:
            return games::kGameReversi;
    }
}

// The header and, for the games whose rules are plain functions, the whole replay.
struct Check {
    std::optional<games::MatchHeader> header;
    std::optional<games::ReplayProblem> problem;
    bool over = false;
};

Check Replay(juegos juego, const games::MatchRecord& record) {
    switch (juego) {
        case juegos::ajedrez: {
            const chess::Replay r = chess::ReplayMatch(record);
            return {r.header, r.problem, r.over};
        }
        case juegos::molino: {
            const morris::Replay r = morris::ReplayMatch(record);
            return {r.header, r.problem, r.over};
        }
        case juegos::reversi: {
            const reversi::Replay r = reversi::ReplayMatch(record);
            return {r.header, r.problem, r.over};
        }
        case juegos::damas:
        default: {
            const games::HeaderRead h = games::ReadMatchHeader(record, games::kGameCheckers, true);
            if (!h.header) return {std::nullopt, h.problem, false};
            return {h.header, std::nullopt, false};
        }
    }
}

}  // namespace

std::optional<tipoPartida> SavedMatchToContinue(engine::App& app, juegos juego) {
    const games::SavedMatch guardada(app.Services(), GameName(juego));
    if (!guardada.Exists()) return std::nullopt;
    const games::SavedMatch::Read leida = guardada.Load();
    if (!leida.record) {
        guardada.SetAside(*leida.problem);
        return std::nullopt;
    }
    const Check check = Replay(juego, *leida.record);
    if (check.problem) {
        guardada.SetAside(*check.problem);
        return std::nullopt;
    }
    if (check.over || check.header->result != games::kResultUnfinished) return std::nullopt;
    return check.header->mode == games::MatchMode::two ? tipoPartida::multiLocal : tipoPartida::vsCpu;
}

}  // namespace app
