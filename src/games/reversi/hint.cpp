/*
 * Supplies the reversi parts of the shared hint: when a person may have one, which position it
 * belongs to, the search itself and how the found cell is shown. The work holds copies of the
 * grid, player and limits, so the worker does not read the live game while the match goes on.
 */
#include "games/reversi/hint.h"

#include "games/reversi/ctrl_ficha_reversi.h"
#include "games/reversi/ctrl_game_reversi.h"
#include "games/reversi/notation.h"

namespace reversi {

bool PistaReversi::PersonToMove() const {
    if (!game || game->terminado || game->EnPausa() || !game->TurnoHumano()) return false;
    if (game->pDificultad && game->pDificultad->ActiveSelf()) return false;
    return game->Marcadas() != 0;
}

PosicionPista PistaReversi::CurrentKey() const {
    return game ? PosicionPista{game->ObtTablero(), game->turnoJugador} : PosicionPista{};
}

std::function<std::optional<int>(const std::atomic<bool>&)> PistaReversi::MakeWork() {
    expert::SearchLimits limits;
    limits.millis = millis;
    // A depth of zero or less keeps the default maximum of SearchLimits.
    if (depth > 0) limits.maxDepth = depth;
    return [slot = slot_, key = CurrentKey(), limits](const std::atomic<bool>& stop) -> std::optional<int> {
        if (!slot->searcher) slot->searcher = std::make_unique<expert::Searcher>();
        const expert::SearchResult r =
            expert::SearchGrid(*slot->searcher, key.grid, key.player, limits, stop);
        // Neither value is a cell, and SquaresOf and TextOf turn the move straight into one.
        if (r.move == expert::kNoMove || r.move == expert::kPass) return std::nullopt;
        return r.move;
    };
}

std::vector<engine::Rect> PistaReversi::SquaresOf(const int& move) const {
    const Cell c = CellOfBit(move);
    const Ctrl_FichaReversi* ficha = game ? game->mFichas[c.x][c.y] : nullptr;
    if (!ficha) return {};
    return {ficha->GetNode().WorldRect()};
}

std::string PistaReversi::TextOf(const int& move) const {
    Movimiento mov;
    mov.cell = CellOfBit(move);
    return MoveText(mov);
}

}  // namespace reversi
