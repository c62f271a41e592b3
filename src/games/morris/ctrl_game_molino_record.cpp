// The morris match's record: the position at every turn start, the rings on the last move's
// points, and the undo that goes back to one of them, rebuilding the pieces.
#include "app/end_of_match_panel.h"
#include "app/game_manager.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/node.h"
#include "games/common/match_controls.h"
#include "games/common/match_result.h"
#include "games/common/resumed_match.h"
#include "games/common/saved_match.h"
#include "games/morris/ctrl_ficha_molino.h"
#include "games/morris/ctrl_game_molino.h"
#include "games/morris/ctrl_posicion_molino.h"
#include "games/morris/ia_molino.h"
#include "games/morris/notation.h"

namespace morris {

namespace {

// The rules' view of a recorded turn start: who stands where, the pieces left to place, the turn.
EstadoPartida EstadoDe(const Ctrl_GameMolino::Momento& m) {
    // The board is filled from the two players' lists; the draw order, the highlights and the last
    // move do not matter to the rules.
    EstadoPartida e;
    e.t.fill(static_cast<std::int8_t>(kVacio));
    for (const int celda : m.fichasJug1)
        e.t[static_cast<std::size_t>(celda)] = static_cast<std::int8_t>(kJugador1);
    for (const int celda : m.fichasJug2)
        e.t[static_cast<std::size_t>(celda)] = static_cast<std::int8_t>(kJugador2);
    e.faltan = m.faltan;
    e.turno = m.turno;
    return e;
}

}  // namespace

// Copies the match as plain cell and player numbers, so the record stays usable after the pieces
// are destroyed. A pending removal has no field here: a moment stands for the start of a turn.
Ctrl_GameMolino::Momento Ctrl_GameMolino::MomentoActual() const {
    Momento m;
    if (goFichas) {
        // The order of the children is the order of drawing. A piece just removed has lost its
        // posAct and may still be among them, so it is passed over.
        for (std::size_t k = 0; k < goFichas->ChildCount(); ++k) {
            engine::Node& nodo = goFichas->Child(k);
            const auto* ficha = nodo.GetComponent<Ctrl_FichaMolino>();
            if (nodo.IsDestroyed() || !ficha || !ficha->posAct) continue;
            m.dibujo.push_back({ficha->posAct->Celda(), ficha->numJugador});
        }
    }
    // Each listed piece must stand on a point; FichaEliminada keeps this true by taking a piece
    // off the list when it clears posAct.
    for (const Ctrl_FichaMolino* f : lFichasJug1) m.fichasJug1.push_back(f->posAct->Celda());
    for (const Ctrl_FichaMolino* f : lFichasJug2) m.fichasJug2.push_back(f->posAct->Celda());
    m.faltan = numFichasJugadoresFaltan;
    m.faseAct = faseAct;
    m.turno = turnoJugador;
    m.ultima = ultima_;
    for (int celda = 0; celda < kPuntos; ++celda) {
        const Ctrl_PosicionMolino* p = PuntoDeCelda(celda);
        m.seleccionables[static_cast<std::size_t>(celda)] = p && p->seleccionable;
    }
    return m;
}

// The first call opens the history; later ones store the position reached together with the move
// that led there. Without a pending move nothing is added.
void Ctrl_GameMolino::RegistrarInicioTurno() {
    if (!historial_.Begun()) {
        // A new match: a match left unfinished before is given up.
        historial_.Begin(MomentoActual());
        games::SavedMatch(GetApp().Services(), games::kGameMorris).Remove();
    } else if (jugadaPendiente_ && !ultima_.empty()) {
        TurnoMolino turno;
        // For a move, ultima_ holds two cells: {3, 4} becomes desde 3 and hasta 4. A placement
        // such as {7} leaves desde unset and gives hasta 7.
        if (ultima_.size() == 2) turno.desde = ultima_[0];
        turno.hasta = ultima_.back();
        turno.quitada = quitada_;
        historial_.Record(MomentoActual(), TurnText(turno), *jugadaPendiente_);
        // The move that ended the match is recorded too, with no file to write.
        if (!terminado) GuardarPartida();
    }
    // These belong to the turn just closed. A quitada_ left over would put a removal into the text
    // of the next turn.
    quitada_.reset();
    jugadaPendiente_.reset();
    textoPendiente_.clear();
}

bool Ctrl_GameMolino::PuedeDeshacer() const {
    if (!iniciada_ || terminado) return false;
    // The last argument says whose moves count: 0 in a two-player match, player 1 against the
    // computer. Deshacer must pass the same value.
    return historial_.CanUndo(jugadaPendiente_, PartidaDosJugadores() ? 0 : kJugador1);
}

void Ctrl_GameMolino::Deshacer() {
    if (!PuedeDeshacer()) return;
    const Momento* destino = historial_.UndoFrom(jugadaPendiente_, PartidaDosJugadores() ? 0 : kJugador1);
    if (!destino) return;
    // Restoring works on a copy, so it does not depend on the record the pointer leads to.
    const Momento copia = *destino;
    RestaurarMomento(copia);
    // The file holds the match as it now stands, so Continue goes on from here.
    GuardarPartida();
}

// Rebuilds the whole scene state from a moment and leaves the history alone. Both Deshacer and
// ContinuarGuardada end here. Without a parent node or a way to make pieces it returns before
// changing anything.
void Ctrl_GameMolino::RestaurarMomento(const Momento& m) {
    if (!goFichas || !pfFicha) return;
    // A waiting task must go first. Its own checks could pass again in the restored position, and
    // it would then play beside the task started below.
    if (tareaCpu_ != engine::kNoTask) CancelTask(tareaCpu_);
    tareaCpu_ = engine::kNoTask;
    // The expert's search of a position taken back ends at once.
    if (iaMolino) iaMolino->PararBusqueda();
    jugadaPendiente_.reset();
    textoPendiente_.clear();
    quitada_.reset();
    terminado = false;
    ganador = 0;
    eliminandoFicha = false;
    if (goAvisoEliminar) goAvisoEliminar->SetActive(false);

    // The pieces again, in the order they are drawn, on their points.
    for (auto* lista : {&lFichasJug1, &lFichasJug2}) {
        for (Ctrl_FichaMolino* f : *lista) f->GetNode().Destroy();
        lista->clear();
    }
    // Links each cell to its new piece, so that the players' lists can be refilled in their own
    // order, which may differ from the draw order.
    std::array<Ctrl_FichaMolino*, kPuntos> enCelda{};
    // The old pieces are gone, so the points must drop their links before new pieces are put on
    // them.
    for (int celda = 0; celda < kPuntos; ++celda) {
        if (Ctrl_PosicionMolino* p = PuntoDeCelda(celda)) p->ficha = nullptr;
    }
    for (const auto& [celda, jugador] : m.dibujo) {
        Ctrl_PosicionMolino* punto = PuntoDeCelda(celda);
        auto* ficha = pfFicha(*goFichas).GetComponent<Ctrl_FichaMolino>();
        if (!punto || !ficha) continue;
        ficha->game = this;
        ficha->SetPosicionAct(*punto);
        ficha->SetNumJugador(jugador);
        enCelda[static_cast<std::size_t>(celda)] = ficha;
    }
    // Each cell listed here must also be in dibujo, since its entry in enCelda is filled only by
    // the loop above.
    for (const int celda : m.fichasJug1) lFichasJug1.push_back(enCelda[static_cast<std::size_t>(celda)]);
    for (const int celda : m.fichasJug2) lFichasJug2.push_back(enCelda[static_cast<std::size_t>(celda)]);

    numFichasJugadoresFaltan = m.faltan;
    ActualizarContador(kJugador1);
    ActualizarContador(kJugador2);
    faseAct = m.faseAct;
    const bool colocando = faseAct == fase::colocarFichas;
    if (goFaltanP1) goFaltanP1->SetActive(colocando);
    if (goFaltanP2) goFaltanP2->SetActive(colocando);
    for (int celda = 0; celda < kPuntos; ++celda) {
        Ctrl_PosicionMolino* p = PuntoDeCelda(celda);
        if (!p) continue;
        // The flag and its image are set together, occupied points included, because
        // ConsistencyProblem requires the two to agree.
        p->seleccionable = m.seleccionables[static_cast<std::size_t>(celda)];
        if (p->imgSeleccionable) p->imgSeleccionable->GetNode().SetActive(p->seleccionable);
    }
    turnoJugador = m.turno;
    ActualizarLabelTurno();
    MarcarUltima(m.ultima);
    iniciada_ = true;
    if (pDificultad) pDificultad->SetActive(false);
    if (pFin) pFin->GetNode().SetActive(false);

    // This comes after the phase, the turn and the pieces are back, since the expert starts on the
    // position at once. It applies when the restored turn is the computer's, as in a match saved
    // before its reply.
    if (!TurnoHumano()) {
        if (colocando) {
            TurnoIAColocar();
        } else {
            TurnoIaMover();
        }
    }
    ActualizarDeshacer();
}

// Stores the cells of the last move and places the rings. It accepts at most two cells, as the
// subtraction below is unsigned and would wrap with more.
void Ctrl_GameMolino::MarcarUltima(std::vector<int> celdas) {
    ultima_ = std::move(celdas);
    // A new move (or a restored position) ends the mark of the removal before it.
    if (goUltimaQuitada) goUltimaQuitada->SetActive(false);
    // The ring of the point reached is the last; a placement has only that one.
    for (std::size_t k = 0; k < goUltimaJugada.size(); ++k) {
        engine::Node* anillo = goUltimaJugada[k];
        if (!anillo) continue;
        // With one cell desde is 1, so ring 0 is hidden and ring 1 takes ultima_[0]. With two it
        // is 0 and both show; with none it is 2 and both are hidden.
        const std::size_t desde = goUltimaJugada.size() - ultima_.size();
        const bool mostrar = k >= desde;
        anillo->SetActive(mostrar);
        if (!mostrar) continue;
        const Ctrl_PosicionMolino* punto = PuntoDeCelda(ultima_[k - desde]);
        if (!punto) continue;
        const engine::Node& nodo = punto->GetNode();
        // Centres the ring on the point even when their sizes differ: a point at x 100 and 40 wide
        // with a ring 60 wide gives 100 + (40 - 60) / 2 = 90.
        anillo->localPosition = {nodo.localPosition.x + (nodo.size.x - anillo->size.x) / 2.0f,
                                 nodo.localPosition.y + (nodo.size.y - anillo->size.y) / 2.0f,
                                 nodo.localPosition.z};
    }
}

// Only the header and the text of each turn are written; ContinuarGuardada gets the positions back
// by replaying them.
std::string Ctrl_GameMolino::TextoPartida() const {
    games::MatchHeader header;
    header.game = games::kGameMorris;
    header.mode = PartidaDosJugadores() ? games::MatchMode::two : games::MatchMode::cpu;
    header.level = header.mode == games::MatchMode::cpu && iaMolino ? iaMolino->nivelCPU : 0;
    // Taken from the first recorded position, because turnoJugador changes with each turn. Before
    // the history begins, the player on turn is still the one who starts.
    header.firstPlayer = historial_.Begun() ? historial_.Start().turno : turnoJugador;
    if (terminado) header.result = games::ResultOf(ganador);
    std::vector<std::string> jugadas;
    for (const auto& entrada : historial_.Entries()) jugadas.push_back(entrada.text);
    return games::SavedMatchText(header, true, jugadas);
}

// Once the history has begun, a move still waiting for its removal is left out, as the text comes
// from the last turn start and not from the live board.
std::string Ctrl_GameMolino::TextoPosicion() const {
    if (!historial_.Begun())
        return PositionText(EstadoPartida{ObtTablero(), numFichasJugadoresFaltan, turnoJugador});
    return PositionText(EstadoDe(historial_.Current()));
}

void Ctrl_GameMolino::GuardarPartida() const {
    const games::SavedMatch guardada(GetApp().Services(), games::kGameMorris);
    if (guardada.CanSave()) guardada.Save(TextoPartida());
}

// Rebuilds the history turn by turn from the saved moves, then shows its last position. Nothing in
// the match changes until the file has been read and replayed.
bool Ctrl_GameMolino::ContinuarGuardada() {
    const auto guardada =
        games::ResumeSavedMatch(GetApp().Services(), games::kGameMorris,
                                [](const games::MatchRecord& record) { return ReplayMatch(record); });
    if (!guardada) return false;
    const Replay& r = guardada->replay;
    // Set before the position is restored, because that may start the computer's turn at once.
    if (r.header->mode == games::MatchMode::cpu && iaMolino) iaMolino->nivelCPU = r.header->level;

    // A position of the rules as the match shows it between turns.
    const auto momento = [](const EstadoPartida& e, std::vector<int> ultima) {
        Momento m;
        for (int celda = 0; celda < kPuntos; ++celda) {
            const int jugador = e.t[static_cast<std::size_t>(celda)];
            if (jugador == kVacio) {
                // Empty points are lit only while placing. Occupied ones keep the default false,
                // since the saved moves do not tell what their highlight was.
                m.seleccionables[static_cast<std::size_t>(celda)] = e.Colocando();
                continue;
            }
            // The saved moves give no draw order, so the pieces go in by cell number.
            m.dibujo.push_back({celda, jugador});
            (jugador == kJugador1 ? m.fichasJug1 : m.fichasJug2).push_back(celda);
        }
        m.faltan = e.faltan;
        m.faseAct = e.Colocando() ? fase::colocarFichas : fase::mover;
        m.turno = e.turno;
        m.ultima = std::move(ultima);
        return m;
    };
    EstadoPartida e;
    e.turno = r.header->firstPlayer;
    historial_.Begin(momento(e, {}));
    for (const TurnoMolino& turno : r.moves) {
        // Play returns a state with its own turno, so the player who made the move is read first.
        // If player 2 begins, the first entry is marked with player 2.
        const int jugador = e.turno;
        e = Play(e, turno);
        std::vector<int> ultima;
        if (turno.desde) ultima.push_back(*turno.desde);
        ultima.push_back(turno.hasta);
        historial_.Record(momento(e, std::move(ultima)), TurnText(turno), games::MoveMark{jugador, false});
    }
    // The history has already begun by now, so the next RegistrarInicioTurno adds a turn to it
    // instead of starting afresh and removing the saved file.
    RestaurarMomento(historial_.Current());
    return true;
}

// Needed after each change to iniciada_, terminado, the pending move or the history, since the
// button does not follow them by itself.
void Ctrl_GameMolino::ActualizarDeshacer() {
    games::MostrarDeshacer(btnDeshacer, PuedeDeshacer());
}

}  // namespace morris
