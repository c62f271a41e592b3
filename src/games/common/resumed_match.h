#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "app/game_manager.h"
#include "engine/platform_services.h"
#include "games/common/match_header.h"
#include "games/common/match_record.h"
#include "games/common/saved_match.h"

// How Continue opens a game's saved match: read it, replay it, and either hand it back to the
// game to show or deal with the file; what a game builds from the replayed turns stays its own.
namespace games {

// A saved match that replayed and is still going on: its record and the game's replay of it.
template <class Replay>
struct ResumedMatch {
    MatchRecord record;
    Replay replay;
};

// Reads the saved match of `game` and replays it with `replay` (a record in, the game's replay
// out, with its `problem`, `over` and `header`). A file that does not read or does not replay is
// set aside and a finished match removed; both give nothing. A match that goes on sets the game
// manager's match type (against the computer or face to face) and starts a match's music.
template <class ReplayFn>
auto ResumeSavedMatch(const engine::PlatformServices& services, std::string_view game, ReplayFn replay)
    -> std::optional<ResumedMatch<decltype(replay(std::declval<const MatchRecord&>()))>> {
    const SavedMatch guardada(services, game);
    SavedMatch::Read leida = guardada.Load();
    if (!leida.record) {
        if (guardada.Exists()) guardada.SetAside(*leida.problem);
        return std::nullopt;
    }
    auto r = replay(*leida.record);
    if (r.problem) {
        guardada.SetAside(*r.problem);
        return std::nullopt;
    }
    if (r.over) {
        guardada.Remove();
        return std::nullopt;
    }
    if (app::GameManager* gm = app::GameManager::Instance()) {
        gm->tipoAct = r.header->mode == MatchMode::cpu ? tipoPartida::vsCpu : tipoPartida::multiLocal;
        gm->IniciarMusica(false);
    }
    return ResumedMatch<decltype(r)>{std::move(*leida.record), std::move(r)};
}

}  // namespace games
