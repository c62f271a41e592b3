/*
 * Supplies the chess side of the shared match hint: when a hint may be given, what identifies the
 * position, the search to run, and how its move is shown. The search works from a snapshot of the
 * board, while the other methods read the live game.
 */
#include "games/chess/hint.h"

#include "games/chess/ctrl_casilla.h"
#include "games/chess/ctrl_game_ajedrez.h"
#include "games/chess/expert/board_bridge.h"
#include "games/chess/expert_move.h"
#include "games/chess/fen_writer.h"
#include "games/chess/notation.h"

namespace chess {

bool PistaAjedrez::PersonToMove() const {
    if (!game || game->Terminada() || game->PromocionPendiente() || game->CpuPensando() ||
        !game->TurnoHumano())
        return false;
    if (game->pDificultad && game->pDificultad->ActiveSelf()) return false;
    return true;
}

// The counters stay at their defaults, so the key depends on the board alone, not on how many
// moves led to it.
std::string PistaAjedrez::CurrentKey() const {
    if (!game) return {};
    PosicionAjedrez posicion;
    posicion.tablero = game->tablero;
    return FormatFen(posicion);
}

// The job owns its position and limits and shares the searcher slot, so it does not read the game
// while running and the slot outlives this object if need be.
std::function<std::optional<expert::Move>(const std::atomic<bool>&)> PistaAjedrez::MakeWork() {
    expert::SearchLimits limits;
    limits.millis = millis;
    limits.depth = depth;
    // The person may promote to any piece, so every promotion is searched.
    return [slot = slot_, pos = expert::FromTablero(game->tablero, false),
            limits](const std::atomic<bool>& stop) mutable -> std::optional<expert::Move> {
        if (!slot->searcher) slot->searcher = std::make_unique<expert::Searcher>();
        const expert::SearchResult r = slot->searcher->Search(pos, limits, stop);
        if (r.move.IsNone()) return std::nullopt;
        return r.move;
    };
}

std::vector<engine::Rect> PistaAjedrez::SquaresOf(const expert::Move& move) const {
    std::vector<engine::Rect> out;
    for (const int square : {int{move.from}, int{move.to}}) {
        // A square without a Casilla is left out, so fewer than two rectangles may come back.
        if (const Ctrl_Casilla* casilla = game->Casilla(expert::PosOf(square)))
            out.push_back(casilla->GetNode().WorldRect());
    }
    return out;
}

std::string PistaAjedrez::TextOf(const expert::Move& move) const {
    const auto mov = MovimientoDelExperto(game->tablero, move);
    return mov ? San(game->tablero, *mov) : "?";
}

}  // namespace chess
