/*
 * Decides whether a game's saved match can go on, restarts its scene to continue it, and writes
 * out the position of a running match. SavedMatchToContinue loads the record and has Replay check
 * it under the game's rules, setting aside a record with a problem. ContinueSavedMatch builds on
 * that answer and passes the choice on through GameManager before loading the scene.
 * LivePositionText stands apart: it reads the controller in the current scene, not the saved file.
 */
#include "saved_match_offer.h"

#include "app/game_manager.h"
#include "app/scenes.h"
#include "engine/app.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/notation.h"
#include "games/checkers/scene.h"
#include "games/chess/ctrl_game_ajedrez.h"
#include "games/chess/fen_writer.h"
#include "games/chess/notation.h"
#include "games/chess/scene.h"
#include "games/common/match_header.h"
#include "games/common/saved_match.h"
#include "games/common/turn_line.h"
#include "games/morris/ctrl_game_molino.h"
#include "games/morris/notation.h"
#include "games/morris/scene.h"
#include "games/reversi/ctrl_game_reversi.h"
#include "games/reversi/notation.h"
#include "games/reversi/scene.h"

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
        // Any other value is treated as reversi, so every path returns a name.
        default:
            return games::kGameReversi;
    }
}

// The header and, for the games whose rules are plain functions, the whole replay.
struct Check {
    // SavedMatchToContinue reads the header without testing it once `problem` is empty, so each
    // branch of Replay must fill at least one of the two.
    std::optional<games::MatchHeader> header;
    std::optional<games::ReplayProblem> problem;
    // Stays false for checkers, whose moves are not replayed here.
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
        // Relies on Load giving a problem whenever it gives no record.
        guardada.SetAside(*leida.problem);
        return std::nullopt;
    }
    const Check check = Replay(juego, *leida.record);
    if (check.problem) {
        guardada.SetAside(*check.problem);
        return std::nullopt;
    }
    // Either sign of an ended match is enough: the replay reaching an end, or a result tag other
    // than unfinished. Such a file is not set aside, merely not offered.
    if (check.over || check.header->result != games::kResultUnfinished) return std::nullopt;
    return check.header->mode == games::MatchMode::two ? tipoPartida::multiLocal : tipoPartida::vsCpu;
}

bool ContinueSavedMatch(engine::App& app, const std::string& scene) {
    std::optional<juegos> juego;
    if (scene == kSceneAjedrez) juego = juegos::ajedrez;
    if (scene == kSceneDamas) juego = juegos::damas;
    if (scene == kSceneReversi) juego = juegos::reversi;
    if (scene == kSceneMolino) juego = juegos::molino;
    GameManager* gm = GameManager::Instance();
    // Tested before the saved match is looked at, so an unknown scene or a missing game manager
    // cannot cause a file to be set aside.
    if (!juego || !gm) return false;
    const std::optional<tipoPartida> tipo = SavedMatchToContinue(app, *juego);
    if (!tipo) return false;
    // Written only after every check has passed, so a false return leaves the game manager
    // unchanged, and before the load, so the new scene can find the values.
    gm->juegoAct = *juego;
    gm->tipoAct = *tipo;
    gm->continuarPartida = true;
    app.LoadSceneNow(scene);
    return true;
}

std::optional<std::string> LivePositionText(engine::App& app) {
    // T appears only in the return type and cannot be deduced, hence the explicit operator() calls
    // below. A missing object and a missing component both give null, and the next game is tried.
    const auto component = [&app]<class T>(const char* path) -> T* {
        engine::Node* node = app.FindObject(path);
        return node ? node->GetComponent<T>() : nullptr;
    };
    if (auto* g = component.operator()<reversi::Ctrl_GameReversi>(reversi::objetos::kJuego))
        return reversi::PositionText(g->ObtTablero(), g->turnoJugador);
    if (auto* g = component.operator()<checkers::Ctrl_GameDamas>(checkers::objetos::kJuego))
        return checkers::PositionText(g->ObtTablero(), g->turnoAct);
    if (auto* g = component.operator()<morris::Ctrl_GameMolino>(morris::objetos::kJuego))
        return morris::PositionText(
            morris::EstadoPartida{g->ObtTablero(), g->numFichasJugadoresFaltan, g->turnoJugador});
    if (auto* g = component.operator()<chess::Ctrl_GameAjedrez>(chess::objetos::kJuego)) {
        // Turns the count of single moves into a full-move number starting at 1: counts 0 and 1
        // give 1, 2 and 3 give 2.
        const chess::PosicionAjedrez posicion{g->tablero, g->Reloj(), 1 + g->Jugadas() / 2};
        // The other games' PositionText is returned as it is; for chess the turn line is added
        // here after the FEN.
        return chess::FormatFen(posicion) + "\n" + games::TurnLine(g->turnoAct());
    }
    return std::nullopt;
}

}  // namespace app
