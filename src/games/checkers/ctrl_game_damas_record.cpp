// The checkers match's record: the position at every turn start, the squares of the last move,
// and the undo that goes back to one of them.
#include <cstdlib>

#include "app/end_of_match_panel.h"
#include "app/game_manager.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/node.h"
#include "games/checkers/board.h"
#include "games/checkers/ctrl_casilla_damas.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/ctrl_ia_damas.h"
#include "games/checkers/notation.h"
#include "games/common/match_controls.h"
#include "games/common/match_result.h"
#include "games/common/resumed_match.h"
#include "games/common/saved_match.h"

namespace checkers {

Ctrl_GameDamas::MomentoPartida Ctrl_GameDamas::MomentoActual() const {
    return {Guardar(), ultimo_};
}

// Runs as a turn begins and closes the previous one: the first call opens the record, later calls
// pair the position now on the board with the move that led to it. With no pending move, as after
// RestaurarMomento, nothing is added, so a restored turn is not recorded twice.
void Ctrl_GameDamas::RegistrarInicioTurno() {
    if (!llevarHistorial) return;
    if (!historial_.Begun()) {
        // A new match: a match left unfinished before is given up.
        historial_.Begin(MomentoActual());
        if (!reproduciendo_) games::SavedMatch(GetApp().Services(), games::kGameCheckers).Remove();
    } else if (jugadaPendiente_ && ultimo_.size() >= 2) {
        TurnoDamas turno;
        for (const auto& p : ultimo_) turno.camino.push_back({p[0], p[1]});
        // The first step decides: going from row 5 to row 4 differs by 1 and is a plain move,
        // while 5 to 3 differs by 2 and counts as a capture.
        turno.captura = std::abs(ultimo_[1][0] - ultimo_[0][0]) >= 2;
        historial_.Record(MomentoActual(), TurnText(turno), *jugadaPendiente_);
        // Saving during a replay would overwrite the match being read with a partial record.
        if (!reproduciendo_ && !terminado) GuardarPartida();
    }
    // The pending move belongs to the turn just closed; left set, it would be recorded again at
    // the next turn start.
    jugadaPendiente_.reset();
    textoPendiente_.clear();
}

bool Ctrl_GameDamas::PuedeDeshacer() const {
    if (!llevarHistorial || !tableroCompleto_ || !partidaIniciada_ || terminado) return false;
    // Between two people 0 names no player, so either side's move can be taken back; against the
    // computer the search is for a move of kPlayer1.
    return historial_.CanUndo(jugadaPendiente_, tipoAct == tipoPartida::multiLocal ? 0 : kPlayer1);
}

void Ctrl_GameDamas::Deshacer() {
    if (!PuedeDeshacer()) return;
    const MomentoPartida* destino =
        historial_.UndoFrom(jugadaPendiente_, tipoAct == tipoPartida::multiLocal ? 0 : kPlayer1);
    if (!destino) return;
    // The pointer leads into the record, so a copy keeps the position valid whatever the restored
    // turn does to it.
    const MomentoPartida copia = *destino;
    RestaurarMomento(copia);
    // The file holds the match as it now stands, so Continue goes on from here.
    GuardarPartida();
}

// Leaves the record itself alone: callers first bring it to the matching turn, through UndoFrom or
// a finished replay.
void Ctrl_GameDamas::RestaurarMomento(const MomentoPartida& m) {
    if (!tableroCompleto_) return;
    Restaurar(m.momento);
    jugadaPendiente_.reset();
    textoPendiente_.clear();
    MarcarUltimo(m.ultimo);
    partidaIniciada_ = true;
    if (pDificultad) pDificultad->SetActive(false);
    if (pFin) pFin->GetNode().SetActive(false);
    // The turn begins as after a turn change: its capture markers, and the computer's wait.
    if (!terminado) {
        // Restaurar cancels every wait, so the computer's must be started after it.
        if (tipoAct == tipoPartida::vsCpu && turnoAct == kPlayer2) EsperarYMovIa();
        ComprobarOpcionesMovimiento();
    }
    ActualizarDeshacer();
}

// The old squares are cleared before the new ones are lit, so a square in both lists ends up
// marked. Coordinates index the grid directly and must lie on the board.
void Ctrl_GameDamas::MarcarUltimo(std::vector<std::array<int, 2>> casillas) {
    const auto mostrar = [this](const std::vector<std::array<int, 2>>& lista, bool activo) {
        for (const auto& p : lista) {
            const Ctrl_CasillaDamas* c = mCasillas[p[0]][p[1]];
            if (engine::Node* marca = c ? c->GetNode().Find("UltimoMov") : nullptr) marca->SetActive(activo);
        }
    };
    mostrar(ultimo_, false);
    ultimo_ = std::move(casillas);
    mostrar(ultimo_, true);
}

std::string Ctrl_GameDamas::TextoPartida() const {
    games::MatchHeader header;
    header.game = games::kGameCheckers;
    header.mode = tipoAct == tipoPartida::multiLocal ? games::MatchMode::two : games::MatchMode::cpu;
    header.level = header.mode == games::MatchMode::cpu && iaDamas ? iaDamas->nivelIA : 0;
    // turnoAct changes as play goes on, so the starter is read from the record's first position.
    header.firstPlayer = historial_.Begun() ? historial_.Start().momento.turnoAct : turnoAct;
    // The match ends when the player to move has no move left: the last turn's player won.
    if (terminado && historial_.Moves() > 0)
        header.result = games::ResultOf(historial_.Entries().back().mark.mover);
    std::vector<std::string> jugadas;
    for (const auto& entrada : historial_.Entries()) jugadas.push_back(entrada.text);
    return games::SavedMatchText(header, true, jugadas);
}

std::string Ctrl_GameDamas::TextoPosicion() const {
    if (!historial_.Begun()) return PositionText(ObtTablero(), turnoAct);
    // The recorded turn start is used instead of the live board, so a half-played chain of
    // captures does not show.
    const Momento& m = historial_.Current().momento;
    return PositionText(m.tablero, m.turnoAct);
}

void Ctrl_GameDamas::GuardarPartida() const {
    const games::SavedMatch guardada(GetApp().Services(), games::kGameCheckers);
    if (guardada.CanSave()) guardada.Save(TextoPartida());
}

bool Ctrl_GameDamas::ContinuarGuardada() {
    if (!tableroCompleto_ || !llevarHistorial) return false;
    // The turns are played on this board as between two people, so that no computer task starts.
    const tipoPartida tipoNuevo = tipoAct;
    const int turnoNuevo = turnoAct;
    const bool iniciadaNueva = partidaIniciada_;
    // Tells apart the two failures: nothing was replayed and the board is untouched, or the replay
    // changed it and the new match must be rebuilt.
    bool reproducida = false;
    const auto guardada = games::ResumeSavedMatch(GetApp().Services(), games::kGameCheckers,
                                                  [&](const games::MatchRecord& record) {
                                                      reproducida = true;
                                                      tipoAct = tipoPartida::multiLocal;
                                                      partidaIniciada_ = true;
                                                      reproduciendo_ = true;
                                                      // Opening the record before the replay makes
                                                      // RegistrarInicioTurno add each turn to it.
                                                      historial_.Begin(MomentoActual());
                                                      const Replay r = ReplayMatch(record, *this);
                                                      reproduciendo_ = false;
                                                      return r;
                                                  });
    if (!guardada) {
        if (!reproducida) return false;
        // Back to the new match the scene began.
        tipoAct = tipoNuevo;
        // ColocarPosicion needs a begun match, so the started flag from the replay is put back
        // only afterwards.
        ColocarPosicion(StartBoard(), turnoNuevo);
        partidaIniciada_ = iniciadaNueva;
        terminado = false;
        if (pFin) pFin->GetNode().SetActive(false);
        historial_ = Historia{};
        MarcarUltimo({});
        return false;
    }
    const Replay& r = guardada->replay;
    const bool contraCpu = r.header->mode == games::MatchMode::cpu;
    // Type and level must be set before RestaurarMomento, which starts the computer's wait if the
    // turn is its own.
    tipoAct = contraCpu ? tipoPartida::vsCpu : tipoPartida::multiLocal;
    if (contraCpu && iaDamas) iaDamas->nivelIA = r.header->level;
    RestaurarMomento(historial_.Current());
    return true;
}

void Ctrl_GameDamas::ActualizarDeshacer() {
    games::MostrarDeshacer(btnDeshacer, PuedeDeshacer());
}

}  // namespace checkers
