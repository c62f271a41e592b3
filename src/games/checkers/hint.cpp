/*
 * Turns the expert search into a hint for the person to move. The current position is packed into
 * a job that returns a move or nothing, and the move's squares then give both the rectangles to
 * mark and the text. One path builder serves both, so marks and text name the same squares.
 */
#include "games/checkers/hint.h"

#include "games/checkers/ctrl_casilla_damas.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/notation.h"

namespace checkers {

namespace {

// The move's squares: the piece's, then each landing of a chain or the step's target.
std::vector<int> Path(const expert::Move& move) {
    std::vector<int> path{move.from};
    if (move.captures == 0) {
        path.push_back(move.to);
    } else {
        // The last landing is the chain's target, so `to` is not added again.
        for (int i = 0; i < move.captures; ++i) path.push_back(move.landings[static_cast<std::size_t>(i)]);
    }
    return path;
}

}  // namespace

bool PistaDamas::PersonToMove() const {
    if (!game || game->terminado || game->seguirComiendo || game->EnPausa() || game->CpuPensando() ||
        !game->TurnoHumano())
        return false;
    // No hint while the pDificultad object is active.
    return !(game->pDificultad && game->pDificultad->ActiveSelf());
}

PosicionPista PistaDamas::CurrentKey() const {
    return game ? PosicionPista{game->ObtTablero(), game->turnoAct} : PosicionPista{};
}

std::function<std::optional<expert::Move>(const std::atomic<bool>&)> PistaDamas::MakeWork() {
    games::SearchLimits limits;
    limits.millis = millis;
    limits.depth = depth;
    const PosicionPista key = CurrentKey();
    // The position is built now, so the job does not read the game while it runs, and the shared
    // pointer keeps the searcher alive until the job is gone.
    return [searcher = searcher_, position = expert::Position(key.board, key.turn),
            limits](const std::atomic<bool>& stop) -> std::optional<expert::Move> {
        const expert::Result r = searcher->Search(position, limits, stop);
        if (!r.hasMove) return std::nullopt;
        return r.move;
    };
}

std::vector<engine::Rect> PistaDamas::SquaresOf(const expert::Move& move) const {
    std::vector<engine::Rect> out;
    for (const int index : Path(move)) {
        // A square without an object is skipped, leaving fewer marks.
        if (const Ctrl_CasillaDamas* casilla = game->mCasillas[expert::XOf(index)][expert::YOf(index)])
            out.push_back(casilla->GetNode().WorldRect());
    }
    return out;
}

std::string PistaDamas::TextOf(const expert::Move& move) const {
    TurnoDamas turno;
    turno.captura = move.captures > 0;
    for (const int index : Path(move)) turno.camino.push_back({expert::XOf(index), expert::YOf(index)});
    return TurnText(turno);
}

}  // namespace checkers
