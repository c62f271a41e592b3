#include "games/morris/morris_keys.h"

#include "games/common/match_header.h"
#include "games/common/match_record.h"
#include "games/common/match_result.h"
#include "games/morris/ctrl_ficha_molino.h"
#include "games/morris/ctrl_game_molino.h"
#include "games/morris/ctrl_posicion_molino.h"
#include "games/morris/ia_molino.h"

namespace morris {

namespace {

using Watch = games::MoveWatch<EstadoPartida>;

std::vector<Watch::Next> NextStates(const EstadoPartida& e) {
    std::vector<Watch::Next> out;
    for (const TurnoMolino& turno : LegalTurnos(e))
        out.push_back({[turno] { return TurnText(turno); }, Play(e, turno)});
    return out;
}

}  // namespace

MorrisKeys::MorrisKeys(Ctrl_GameMolino& game, bool twoPlayers)
    : game_(game),
      twoPlayers_(twoPlayers),
      watch_(NextStates, [](const EstadoPartida& e) { return morris::PositionText(e); }) {}

EstadoPartida MorrisKeys::Live() const {
    return {game_.ObtTablero(), game_.numFichasJugadoresFaltan, game_.turnoJugador};
}

engine::Node* MorrisKeys::Point(int celda) const {
    Ctrl_PosicionMolino* punto = game_.PuntoDeCelda(celda);
    return punto ? &punto->GetNode() : nullptr;
}

std::vector<games::BoardPoint> MorrisKeys::Points() {
    std::vector<games::BoardPoint> points;
    for (int celda = 0; celda < kPuntos; ++celda) {
        const std::string text = PointText(celda);
        if (text.size() != 2) continue;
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

void MorrisKeys::Observe() {
    if (!game_.Iniciada()) return;
    if (!watch_.Started()) {
        firstPlayer_ = game_.turnoJugador;
        watch_.Start(Live());
        return;
    }
    // A mill's removal is part of its turn: the position counts once the piece is gone.
    if (game_.eliminandoFicha) return;
    const EstadoPartida live = Live();
    if (live.t == seenBoard_ && live.faltan == seenToPlace_ && live.turno == seenTurn_) return;
    seenBoard_ = live.t;
    seenToPlace_ = live.faltan;
    seenTurn_ = live.turno;
    watch_.See(morris::PositionText(live));
}

games::TypedMove MorrisKeys::Read(std::string_view text) {
    if (game_.eliminandoFicha) return {{}, "move_wait"};
    const ReadTurno read = ReadTurnText(text, Live());
    if (!read.turno) return {{}, read.error.starts_with("ambiguous") ? "move_ambiguous" : "move_illegal"};
    games::TypedMove move;
    engine::Node* to = Point(read.turno->hasta);
    if (read.turno->desde) {
        engine::Node* from = Point(*read.turno->desde);
        move.gestures.push_back({[to] { return to; }, [from] { return from; }});
    } else {
        move.gestures.push_back({[to] { return to; }, {}});
    }
    if (read.turno->quitada) {
        engine::Node* quitada = Point(*read.turno->quitada);
        move.gestures.push_back({[quitada] { return quitada; }, {}});
    }
    return move;
}

std::string MorrisKeys::PositionText() {
    return morris::PositionText(watch_.Current() ? *watch_.Current() : Live());
}

std::string MorrisKeys::MatchText() {
    games::MatchHeader header;
    header.game = std::string(games::kGameMorris);
    header.mode = twoPlayers_ ? games::MatchMode::two : games::MatchMode::cpu;
    header.level = twoPlayers_ || !game_.iaMolino ? 0 : game_.iaMolino->nivelCPU;
    header.firstPlayer = firstPlayer_;
    games::MatchRecord record = games::NewMatchRecord(header, true);
    for (const std::string& move : watch_.Moves()) record.AddMove(move);
    const auto& current = watch_.Current();
    if (current && MatchOver(*current))
        games::SetResult(record, games::ResultOf(current->turno == kJugador1 ? kJugador2 : kJugador1));
    return games::FormatMatchRecord(record);
}

}  // namespace morris
