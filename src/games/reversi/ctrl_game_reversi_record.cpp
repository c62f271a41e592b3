// The reversi match's record: the position at every turn start, the last disc's ring, and the
// undo that goes back to one of them.
#include "app/game_manager.h"
#include "engine/app.h"
#include "engine/button.h"
#include "games/common/match_controls.h"
#include "games/reversi/ctrl_ficha_reversi.h"
#include "games/reversi/ctrl_game_reversi.h"
#include "games/reversi/disc_animation.h"

namespace reversi {

namespace {

// Against the computer the person plays player 1; 0 stands for a two-player match.
int JugadorHumano() {
    const app::GameManager* gm = app::GameManager::Instance();
    return gm && gm->tipoAct == tipoPartida::multiLocal ? 0 : kPlayer1;
}

}  // namespace

Ctrl_GameReversi::Momento Ctrl_GameReversi::MomentoActual() const {
    Momento m;
    m.tablero = ObtTablero();
    m.turno = turnoJugador;
    m.anteriorPudoMover = puedeMover;
    m.ultima = ultima_;
    return m;
}

void Ctrl_GameReversi::RegistrarInicioTurno() {
    if (!historial_.Begun()) {
        historial_.Begin(MomentoActual());
    } else if (jugadaPendiente_) {
        historial_.Record(MomentoActual(), std::move(textoPendiente_), *jugadaPendiente_);
    }
    jugadaPendiente_.reset();
    textoPendiente_.clear();
    // The last move's flips ended during the pause before this turn.
    tareasVolteo_.clear();
}

bool Ctrl_GameReversi::PuedeDeshacer() const {
    if (!partidaIniciada_ || terminado || !tableroCompleto_) return false;
    return historial_.CanUndo(jugadaPendiente_, JugadorHumano());
}

void Ctrl_GameReversi::Deshacer() {
    if (!PuedeDeshacer()) return;
    const Momento* destino = historial_.UndoFrom(jugadaPendiente_, JugadorHumano());
    if (!destino) return;
    const Momento copia = *destino;
    RestaurarMomento(copia);
}

void Ctrl_GameReversi::RestaurarMomento(const Momento& m) {
    if (!tableroCompleto_) return;
    for (engine::TaskId* tarea : {&tareaPausa_, &tareaCpu_}) {
        if (*tarea != engine::kNoTask) CancelTask(*tarea);
        *tarea = engine::kNoTask;
    }
    for (const engine::TaskId tarea : tareasVolteo_) CancelTask(tarea);
    tareasVolteo_.clear();
    jugadaPendiente_.reset();
    textoPendiente_.clear();
    terminado = false;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            Ctrl_FichaReversi& ficha = *mFichas[x][y];
            if (ficha.estadoAct != m.tablero[x][y]) ficha.SetEstado(m.tablero[x][y]);
            if (ficha.animacion) ficha.animacion->Detener();
        }
    }
    turnoJugador = m.turno;
    puedeMover = m.anteriorPudoMover;
    MarcarUltima(m.ultima);
    if (pDificultad) pDificultad->SetActive(false);
    IniciarTurno();
}

void Ctrl_GameReversi::MarcarUltima(std::optional<Cell> celda) {
    ultima_ = celda;
    if (!goUltimaJugada) return;
    goUltimaJugada->SetActive(celda.has_value());
    if (!celda) return;
    const Ctrl_FichaReversi* ficha = mFichas[celda->x][celda->y];
    if (ficha) goUltimaJugada->localPosition = ficha->GetNode().localPosition;
}

void Ctrl_GameReversi::ActualizarDeshacer() {
    games::MostrarDeshacer(btnDeshacer, PuedeDeshacer());
}

}  // namespace reversi
