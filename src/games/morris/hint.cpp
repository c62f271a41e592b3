/*
 * Turns the running match into a position to search, and the move found into squares, pictures and
 * text for the person. CurrentKey takes the snapshot, MakeWork wraps a search of it in a callable,
 * and Points fixes the order of the marks that SquaresOf and PictureOf share.
 */
#include "games/morris/hint.h"

#include "games/morris/ctrl_game_molino.h"
#include "games/morris/ctrl_posicion_molino.h"
#include "games/morris/notation.h"

namespace morris {

namespace {

// The points to mark, in order: the moving piece's (none for a placement), the target, and the
// rival's piece taken.
std::vector<int> Points(const expert::Move& move) {
    std::vector<int> points;
    if (move.from != expert::kNone) points.push_back(move.from);
    points.push_back(move.to);
    if (move.remove != expert::kNone) points.push_back(move.remove);
    return points;
}

}  // namespace

bool PistaMolino::PersonToMove() const {
    // The null test has to stay first, since each later condition reads the match.
    if (!game || game->terminado || game->eliminandoFicha || !game->Iniciada() || game->CpuPensando() ||
        !game->TurnoHumano())
        return false;
    return !(game->pDificultad && game->pDificultad->ActiveSelf());
}

PosicionPista PistaMolino::CurrentKey() const {
    // Without a match the key has turno 0, which is neither player's number.
    if (!game) return {};
    return {game->ObtTablero(), game->numFichasJugadoresFaltan, game->turnoJugador};
}

std::function<std::optional<expert::Move>(const std::atomic<bool>&)> PistaMolino::MakeWork() {
    games::SearchLimits limits;
    limits.millis = millis;
    limits.depth = depth;
    const PosicionPista key = CurrentKey();
    EstadoPartida estado;
    estado.t = key.t;
    estado.faltan = key.faltan;
    estado.turno = key.turno;
    // The position is built now and captured by value, so the work never reads the match while it
    // runs. The shared pointer keeps the searcher alive for as long as the callable exists.
    return [searcher = searcher_, position = expert::Position(estado),
            limits](const std::atomic<bool>& stop) -> std::optional<expert::Move> {
        const expert::Result r = searcher->Search(position, limits, stop);
        if (!r.hasMove) return std::nullopt;
        return r.move;
    };
}

std::vector<engine::Rect> PistaMolino::SquaresOf(const expert::Move& move) const {
    std::vector<engine::Rect> out;
    for (const int celda : Points(move)) {
        if (const Ctrl_PosicionMolino* punto = game->PuntoDeCelda(celda))
            out.push_back(punto->GetNode().WorldRect());
    }
    return out;
}

std::string PistaMolino::PictureOf(const expert::Move& move, std::size_t i) const {
    // The taken piece is the last entry of Points: index 1 after a placement, 2 after a step or
    // flight.
    return move.remove != expert::kNone && i + 1 == Points(move).size() ? "marker_capture" : kMarkPicture;
}

std::string PistaMolino::TextOf(const expert::Move& move) const {
    TurnoMolino turno;
    if (move.from != expert::kNone) turno.desde = move.from;
    turno.hasta = move.to;
    if (move.remove != expert::kNone) turno.quitada = move.remove;
    return TurnText(turno);
}

}  // namespace morris
