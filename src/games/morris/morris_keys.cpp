/*
 * Translates between the keyboard interface and the running match. Points gives the cursor its
 * grid, ReadyForGesture and PicksUp tell what Enter may do, and Read turns a typed turn into the
 * taps and drags a player would make. The board is not changed here: state is read afresh from the
 * game on each call, and a move goes back as gestures.
 */
#include "games/morris/morris_keys.h"

#include "games/morris/ctrl_ficha_molino.h"
#include "games/morris/ctrl_game_molino.h"
#include "games/morris/ctrl_posicion_molino.h"

namespace morris {

// Keeps a reference, so the game must outlive this object.
MorrisKeys::MorrisKeys(Ctrl_GameMolino& game) : game_(game) {}

EstadoPartida MorrisKeys::Live() const {
    return {game_.ObtTablero(), game_.numFichasJugadoresFaltan, game_.turnoJugador};
}

// Null when the game has no point for the cell, which PicksUp allows for.
engine::Node* MorrisKeys::Point(int celda) const {
    Ctrl_PosicionMolino* punto = game_.PuntoDeCelda(celda);
    return punto ? &punto->GetNode() : nullptr;
}

std::vector<games::BoardPoint> MorrisKeys::Points() {
    std::vector<games::BoardPoint> points;
    for (int celda = 0; celda < kPuntos; ++celda) {
        const std::string text = PointText(celda);
        if (text.size() != 2) continue;
        // Rows count from the top, so "d6" becomes column 3, row '7' - '6' = 1.
        points.push_back({text[0] - 'a', '7' - text[1], Point(celda)});
    }
    return points;
}

bool MorrisKeys::ReadyForGesture() {
    return game_.Iniciada() && !game_.terminado && game_.TurnoHumano() && !game_.CpuPensando();
}

bool MorrisKeys::PicksUp(const games::BoardPoint& point) {
    if (game_.faseAct != fase::mover || game_.eliminandoFicha) return false;
    const Ctrl_PosicionMolino* punto = point.node ? point.node->GetComponent<Ctrl_PosicionMolino>() : nullptr;
    return punto && punto->ficha && punto->ficha->numJugador == game_.turnoJugador;
}

games::TypedMove MorrisKeys::Read(std::string_view text) {
    // Half a turn is already played here, while ReadTurnText knows only whole turns.
    if (game_.eliminandoFicha) return {{}, "move_wait"};
    const ReadTurno read = ReadTurnText(text, Live());
    if (!read.turno) return {{}, read.error.starts_with("ambiguous") ? "move_ambiguous" : "move_illegal"};
    games::TypedMove move;
    engine::Node* to = Point(read.turno->hasta);
    if (read.turno->desde) {
        engine::Node* from = Point(*read.turno->desde);
        // The target comes first and the origin second.
        move.gestures.push_back({[to] { return to; }, [from] { return from; }});
    } else {
        move.gestures.push_back({[to] { return to; }, {}});
    }
    // The removal must follow the gesture that closes the mill.
    if (read.turno->quitada) {
        engine::Node* quitada = Point(*read.turno->quitada);
        move.gestures.push_back({[quitada] { return quitada; }, {}});
    }
    return move;
}

std::string MorrisKeys::PositionText() {
    return game_.TextoPosicion();
}

std::string MorrisKeys::MatchText() {
    return game_.TextoPartida();
}

}  // namespace morris
