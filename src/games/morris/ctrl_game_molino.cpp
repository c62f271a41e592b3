/*
 * Runs a match on three squares of eight points: it sets up the board, decides who begins, and
 * takes each turn from an accepted placement or move, through the mill test and a possible
 * removal, to the next turn or the end. The rules get a board read afresh from the points, while
 * each player's pieces also stand in a list, so a change must keep both in step. The computer's
 * delayed tasks act through ClickPosicion, MoverFicha and FichaEliminada, and so pass the same
 * checks as other callers. A mill holds the turn open until a piece is removed; otherwise
 * PasarTurno closes the turn and has it recorded.
 */
#include "games/morris/ctrl_game_molino.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "app/end_of_match_panel.h"
#include "app/game_manager.h"
#include "app/match_statistics.h"
#include "app/scenes.h"
#include "audio/audio_manager.h"
#include "engine/app.h"
#include "engine/random_source.h"
#include "engine/slide.h"
#include "games/common/match_controls.h"
#include "games/common/saved_match.h"
#include "games/morris/ctrl_ficha_molino.h"
#include "games/morris/ctrl_posicion_molino.h"
#include "games/morris/ia_molino.h"

namespace morris {

namespace {

// Joins square, posX and posY for the log and for ConsistencyProblem: a point with 1, 2 and 0
// reads "(1,2,0)".
std::string Nombre(const Ctrl_PosicionMolino& p) {
    return "(" + std::to_string(p.iCuadrado) + "," + std::to_string(p.posX) + "," + std::to_string(p.posY) +
           ")";
}

}  // namespace

// The points must be complete before cells can be looked up, and the mill list must exist before a
// move is tested. A new match against the computer leaves this method with iniciada_ still false,
// and SetDificultadIA starts it.
void Ctrl_GameMolino::Start() {
    if (!iaMolino) iaMolino = GetComponent<IA_Molino>();
    if (iaMolino) iaMolino->game = this;
    // Cell numbers rely on exactly eight points in each list: cell 13 is square 13 / 8 = 1, index
    // 13 % 8 = 5. With another size the set-up ends here.
    for (const auto* lista : {&lPosicionesCuadrado0, &lPosicionesCuadrado1, &lPosicionesCuadrado2}) {
        if (lista->size() != kPuntosPorCuadrado) {
            GetApp().LogLine("Ctrl_GameMolino: every square needs 8 points, found " +
                             std::to_string(lista->size()));
            return;
        }
    }
    for (int celda = 0; celda < kPuntos; ++celda) PuntoDeCelda(celda)->game = this;

    // A new match: nothing placed, nine pieces each to place.
    faseAct = fase::colocarFichas;
    numFichasJugadoresFaltan = {kFichasPorJugador, kFichasPorJugador};
    lFichasJug1.clear();
    lFichasJug2.clear();
    ActualizarContador(kJugador1);
    ActualizarContador(kJugador2);

    // Player 2 begins on a draw of 51 or more.
    turnoJugador = kJugador1;
    // A draw of 50 leaves player 1 to begin; 51 hands the first turn to player 2.
    if (GetApp().Services().random.Range(0, kSorteoInicio) >= kUmbralInicioP2) turnoJugador = kJugador2;

    ActualizarLabelTurno();
    TodasPosicionesHabilitar(true);
    IniciarListaPosiblesMolinos();

    app::GameManager* gm = app::GameManager::Instance();
    if (gm) gm->MostrarBanner(true);
    // Against the computer the difficulty panel covers the board until a level is chosen, and
    // the first move, even the computer's, waits for it.
    if (pDificultad) pDificultad->SetActive(!PartidaDosJugadores());
    // The request is cleared before it is tried, so it is acted on once. If nothing can be
    // resumed, the new match prepared above goes on.
    if (gm && gm->continuarPartida) {
        gm->continuarPartida = false;
        if (ContinuarGuardada()) return;
    }
    // Recording the first turn also removes an older saved match. Against the computer that waits
    // for the choice of a level, so merely opening the scene leaves the file in place.
    if (PartidaDosJugadores()) {
        iniciada_ = true;
        if (gm) gm->IniciarMusica(false);
        RegistrarInicioTurno();
    }
    ActualizarDeshacer();
}

// Without a GameManager the match counts as one against the computer.
bool Ctrl_GameMolino::PartidaDosJugadores() const {
    const app::GameManager* gm = app::GameManager::Instance();
    return gm && gm->tipoAct == tipoPartida::multiLocal;
}

// Player 1 is a person in both modes, player 2 only in a two-player match.
bool Ctrl_GameMolino::TurnoHumano() const {
    return turnoJugador == kJugador1 || PartidaDosJugadores();
}

// Finds a point by its place in the square's list, so each list must be in ring order. ObtPos
// searches by the coordinates stored in the points instead.
Ctrl_PosicionMolino* Ctrl_GameMolino::Punto(int q, int i) const {
    const std::vector<Ctrl_PosicionMolino*>* lista = q == 0   ? &lPosicionesCuadrado0
                                                     : q == 1 ? &lPosicionesCuadrado1
                                                     : q == 2 ? &lPosicionesCuadrado2
                                                              : nullptr;
    if (!lista || i < 0 || i >= static_cast<int>(lista->size())) return nullptr;
    return (*lista)[i];
}

Ctrl_PosicionMolino* Ctrl_GameMolino::ObtPos(int numCuadrado, int posX, int posY) const {
    if (numCuadrado > 2 || numCuadrado < 0 || posY < 0 || posX < 0 || posX > 2) return nullptr;
    const std::vector<Ctrl_PosicionMolino*>& lista = numCuadrado == 0   ? lPosicionesCuadrado0
                                                     : numCuadrado == 1 ? lPosicionesCuadrado1
                                                                        : lPosicionesCuadrado2;
    // posY needs no upper bound before the search: a value that no point carries simply ends in
    // nullptr.
    for (Ctrl_PosicionMolino* p : lista) {
        if (p->posX == posX && p->posY == posY) return p;
    }
    return nullptr;
}

// Turns each mill of the rules into its three scene points. The order of kMolinosTablero must be
// kept, because ComprobarMolino uses the index it gets from PrimerMolino to pick an entry here.
void Ctrl_GameMolino::IniciarListaPosiblesMolinos() {
    lPosiblesMolinos.clear();
    for (const Molino& molino : kMolinosTablero) {
        std::array<Ctrl_PosicionMolino*, kPuntosPorMolino> puntos{};
        for (int k = 0; k < kPuntosPorMolino; ++k) {
            // The cell gives the square in x and the ring index in y; the table then turns that
            // index into the posX and posY that ObtPos compares.
            const PosAnillo p = PosDeCelda(molino[k]);
            const PuntoRejilla r = kRejillaDeIndice[p.y];
            puntos[k] = ObtPos(p.x, r.posX, r.posY);
        }
        lPosiblesMolinos.push_back(puntos);
    }
}

void Ctrl_GameMolino::TodasPosicionesHabilitar(bool habilitar) {
    for (const std::int8_t celda : kRecorrido.celdas) {
        if (Ctrl_PosicionMolino* p = PuntoDeCelda(celda)) p->Habilitar(habilitar);
    }
}

// Nothing is cached, so a point's ficha must be up to date before the rules are asked. An absent
// point counts as empty.
Tablero Ctrl_GameMolino::ObtTablero() const {
    Tablero t{};
    for (int celda = 0; celda < kPuntos; ++celda) {
        const Ctrl_PosicionMolino* p = PuntoDeCelda(celda);
        t[celda] = static_cast<std::int8_t>(p && p->ficha ? p->ficha->numJugador : kVacio);
    }
    return t;
}

std::vector<Ctrl_FichaMolino*>& Ctrl_GameMolino::ListaDe(int jugador) {
    return jugador == kJugador1 ? lFichasJug1 : lFichasJug2;
}

// Depends on turnoJugador, so it means the other side as soon as the turn passes. The removal code
// uses it before PasarTurno for that reason.
std::vector<Ctrl_FichaMolino*>& Ctrl_GameMolino::ListaRival() {
    return ListaDe(Rival(turnoJugador));
}

void Ctrl_GameMolino::ActualizarContador(int jugador) {
    engine::Label* label = jugador == kJugador1 ? txtNumFichasFaltanP1 : txtNumFichasFaltanP2;
    // Players are numbered 1 and 2 but the array starts at 0, so player 2's count is at index 1.
    if (label) label->text = std::to_string(numFichasJugadoresFaltan[jugador - 1]);
}

// Places a new piece for the player on turn, then opens a removal or passes the turn. A call in
// the moving phase or during a removal is dropped silently; an occupied point or an empty stock is
// refused with a log line.
void Ctrl_GameMolino::ClickPosicion(Ctrl_PosicionMolino& posMolino) {
    if (faseAct != fase::colocarFichas || eliminandoFicha) return;
    if (posMolino.ficha || numFichasJugadoresFaltan[turnoJugador - 1] == 0 || !goFichas || !pfFicha) {
        GetApp().LogLine("Ctrl_GameMolino: placement on " + Nombre(posMolino) + " refused");
        return;
    }
    Sonido(&audio::AudioManager::audioMover);
    Ctrl_FichaMolino* ficha = pfFicha(*goFichas).GetComponent<Ctrl_FichaMolino>();
    ficha->game = this;
    ficha->SetPosicionAct(posMolino);
    ficha->SetNumJugador(turnoJugador);

    --numFichasJugadoresFaltan[turnoJugador - 1];
    ListaDe(turnoJugador).push_back(ficha);
    ActualizarContador(turnoJugador);
    // RegistrarInicioTurno builds the recorded turn from this mark and from the cells given to
    // MarcarUltima, where a single cell means a placement. Both must be set before the turn
    // passes.
    jugadaPendiente_ = games::MoveMark{turnoJugador, false};
    MarcarUltima({posMolino.Celda()});

    if (ComprobarMolino(posMolino, true)) {
        Eliminar1FichaRival();
    } else {
        // The eighteenth placement leaves 0 + 0 to place. The phase must change before PasarTurno,
        // which reads it to test mobility and to choose the computer's task. If that placement
        // closes a mill, FichaEliminada makes the change instead.
        if (numFichasJugadoresFaltan[0] + numFichasJugadoresFaltan[1] == 0) CambiarFaseMov();
        PasarTurno();
    }
    ComprobarTrasJugada();
}

// Tests the board as it stands, so the piece must already be on posNueva and gone from its old
// point. Only one mill is marked: a piece that closes two at once still shows three markers and
// earns one removal.
bool Ctrl_GameMolino::ComprobarMolino(const Ctrl_PosicionMolino& posNueva, bool marcar) {
    const int m = PrimerMolino(ObtTablero(), posNueva.Celda());
    if (m < 0 || m >= static_cast<int>(lPosiblesMolinos.size())) return false;
    if (marcar) {
        for (Ctrl_PosicionMolino* p : lPosiblesMolinos[m]) {
            if (p && p->ficha) p->ficha->MarcarMolino(true);
        }
    }
    return true;
}

// Opens the removal step. The turn stays with the player who closed the mill until FichaEliminada
// passes it on, and eliminandoFicha blocks placements and moves meanwhile.
void Ctrl_GameMolino::Eliminar1FichaRival() {
    Sonido(&audio::AudioManager::audioPunto);
    // No point may take a placement while a removal is pending; FichaEliminada lights the points
    // again if placing goes on.
    TodasPosicionesHabilitar(false);
    GetApp().LogLine("Ctrl_GameMolino: player " + std::to_string(turnoJugador) + " completed a mill");
    eliminandoFicha = true;

    // Pieces in a mill are protected, unless every rival piece stands in one: the board rule.
    const MascaraCeldas removibles = Removibles(ObtTablero(), Rival(turnoJugador));
    // Each rival piece is set to true or false, so a protected piece cannot keep a marker from
    // before.
    for (Ctrl_FichaMolino* f : ListaRival()) f->MarcarEliminar((removibles & Bit(f->posAct->Celda())) != 0);

    if (goAvisoEliminar) goAvisoEliminar->SetActive(TurnoHumano());
    ActualizarDeshacer();
    if (!TurnoHumano()) TurnoIAEliminarFicha();
}

// Closes the removal step: takes the piece off its point and out of its owner's list, settles the
// phase, then ends the match or passes the turn. It refuses the player's own pieces and calls made
// with no removal pending.
void Ctrl_GameMolino::FichaEliminada(Ctrl_FichaMolino& ficha) {
    if (!eliminandoFicha || ficha.numJugador == turnoJugador || !ficha.posAct) {
        GetApp().LogLine("Ctrl_GameMolino: removal refused");
        return;
    }
    GetApp().LogLine("Ctrl_GameMolino: a piece of player " + std::to_string(ficha.numJugador) +
                     " is removed");
    Sonido(&audio::AudioManager::audioComer);
    // The markers are reached through the points, so they are cleared while the three pieces of
    // the mill still stand there.
    DesmarcarMolinos();

    const int duenio = ficha.numJugador;
    // Kept for the text of the turn, which RegistrarInicioTurno writes when the turn passes. It
    // has to be read before posAct is cleared.
    quitada_ = ficha.posAct->Celda();
    if (goUltimaQuitada) {
        const engine::Node& punto = ficha.posAct->GetNode();
        goUltimaQuitada->localPosition = {
            punto.localPosition.x + (punto.size.x - goUltimaQuitada->size.x) / 2.0f,
            punto.localPosition.y + (punto.size.y - goUltimaQuitada->size.y) / 2.0f, punto.localPosition.z};
        goUltimaQuitada->SetActive(true);
    }
    // The point, the piece and the list each hold a link to clear. A link left on the point would
    // make ObtTablero count the piece still.
    ficha.posAct->ficha = nullptr;
    ficha.posAct = nullptr;
    std::vector<Ctrl_FichaMolino*>& lista = ListaDe(duenio);
    lista.erase(std::remove(lista.begin(), lista.end(), &ficha), lista.end());

    // Down to two pieces with none left to place loses; while still placing, the player plays on.
    const bool gana = static_cast<int>(lista.size()) <= 2 && numFichasJugadoresFaltan[duenio - 1] == 0;
    ficha.GetNode().Destroy();

    for (Ctrl_FichaMolino* f : ListaRival()) f->MarcarEliminar(false);
    // A mill closed by the last placement has held the phase change back until now. The highlights
    // must be settled before PasarTurno, because the recorded position includes them.
    if (faseAct == fase::colocarFichas) {
        if (numFichasJugadoresFaltan[0] + numFichasJugadoresFaltan[1] == 0) CambiarFaseMov();
        if (faseAct == fase::colocarFichas) TodasPosicionesHabilitar(true);
    }
    eliminandoFicha = false;
    if (goAvisoEliminar) goAvisoEliminar->SetActive(false);
    ReiniciarMarcadoresFichas();

    if (gana) {
        Terminar(Rival(duenio), app::MotivoFin::dosFichas);
    } else {
        PasarTurno();
    }
    ComprobarTrasJugada();
}

void Ctrl_GameMolino::DesmarcarMolinos() {
    for (const auto& molino : lPosiblesMolinos) {
        for (Ctrl_PosicionMolino* p : molino) {
            if (p && p->ficha) p->ficha->MarcarMolino(false);
        }
    }
}

void Ctrl_GameMolino::ReiniciarMarcadoresFichas() {
    for (Ctrl_FichaMolino* f : lFichasJug1) f->ReiniciarMarcadores();
    for (Ctrl_FichaMolino* f : lFichasJug2) f->ReiniciarMarcadores();
}

// Leaves its result in the shared lPosicionesValidas, replacing the list of the piece asked about
// before. A piece without a point gets an empty list.
void Ctrl_GameMolino::CalcularPosicionesValidas(const Ctrl_FichaMolino& ficha, bool marcar) {
    lPosicionesValidas.clear();
    if (!ficha.posAct) return;
    const int duenio = ficha.numJugador;
    // Flying depends on the owner's pieces on the board and on those left to place, so both go to
    // the rule; the outcome decides which targets Destinos gives.
    const bool vuela =
        PuedeVolar(static_cast<int>(ListaDe(duenio).size()), numFichasJugadoresFaltan[duenio - 1]);
    for (const std::int8_t celda : Destinos(ObtTablero(), ficha.posAct->Celda(), vuela)) {
        lPosicionesValidas.push_back(PuntoDeCelda(celda));
    }
    if (marcar) {
        for (Ctrl_PosicionMolino* p : lPosicionesValidas) p->Habilitar(true);
    }
}

// Asks about the rival of the player on turn, so PasarTurno must call it before switching. It
// stops at the first piece with a target and returns false when there is none. lPosicionesValidas
// is overwritten on the way.
bool Ctrl_GameMolino::ComprobarPuedoMover() {
    for (Ctrl_FichaMolino* f : ListaRival()) {
        CalcularPosicionesValidas(*f, false);
        if (!lPosicionesValidas.empty()) return true;
    }
    return false;
}

// Ends a turn that has no removal pending. In the moving phase a next player who cannot move
// loses, so the player who has just moved is passed to Terminar as the winner and the turn does
// not switch.
void Ctrl_GameMolino::PasarTurno() {
    if (faseAct == fase::mover && !ComprobarPuedoMover()) {
        Terminar(turnoJugador, app::MotivoFin::bloqueado);
        return;
    }
    if (turnoJugador == kJugador1) {
        turnoJugador = kJugador2;
        if (!PartidaDosJugadores()) {
            if (faseAct == fase::colocarFichas) {
                // The task only starts a wait here and acts later, so the display and the record
                // below are finished before the computer plays.
                TurnoIAColocar();
            } else {
                TurnoIaMover();
            }
        }
    } else {
        turnoJugador = kJugador1;
    }
    ActualizarLabelTurno();
    // Must follow the switch: the recorded position carries the player who is now to move, while
    // jugadaPendiente_ still names the one who moved.
    RegistrarInicioTurno();
    ActualizarDeshacer();
}

// Moves a piece that already stands on the board, and shares the mill, removal and turn steps with
// ClickPosicion. The target must be empty and the piece must belong to the player on turn.
void Ctrl_GameMolino::MoverFicha(Ctrl_FichaMolino& ficha, Ctrl_PosicionMolino& posCercanaDrag) {
    if (faseAct != fase::mover || eliminandoFicha || ficha.numJugador != turnoJugador || !ficha.posAct ||
        posCercanaDrag.ficha) {
        GetApp().LogLine("Ctrl_GameMolino: move to " + Nombre(posCercanaDrag) + " refused");
        return;
    }
    Sonido(&audio::AudioManager::audioMover);
    // Dropped by a finger or moved by the computer, the piece is drawn sliding onto its point.
    const engine::Vec3 desde = engine::Slide::DrawnAt(ficha.GetNode());
    jugadaPendiente_ = games::MoveMark{turnoJugador, false};
    // Two cells mark this as a move, departure first. The old cell must be read before posAct
    // changes.
    MarcarUltima({ficha.posAct->Celda(), posCercanaDrag.Celda()});
    // The old point is freed by hand while posAct still leads to it; otherwise the mill test would
    // see the piece in two places.
    ficha.posAct->ficha = nullptr;
    ficha.SetPosicionAct(posCercanaDrag);
    engine::Slide::Start(ficha.GetNode(), desde);
    if (ComprobarMolino(posCercanaDrag, true)) {
        Eliminar1FichaRival();
    } else {
        PasarTurno();
    }
    ComprobarTrasJugada();
}

// Hides the displays of pieces to place and turns the points off, since none takes a placement
// from here on. It must run only when both counts are zero.
void Ctrl_GameMolino::CambiarFaseMov() {
    if (goFaltanP1) goFaltanP1->SetActive(false);
    if (goFaltanP2) goFaltanP2->SetActive(false);
    faseAct = fase::mover;
    TodasPosicionesHabilitar(false);
}

// Closes the match. Both callers name the player still on turn as the winner, so TurnoHumano()
// tells the panel whether a person won.
void Ctrl_GameMolino::Terminar(int iGanador, app::MotivoFin motivo) {
    // Set before the last turn is recorded, so that RegistrarInicioTurno adds the move to the
    // history without writing the saved file, which is then removed.
    terminado = true;
    ganador = iGanador;
    RegistrarInicioTurno();
    games::SavedMatch(GetApp().Services(), games::kGameMorris).Remove();
    if (pFin) {
        pFin->TerminarGanaJugadorMolino(iGanador, TurnoHumano());
        pFin->MostrarMotivo(motivo);
        pFin->GetNode().SetActive(true);
    }
    // A two-player match, or one without the expert, is counted under level 0.
    app::CountMatch(GetApp().Services().preferences, juegos::molino,
                    PartidaDosJugadores() || !iaMolino ? 0 : iaMolino->nivelCPU, iGanador);
    if (app::GameManager* gm = app::GameManager::Instance()) gm->PartidaTerminada(iGanador);
    ActualizarDeshacer();
}

void Ctrl_GameMolino::ActualizarLabelTurno() {
    MostrarTurno(imgTurnoP1, imgTurnoP1flecha, turnoJugador == kJugador1);
    MostrarTurno(imgTurnoP2, imgTurnoP2flecha, turnoJugador == kJugador2);
}

void Ctrl_GameMolino::MostrarTurno(engine::Image* indicador, engine::Image* flecha, bool activo) {
    games::MostrarTurno(indicador, flecha, activo);
}

void Ctrl_GameMolino::SetDificultadIA(int dificultad) {
    // A second tap on the panel, or one in a two-player match, changes nothing.
    if (iniciada_ || PartidaDosJugadores()) return;
    iniciada_ = true;
    if (pDificultad) pDificultad->SetActive(false);
    if (iaMolino) iaMolino->nivelCPU = dificultad;
    if (app::GameManager* gm = app::GameManager::Instance()) gm->IniciarMusica(false);
    // Begins the history and drops an older saved match. It comes before the computer's first
    // placement, so that the starting position is what gets recorded.
    RegistrarInicioTurno();
    ActualizarDeshacer();
    if (turnoJugador == kJugador2) TurnoIAColocar();
}

void Ctrl_GameMolino::IniciarTareaCpu(const char* nombre, std::function<void()> accion) {
    GetApp().LogLine(std::string("Ctrl_GameMolino: ") + nombre);
    const float espera = GetApp().Services().random.RangeFloat(kEsperaCpuMin, kEsperaCpuMax);
    tareaCpu_ = Delay(espera, [this, accion = std::move(accion)] { CpuCuandoLista(accion); });
}

// Runs when a wait is over. It asks the expert whether its answer is ready and, if not, waits
// another 0.02 seconds, as often as needed.
void Ctrl_GameMolino::CpuCuandoLista(std::function<void()> accion) {
    // Cleared before the action runs, because the action may start the next task: a placement that
    // closes a mill leads to TurnoIAEliminarFicha. Clearing it afterwards would lose that task's
    // id, and an undo could not cancel it.
    tareaCpu_ = engine::kNoTask;
    // A search slower than the wait is asked again shortly, without holding up a frame.
    if (iaMolino && !iaMolino->RespuestaLista()) {
        tareaCpu_ = Delay(kEsperaSondeoCpu, [this, accion = std::move(accion)] { CpuCuandoLista(accion); });
        return;
    }
    accion();
}

// Each task checks, when its wait is over, that the match still wants that action from the
// computer before asking for it.
void Ctrl_GameMolino::TurnoIAColocar() {
    // The expert is told at once, so its thinking overlaps the random wait of 1.0 to 2.5 seconds
    // instead of adding to it.
    if (iaMolino) iaMolino->EmpezarTurno();
    IniciarTareaCpu("TurnoIAColocar", [this] {
        if (terminado || TurnoHumano() || faseAct != fase::colocarFichas || eliminandoFicha || !iaMolino)
            return;
        if (Ctrl_PosicionMolino* p = iaMolino->ObtMovFaseColocar().posicion) ClickPosicion(*p);
    });
}

// The removal belongs to the turn already begun, so EmpezarTurno is not called again.
void Ctrl_GameMolino::TurnoIAEliminarFicha() {
    IniciarTareaCpu("TurnoIAEliminarFicha", [this] {
        if (terminado || TurnoHumano() || !eliminandoFicha || !iaMolino) return;
        if (Ctrl_FichaMolino* f = iaMolino->ObtFichaBorrarHeuristico().ficha) FichaEliminada(*f);
    });
}

void Ctrl_GameMolino::TurnoIaMover() {
    if (iaMolino) iaMolino->EmpezarTurno();
    IniciarTareaCpu("TurnoIaMover", [this] {
        if (terminado || TurnoHumano() || faseAct != fase::mover || eliminandoFicha || !iaMolino) return;
        const Movimiento m = iaMolino->ObtMovHFaseMover();
        if (m.ficha && m.posicion) MoverFicha(*m.ficha, *m.posicion);
    });
}

bool Ctrl_GameMolino::CpuPensando() const {
    return tareaCpu_ != engine::kNoTask && IsTaskPending(tareaCpu_);
}

void Ctrl_GameMolino::ClickHome() {
    games::VolverAlMenu(GetApp());
}

void Ctrl_GameMolino::ClickRestart() {
    games::ReiniciarEscena(GetApp(), app::kSceneMolino);
}

void Ctrl_GameMolino::Sonido(engine::ClipRef audio::AudioManager::*clip) {
    if (audio::AudioManager* am = audio::AudioManager::Instance()) am->PlaySound(am->*clip, 1.0f, true);
}

// Chooses the rival's list itself because ListaRival is not const.
std::vector<Ctrl_FichaMolino*> Ctrl_GameMolino::FichasMarcadasEliminar() const {
    std::vector<Ctrl_FichaMolino*> marcadas;
    for (Ctrl_FichaMolino* f : turnoJugador == kJugador1 ? lFichasJug2 : lFichasJug1) {
        if (f->MarcaEliminarVisible()) marcadas.push_back(f);
    }
    return marcadas;
}

// Checks the match after each accepted action, with the next turn begun, a removal pending or the
// match over. With NDEBUG defined it does nothing.
void Ctrl_GameMolino::ComprobarTrasJugada() const {
#ifndef NDEBUG
    const std::string problema = ConsistencyProblem();
    if (!problema.empty()) GetApp().LogLine("Ctrl_GameMolino: inconsistent match: " + problema);
    assert(problema.empty());
#endif
}

// Returns the first disagreement found. The order counts: later checks use points and posAct links
// that earlier ones have shown to be present.
std::string Ctrl_GameMolino::ConsistencyProblem() const {
    if (turnoJugador != kJugador1 && turnoJugador != kJugador2)
        return "the player on turn is " + std::to_string(turnoJugador);
    for (int celda = 0; celda < kPuntos; ++celda) {
        const Ctrl_PosicionMolino* p = PuntoDeCelda(celda);
        if (!p) return "point " + std::to_string(celda) + " is missing";
        if (p->imgSeleccionable && p->imgSeleccionable->GetNode().ActiveSelf() != p->seleccionable)
            return "the highlight of point " + Nombre(*p) + " differs from its selectable flag";
        if (p->ficha && p->ficha->posAct != p)
            return "the piece on point " + Nombre(*p) + " stands elsewhere";
        if (p->ficha) {
            const auto& lista = p->ficha->numJugador == kJugador1 ? lFichasJug1 : lFichasJug2;
            if (std::find(lista.begin(), lista.end(), p->ficha) == lista.end())
                return "the piece on point " + Nombre(*p) + " is in no list of its owner";
        }
    }
    bool arrastrando = false;
    int marcasMolino = 0;
    for (int jugador = kJugador1; jugador <= kJugador2; ++jugador) {
        const auto& lista = jugador == kJugador1 ? lFichasJug1 : lFichasJug2;
        const int faltan = numFichasJugadoresFaltan[jugador - 1];
        const std::string quien = "player " + std::to_string(jugador);
        if (faltan < 0 || faltan > kFichasPorJugador)
            return quien + " has " + std::to_string(faltan) + " pieces to place";
        // Only an upper limit can hold, since removals lower the sum: five on the board and two to
        // place make seven after two losses.
        if (static_cast<int>(lista.size()) + faltan > kFichasPorJugador)
            return quien + " has more pieces on the board and to place than nine";
        const engine::Label* label = jugador == kJugador1 ? txtNumFichasFaltanP1 : txtNumFichasFaltanP2;
        if (label && label->text != std::to_string(faltan)) return quien + "'s count shows " + label->text;
        for (const Ctrl_FichaMolino* f : lista) {
            if (f->numJugador != jugador)
                return "a piece of player " + std::to_string(f->numJugador) + " is in " + quien + "'s list";
            if (!f->posAct || f->posAct->ficha != f) return "a piece of " + quien + " is not on its point";
            if (f->draging) arrastrando = true;
            if (f->MarcaMolinoVisible()) ++marcasMolino;
            if (f->MarcaEliminarVisible() && (!eliminandoFicha || jugador == turnoJugador))
                return "a piece of " + quien + " carries the removal marker out of turn";
        }
    }
    if (faseAct == fase::mover && numFichasJugadoresFaltan[0] + numFichasJugadoresFaltan[1] > 0)
        return "the moving phase began with pieces still to place";
    // During a removal this state is allowed, because the phase change waits for FichaEliminada.
    if (faseAct == fase::colocarFichas && !eliminandoFicha &&
        numFichasJugadoresFaltan[0] + numFichasJugadoresFaltan[1] == 0)
        return "every piece is placed but the phase did not change";
    if (eliminandoFicha) {
        if (marcasMolino != kPuntosPorMolino)
            return std::to_string(marcasMolino) + " pieces carry the mill marker";
        MascaraCeldas marcadas = 0;
        // The board has not changed since the markers were set, so working out the removable
        // pieces again must give the same cells.
        for (const Ctrl_FichaMolino* f : FichasMarcadasEliminar()) marcadas |= Bit(f->posAct->Celda());
        if (marcadas != Removibles(ObtTablero(), Rival(turnoJugador)))
            return "the removal markers differ from the pieces that may be taken";
    } else if (marcasMolino != 0) {
        return std::to_string(marcasMolino) + " pieces carry the mill marker with no removal pending";
    }
    // A piece being dragged may have its targets lit, and a finished match takes no more
    // placements, so the highlights are compared in neither case. Occupied points are left out as
    // well, since their highlight may be an old one.
    if (!terminado && !arrastrando) {
        for (int celda = 0; celda < kPuntos; ++celda) {
            const Ctrl_PosicionMolino* p = PuntoDeCelda(celda);
            const bool debe = faseAct == fase::colocarFichas && !eliminandoFicha && !p->ficha;
            if (!p->ficha && p->seleccionable != debe)
                return "point " + Nombre(*p) +
                       (debe ? " should take a placement" : " takes a placement out of turn");
        }
    }
    return {};
}

}  // namespace morris
