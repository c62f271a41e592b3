/*
 * Connects keyboard play to the match controller: squares become cursor points, and typed text
 * becomes one gesture per square of the turn's path. Nothing is moved here; the controller still
 * decides what each tap does.
 */
#include "games/checkers/checkers_keys.h"

#include "games/checkers/ctrl_casilla_damas.h"
#include "games/checkers/ctrl_game_damas.h"

namespace checkers {

CheckersKeys::CheckersKeys(Ctrl_GameDamas& game) : game_(game) {}

engine::Node* CheckersKeys::Square(Casilla c) const {
    Ctrl_CasillaDamas* casilla =
        game_.mCasillas[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)];
    // The grid holds null where the controller found no square, and the point then has no node.
    return casilla ? &casilla->GetNode() : nullptr;
}

std::vector<games::BoardPoint> CheckersKeys::Points() {
    std::vector<games::BoardPoint> points;
    for (int y = 0; y < kBoardSize; ++y) {
        // Row by row, so (x, y) is at index y * 8 + x.
        for (int x = 0; x < kBoardSize; ++x) points.push_back({x, y, Square({x, y})});
    }
    return points;
}

bool CheckersKeys::ReadyForGesture() {
    // EnPausa covers the wait before the turn change, when the controller ignores taps.
    return game_.Iniciada() && !game_.terminado && game_.TurnoHumano() && !game_.EnPausa() &&
           !game_.CpuPensando();
}

games::TypedMove CheckersKeys::Read(std::string_view text) {
    // A chain under way goes on with taps on its landings.
    if (game_.seguirComiendo) return {{}, "move_wait"};
    const ReadTurno read = ReadTurnText(text, game_);
    // An ambiguous text gets its own message, since a fuller one may work.
    if (!read.turno) return {{}, read.error.starts_with("ambiguous") ? "move_ambiguous" : "move_illegal"};
    games::TypedMove move;
    for (const Casilla c : read.turno->camino) {
        engine::Node* square = Square(c);
        move.gestures.push_back({[square] { return square; }, {}});
    }
    return move;
}

std::string CheckersKeys::PositionText() {
    return game_.TextoPosicion();
}

std::string CheckersKeys::MatchText() {
    return game_.TextoPartida();
}

}  // namespace checkers
