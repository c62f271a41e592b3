// The reversi match's record: the position at every turn start, the last disc's ring, and the
// undo that goes back to one of them.
#include "app/end_of_match_panel.h"
#include "app/game_manager.h"
#include "engine/app.h"
#include "engine/button.h"
#include "games/common/match_controls.h"
#include "games/common/match_result.h"
#include "games/common/resumed_match.h"
#include "games/common/saved_match.h"
#include "games/reversi/ctrl_ficha_reversi.h"
#include "games/reversi/ctrl_game_reversi.h"
#include "games/reversi/disc_animation.h"
#include "games/reversi/ia_reversi.h"
#include "games/reversi/notation.h"

namespace reversi {

// puedeMover is stored as the previous player's answer, so this must be taken at a turn start
// before puedeMover is worked out for the new player. RestaurarMomento writes it back the same
// way.
Ctrl_GameReversi::Momento Ctrl_GameReversi::MomentoActual() const {
    Momento m;
    m.tablero = ObtTablero();
    m.turno = turnoJugador;
    m.anteriorPudoMover = puedeMover;
    m.ultima = ultima_;
    return m;
}

// Handles three cases: no record yet begins one, a pending move is added with the position it led
// to, and neither adds nothing. The last is what a restored turn needs, since RestaurarMomento
// clears the pending move and the record already ends at that position.
void Ctrl_GameReversi::RegistrarInicioTurno() {
    if (!historial_.Begun()) {
        // A new match: a match left unfinished before is given up.
        historial_.Begin(MomentoActual());
        games::SavedMatch(GetApp().Services(), games::kGameReversi).Remove();
    } else if (jugadaPendiente_) {
        // The pass flag is asked first because ultima_ can still hold the disc of an earlier move
        // when a pass is recorded.
        const std::string texto = jugadaPendiente_->pass || !ultima_ ? std::string(kPassText)
                                                                     : MoveText(Movimiento{false, *ultima_});
        historial_.Record(MomentoActual(), texto, *jugadaPendiente_);
        // Saving comes after Record because TextoPartida writes the recorded entries.
        GuardarPartida();
    }
    jugadaPendiente_.reset();
    textoPendiente_.clear();
    // The last move's flips ended during the pause before this turn.
    tareasVolteo_.clear();
}

bool Ctrl_GameReversi::PuedeDeshacer() const {
    if (!partidaIniciada_ || terminado || !tableroCompleto_) return false;
    return historial_.CanUndo(jugadaPendiente_, games::JugadorHumano());
}

void Ctrl_GameReversi::Deshacer() {
    if (!PuedeDeshacer()) return;
    // The pending move is handed over so that it can be taken back by itself. Restoring works from
    // a copy, so it does not lean on the record while the turn starts again.
    const Momento* destino = historial_.UndoFrom(jugadaPendiente_, games::JugadorHumano());
    if (!destino) return;
    const Momento copia = *destino;
    RestaurarMomento(copia);
    // The file holds the match as it now stands, so Continue goes on from here.
    GuardarPartida();
}

void Ctrl_GameReversi::RestaurarMomento(const Momento& m) {
    if (!tableroCompleto_) return;
    // Waiting tasks go first: a flip or a pause left over from the old position would otherwise
    // turn discs or hand over the turn on the restored board.
    for (engine::TaskId* tarea : {&tareaPausa_, &tareaCpu_}) {
        if (*tarea != engine::kNoTask) CancelTask(*tarea);
        *tarea = engine::kNoTask;
    }
    for (const engine::TaskId tarea : tareasVolteo_) CancelTask(tarea);
    tareasVolteo_.clear();
    // The expert's search of a position taken back answers at once; its answer, for another
    // board, is never played.
    if (iaReversi) iaReversi->DetenerExperto();
    jugadaPendiente_.reset();
    textoPendiente_.clear();
    terminado = false;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            Ctrl_FichaReversi& ficha = *mFichas[x][y];
            if (ficha.estadoAct != m.tablero[x][y]) ficha.SetEstado(m.tablero[x][y]);
            // Stopped after the state is set, so the cell ends at its resting size with the cover
            // hidden.
            if (ficha.animacion) ficha.animacion->Detener();
        }
    }
    turnoJugador = m.turno;
    // Until IniciarTurno runs, puedeMover speaks for the player who moved before, which is how a
    // second pass in a row is recognised as the end.
    puedeMover = m.anteriorPudoMover;
    MarcarUltima(m.ultima);
    // A continued match gets here without a difficulty button having been pressed, so the panel is
    // closed here.
    if (pDificultad) pDificultad->SetActive(false);
    IniciarTurno();
}

// ultima_ is kept even when the scene has no ring, because the record reads it. The ring takes the
// cell's local position, so both need parents that share the same origin.
void Ctrl_GameReversi::MarcarUltima(std::optional<Cell> celda) {
    ultima_ = celda;
    if (!goUltimaJugada) return;
    goUltimaJugada->SetActive(celda.has_value());
    if (!celda) return;
    const Ctrl_FichaReversi* ficha = mFichas[celda->x][celda->y];
    if (ficha) goUltimaJugada->localPosition = ficha->GetNode().localPosition;
}

std::string Ctrl_GameReversi::TextoPartida() const {
    games::MatchHeader header;
    header.game = games::kGameReversi;
    // JugadorHumano gives 0 for a match between two people, and the level is then written as 0.
    header.mode = games::JugadorHumano() == 0 ? games::MatchMode::two : games::MatchMode::cpu;
    header.level = header.mode == games::MatchMode::cpu && iaReversi ? iaReversi->nivelIA : 0;
    header.firstPlayer = historial_.Begun() ? historial_.Start().turno : turnoJugador;
    // The counts decide a finished match.
    if (terminado && historial_.Begun()) {
        const Grid& ultimo = historial_.Current().tablero;
        const int p1 = CountDiscs(ultimo, kPlayer1);
        const int p2 = CountDiscs(ultimo, kPlayer2);
        // A final 40-24 gives player 1, and 32-32 gives 0 for a draw.
        header.result = games::ResultOf(p1 > p2 ? kPlayer1 : p2 > p1 ? kPlayer2 : 0);
    }
    std::vector<std::string> jugadas;
    for (const auto& entrada : historial_.Entries()) jugadas.push_back(entrada.text);
    return games::SavedMatchText(header, true, jugadas);
}

// Once the record has begun, this reads its last position and not the cells, so a move still
// flipping its discs does not show half done.
std::string Ctrl_GameReversi::TextoPosicion() const {
    if (!historial_.Begun()) return PositionText(ObtTablero(), turnoJugador);
    return PositionText(historial_.Current().tablero, historial_.Current().turno);
}

void Ctrl_GameReversi::GuardarPartida() const {
    const games::SavedMatch guardada(GetApp().Services(), games::kGameReversi);
    if (guardada.CanSave()) guardada.Save(TextoPartida());
}

// ReplayMatch has to accept the saved moves before the match is touched, so a false return changes
// nothing here. The level is set before the restore, which may begin the computer's turn.
bool Ctrl_GameReversi::ContinuarGuardada() {
    const auto guardada =
        games::ResumeSavedMatch(GetApp().Services(), games::kGameReversi,
                                [](const games::MatchRecord& record) { return ReplayMatch(record); });
    if (!guardada) return false;
    const Replay& r = guardada->replay;
    if (r.header->mode == games::MatchMode::cpu && iaReversi) iaReversi->nivelIA = r.header->level;

    Momento m;
    // The replay starts from the cells as they stand, so this must run while the board still has
    // its starting position.
    m.tablero = ObtTablero();
    m.turno = r.header->firstPlayer;
    historial_.Begin(m);
    for (const Movimiento& mov : r.moves) {
        // The mover is kept before the turn changes because the mark needs it. If player 1 places
        // a disc and player 2 passes, the second entry has turn 1, anteriorPudoMover false and
        // player 1's disc still as ultima.
        const int jugador = m.turno;
        m.tablero = Play(m.tablero, mov, jugador);
        m.turno = Opponent(jugador);
        m.anteriorPudoMover = !mov.pase;
        if (!mov.pase) m.ultima = mov.cell;
        historial_.Record(m, MoveText(mov), games::MoveMark{jugador, mov.pase});
    }
    RestaurarMomento(historial_.Current());
    return true;
}

void Ctrl_GameReversi::ActualizarDeshacer() {
    games::MostrarDeshacer(btnDeshacer, PuedeDeshacer());
}

}  // namespace reversi
