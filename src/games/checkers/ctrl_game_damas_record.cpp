// The checkers match's record: the position at every turn start, the squares of the last move,
// and the undo that goes back to one of them.
#include "app/end_of_match_panel.h"
#include "engine/button.h"
#include "engine/node.h"
#include "games/checkers/ctrl_casilla_damas.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/common/match_controls.h"

namespace checkers {

Ctrl_GameDamas::MomentoPartida Ctrl_GameDamas::MomentoActual() const {
    return {Guardar(), ultimo_};
}

void Ctrl_GameDamas::RegistrarInicioTurno() {
    if (!llevarHistorial) return;
    if (!historial_.Begun()) {
        historial_.Begin(MomentoActual());
    } else if (jugadaPendiente_) {
        historial_.Record(MomentoActual(), std::move(textoPendiente_), *jugadaPendiente_);
    }
    jugadaPendiente_.reset();
    textoPendiente_.clear();
}

bool Ctrl_GameDamas::PuedeDeshacer() const {
    if (!llevarHistorial || !tableroCompleto_ || !partidaIniciada_ || terminado) return false;
    return historial_.CanUndo(jugadaPendiente_, tipoAct == tipoPartida::multiLocal ? 0 : kPlayer1);
}

void Ctrl_GameDamas::Deshacer() {
    if (!PuedeDeshacer()) return;
    const MomentoPartida* destino =
        historial_.UndoFrom(jugadaPendiente_, tipoAct == tipoPartida::multiLocal ? 0 : kPlayer1);
    if (!destino) return;
    const MomentoPartida copia = *destino;
    RestaurarMomento(copia);
}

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
        if (tipoAct == tipoPartida::vsCpu && turnoAct == kPlayer2) EsperarYMovIa();
        ComprobarOpcionesMovimiento();
    }
    ActualizarDeshacer();
}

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

void Ctrl_GameDamas::ActualizarDeshacer() {
    games::MostrarDeshacer(btnDeshacer, PuedeDeshacer());
}

}  // namespace checkers
