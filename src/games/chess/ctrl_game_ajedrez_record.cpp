// The chess match's record: the position at every turn start, and the undo that goes back to one
// of them, rebuilding the piece objects by their numbers on the board.
#include <array>

#include "app/end_of_match_panel.h"
#include "app/game_manager.h"
#include "engine/app.h"
#include "engine/button.h"
#include "games/chess/ctrl_casilla.h"
#include "games/chess/ctrl_ficha_ajedrez.h"
#include "games/chess/ctrl_ficha_comida.h"
#include "games/chess/ctrl_game_ajedrez.h"
#include "games/chess/ctrl_peon_promocion.h"
#include "games/chess/ia_ajedrez.h"
#include "games/chess/notation.h"
#include "games/common/match_controls.h"
#include "games/common/match_result.h"
#include "games/common/resumed_match.h"
#include "games/common/saved_match.h"

namespace chess {

Ctrl_GameAjedrez::Momento Ctrl_GameAjedrez::MomentoActual() const {
    return {tablero, ultimo_, jugadas_, reloj_};
}

void Ctrl_GameAjedrez::RegistrarInicioTurno() {
    if (!historial_.Begun()) {
        // A new match: a match left unfinished before is given up.
        historial_.Begin(MomentoActual());
        games::SavedMatch(GetApp().Services(), games::kGameChess).Remove();
    } else if (jugadaPendiente_ && ultimo_) {
        // The move's text is read off the position before it, with the piece a pawn became.
        const TableroAjedrez& antes = historial_.Current().tablero;
        MovimientoAjedrez mov{fichaMovida_, (*ultimo_)[0], (*ultimo_)[1], std::nullopt};
        if (fichaMovida_ != TableroAjedrez::kSinPieza && antes.P(fichaMovida_).ficha == Ficha::peon &&
            tablero.P(fichaMovida_).ficha != Ficha::peon) {
            mov.promocion = tablero.P(fichaMovida_).ficha;
        }
        const auto enTablero = [](const TableroAjedrez& t) {
            int n = 0;
            for (int id = 0; id < t.NumPiezas(); ++id) n += t.P(id).enTablero ? 1 : 0;
            return n;
        };
        const bool peon =
            fichaMovida_ != TableroAjedrez::kSinPieza && antes.P(fichaMovida_).ficha == Ficha::peon;
        reloj_ = peon || enTablero(tablero) < enTablero(antes) ? 0 : historial_.Current().reloj + 1;
        historial_.Record(MomentoActual(), San(antes, mov), *jugadaPendiente_);
        // The last move may have ended the match, which removed the file.
        if (!terminada_) GuardarPartida();
    }
    jugadaPendiente_.reset();
    textoPendiente_.clear();
}

bool Ctrl_GameAjedrez::PuedeDeshacer() const {
    if (!tableroCompleto_ || !partidaIniciada_ || terminada_) return false;
    return historial_.CanUndo(jugadaPendiente_, games::JugadorHumano());
}

void Ctrl_GameAjedrez::Deshacer() {
    if (!PuedeDeshacer()) return;
    const Momento* destino = historial_.UndoFrom(jugadaPendiente_, games::JugadorHumano());
    if (!destino) return;
    const Momento copia = *destino;
    RestaurarMomento(copia);
    // The file holds the match as it now stands, so Continue goes on from here.
    GuardarPartida();
}

void Ctrl_GameAjedrez::CrearWidget(int id) {
    if (!pfFicha || !goFichasNodo) return;
    engine::Node& nodo = pfFicha(*goFichasNodo);
    auto* ficha = nodo.GetComponent<Ctrl_FichaAjedrez>();
    if (!ficha) {
        nodo.Destroy();
        return;
    }
    ficha->ctrlGame = this;
    ficha->id = id;
    ficha->ActualizarImagen();
    if (lComponentes_.size() <= static_cast<std::size_t>(id)) lComponentes_.resize(id + 1, nullptr);
    lComponentes_[static_cast<std::size_t>(id)] = ficha;
    ColocarWidget(*ficha);
}

void Ctrl_GameAjedrez::RestaurarMomento(const Momento& m) {
    if (!tableroCompleto_) return;
    // Nothing of the turn being played survives: the computer's wait, its search, the end's wait,
    // the promotion chooser, the selection and its markers.
    for (engine::TaskId* tarea : {&tareaCpu_, &tareaFin_}) {
        if (*tarea != engine::kNoTask) CancelTask(*tarea);
        *tarea = engine::kNoTask;
    }
    if (ia) ia->DescartarBusqueda();
    if (fichaSelect) {
        MarcarMovimientosPosibles(false);
        fichaSelect = nullptr;
    }
    promocionPendiente_ = false;
    hayPromocionPeon = false;
    if (pPromocion) pPromocion->GetNode().SetActive(false);
    jugadaPendiente_.reset();
    textoPendiente_.clear();
    terminada_ = false;

    // The pieces again, each under its own number, in the order they were made.
    for (Ctrl_FichaAjedrez* ficha : lComponentes_) {
        if (ficha) ficha->GetNode().Destroy();
    }
    lComponentes_.clear();
    tablero = m.tablero;
    jugadas_ = m.jugadas;
    reloj_ = m.reloj;
    for (int id = 0; id < tablero.NumPiezas(); ++id) {
        if (tablero.P(id).enTablero) CrearWidget(id);
    }
    SincronizarCasillas();

    // The trays count the pieces off the board by their owner and the type they were taken as.
    std::array<int, kTiposFicha> deP1{};
    std::array<int, kTiposFicha> deP2{};
    for (int id = 0; id < tablero.NumPiezas(); ++id) {
        const Pieza& p = tablero.P(id);
        if (p.enTablero) continue;
        auto& cuenta = p.numJugador == kJugador1 ? deP1 : deP2;
        ++cuenta[static_cast<std::size_t>(p.ficha)];
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(kTiposFicha); ++k) {
        if (lFichasComidasP1[k]) lFichasComidasP1[k]->MostrarCont(deP2[k]);
        if (lFichasComidasP2[k]) lFichasComidasP2[k]->MostrarCont(deP1[k]);
    }

    ReiniciarCasillas();
    ultimo_ = m.ultimo;
    if (ultimo_) {
        for (const Pos pos : *ultimo_) {
            if (Ctrl_Casilla* casilla = Casilla(pos)) casilla->MarcarUltimoMov(true);
        }
    }

    const int turno = tablero.turnoAct;
    const bool jaque = tablero.ComprobarJaqueRey(turno);
    MostrarJaque(ReyP1(), jaque && turno == kJugador1);
    MostrarJaque(ReyP2(), jaque && turno == kJugador2);
    if (txtJauqe) txtJauqe->GetNode().SetActive(jaque);
    ActualizarLabelTurno();
    partidaIniciada_ = true;
    if (pDificultad) pDificultad->SetActive(false);
    if (pFin) pFin->GetNode().SetActive(false);

    // The computer's turn begins as after a move: the search during the wait, then its move.
    if (!TurnoHumano() && tablero.HayMovimientoLegal(turno)) {
        if (ia) ia->EmpezarBusqueda(*this);
        tareaCpu_ = Delay(kEsperaCpu, [this] {
            tareaCpu_ = engine::kNoTask;
            TurnoIA();
        });
    }
    ActualizarDeshacer();
}

std::string Ctrl_GameAjedrez::TextoPartida() const {
    games::MatchHeader header;
    header.game = games::kGameChess;
    header.mode = games::JugadorHumano() == 0 ? games::MatchMode::two : games::MatchMode::cpu;
    header.level = header.mode == games::MatchMode::cpu && ia ? ia->nivelCPU : 0;
    // The side to move without a legal move has lost, in check or not.
    const TableroAjedrez& ultimo = historial_.Current().tablero;
    if (historial_.Begun() && MatchOver(ultimo))
        header.result = games::ResultOf(ultimo.turnoAct == kJugador1 ? kJugador2 : kJugador1);
    std::vector<std::string> jugadas;
    for (const auto& entrada : historial_.Entries()) jugadas.push_back(entrada.text);
    return games::SavedMatchText(header, false, jugadas);
}

std::string Ctrl_GameAjedrez::TextoPosicion() const {
    if (!historial_.Begun()) return FormatFen({tablero, 0, 1});
    const Momento& m = historial_.Current();
    return FormatFen({m.tablero, m.reloj, 1 + m.jugadas / 2});
}

void Ctrl_GameAjedrez::GuardarPartida() const {
    const games::SavedMatch guardada(GetApp().Services(), games::kGameChess);
    if (guardada.CanSave()) guardada.Save(TextoPartida());
}

bool Ctrl_GameAjedrez::ContinuarGuardada() {
    const auto guardada =
        games::ResumeSavedMatch(GetApp().Services(), games::kGameChess,
                                [](const games::MatchRecord& record) { return ReplayMatch(record); });
    if (!guardada) return false;
    const Replay& r = guardada->replay;
    if (r.header->mode == games::MatchMode::cpu && ia) ia->nivelCPU = r.header->level;

    // The moves again on this match's own board, so that every piece keeps its number.
    PosicionAjedrez posicion{tablero};
    Momento m{tablero, std::nullopt, 0, 0};
    historial_.Begin(m);
    for (const games::RecordedMove& jugada : guardada->record.moves) {
        const ReadMovimiento leido = ReadMoveText(jugada.text, posicion.tablero);
        if (!leido.mov) break;  // the replay above read every move
        const int mueve = posicion.tablero.turnoAct;
        const std::string texto = San(posicion.tablero, *leido.mov);
        Play(posicion, *leido.mov);
        m = {posicion.tablero, std::array<Pos, 2>{leido.mov->origen, leido.mov->destino}, m.jugadas + 1,
             posicion.reloj};
        historial_.Record(m, texto, games::MoveMark{mueve, false});
    }
    RestaurarMomento(historial_.Current());
    return true;
}

void Ctrl_GameAjedrez::ActualizarDeshacer() {
    games::MostrarDeshacer(btnDeshacer, PuedeDeshacer());
}

}  // namespace chess
