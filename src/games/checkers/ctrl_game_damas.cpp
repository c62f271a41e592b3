/*
 * Runs a checkers match over a grid of square components. The squares answer what a piece may do;
 * the controller keeps the turn, both piece lists, the capture counters and the chain state in
 * step with them. RealizarMovimiento applies a step or jump, then either continues the chain or
 * schedules CambiarTurno after a pause. CambiarTurno works out the next side's options and ends
 * the match when it has none. The waits are tasks held by id, so code that replaces the position
 * first drops them through SoltarJugadaEnCurso.
 */
#include "games/checkers/ctrl_game_damas.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "app/end_of_match_panel.h"
#include "app/game_manager.h"
#include "app/match_statistics.h"
#include "app/scenes.h"
#include "audio/audio_manager.h"
#include "engine/app.h"
#include "engine/random_source.h"
#include "engine/slide.h"
#include "games/checkers/ctrl_casilla_damas.h"
#include "games/checkers/ctrl_ia_damas.h"
#include "games/common/match_controls.h"
#include "games/common/saved_match.h"

namespace checkers {

namespace {

void Quitar(std::vector<Ctrl_CasillaDamas*>& lista, const Ctrl_CasillaDamas* casilla) {
    // A square is listed at most once, so removing the first match is enough. A square that is not
    // listed changes nothing, and the others keep their order.
    const auto it = std::find(lista.begin(), lista.end(), casilla);
    if (it != lista.end()) lista.erase(it);
}

std::string Nombre(const Ctrl_CasillaDamas& c) {
    return "(" + std::to_string(c.posX) + "," + std::to_string(c.posY) + ")";
}

// Where a point of the scene lies on the flying pieces' canvas.
engine::Vec3 EnCanvas(const engine::Node& node, const app::GameManager& gm) {
    const engine::Vec3 mundo = node.WorldPosition();
    // Without a canvas the origin is zero and the world point comes back unchanged.
    const engine::Vec3 origen = gm.goCanvas ? gm.goCanvas->WorldPosition() : engine::Vec3{};
    return {mundo.x - origen.x, mundo.y - origen.y, mundo.z - origen.z};
}

}  // namespace

// The squares must be wired before the pieces are placed, and the mode must be known before
// deciding whether play begins now or waits for SetDificultad.
void Ctrl_GameDamas::Start() {
    iaDamas = GetComponent<Ctrl_IaDamas>();
    // A game manager's choice overrides the mode set on the component beforehand.
    if (const app::GameManager* gm = app::GameManager::Instance()) tipoAct = gm->tipoAct;
    IniciarCasillas();
    // The steps below use grid entries without a null check, so an incomplete board stops here.
    if (!tableroCompleto_) return;
    IniciarPiezas();

    turnoAct = kPlayer1;
    if (GetApp().Services().random.Range(0, kSorteoInicio) >= kUmbralInicioP2) turnoAct = kPlayer2;

    app::GameManager* gm = app::GameManager::Instance();
    if (tipoAct == tipoPartida::multiLocal) {
        if (pDificultad) pDificultad->SetActive(false);
        if (gm) gm->IniciarMusica(false);
        partidaIniciada_ = true;
    } else if (pDificultad) {
        // Against the computer, play stays closed until a level is chosen; partidaIniciada_
        // remains false and taps are ignored.
        pDificultad->SetActive(true);
    }
    ActualizarLabelTurno();
    ActualizarPuntos();
    if (gm) gm->MostrarBanner(true);
    if (gm && gm->continuarPartida) {
        // The request is used up even if continuing fails; the new match set up above then goes
        // on.
        gm->continuarPartida = false;
        if (ContinuarGuardada()) return;
    }
    if (partidaIniciada_) RegistrarInicioTurno();
    ActualizarDeshacer();
}

void Ctrl_GameDamas::IniciarCasillas() {
    mCasillas = {};
    const std::size_t hijos = goCasillasNodo ? goCasillasNodo->ChildCount() : 0;
    int encontradas = 0;
    for (std::size_t k = 0; k < hijos && k < static_cast<std::size_t>(kSquareCount); ++k) {
        // A child without the component still uses up its index, so it leaves a hole in the grid
        // rather than shifting the later squares.
        auto* casilla = goCasillasNodo->Child(k).GetComponent<Ctrl_CasillaDamas>();
        if (!casilla) continue;
        casilla->game = this;
        // Child 10 gets x = 10 % 8 = 2 and y = 10 / 8 = 1.
        casilla->posX = static_cast<int>(k % kBoardSize);
        casilla->posY = static_cast<int>(k / kBoardSize);
        mCasillas[casilla->posX][casilla->posY] = casilla;
        ++encontradas;
    }
    tableroCompleto_ = encontradas == kSquareCount;
    if (!tableroCompleto_) {
        GetApp().LogLine("Ctrl_GameDamas: the board needs 64 squares, found " + std::to_string(encontradas));
    }
}

void Ctrl_GameDamas::IniciarPiezas() {
    lFichasP1.clear();
    lFichasP2.clear();
    // Row by row, each from left to right: the order in which each player's men are listed.
    const Board inicio = StartBoard();
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            if (inicio[x][y].player != kEmpty) CrearFicha(inicio[x][y].player, x, y);
        }
    }
    // ConsistencyProblem compares the capture counters with these starting counts.
    piezasInicialesP1_ = kPiecesPerPlayer;
    piezasInicialesP2_ = kPiecesPerPlayer;
}

// Appends without looking for an earlier entry, so the square must not be in a list yet. SetEstado
// also removes a crown; a king needs Promocionar afterwards.
void Ctrl_GameDamas::CrearFicha(int iJugador, int posX, int posY) {
    Ctrl_CasillaDamas* casilla = mCasillas[posX][posY];
    casilla->SetEstado(iJugador);
    ListaDe(iJugador).push_back(casilla);
}

bool Ctrl_GameDamas::TurnoHumano() const {
    // Against the computer, player 1 is the human side.
    return tipoAct == tipoPartida::multiLocal || turnoAct == kPlayer1;
}

void Ctrl_GameDamas::SetDificultad(int iDificultad) {
    // The panel acts once: a second tap, or one after play began, would start a second computer task.
    if (!tableroCompleto_ || partidaIniciada_) return;
    partidaIniciada_ = true;
    // The level is stored before EsperarYMovIa below starts the computer's turn.
    if (iaDamas) iaDamas->nivelIA = iDificultad;
    if (pDificultad) pDificultad->SetActive(false);
    RegistrarInicioTurno();
    // When the draw gave player 2 the first move, the computer's turn could not start in Start,
    // because the level was not chosen yet.
    if (turnoAct == kPlayer2) EsperarYMovIa();
    if (app::GameManager* gm = app::GameManager::Instance()) gm->IniciarMusica(false);
}

void Ctrl_GameDamas::ActualizarLabelTurno() {
    MostrarTurno(imgTurnoP1, imgTurnoP1flecha, turnoAct == kPlayer1);
    MostrarTurno(imgTurnoP2, imgTurnoP2flecha, turnoAct == kPlayer2);
}

void Ctrl_GameDamas::MostrarTurno(engine::Image* indicador, engine::Image* flecha, bool activo) {
    games::MostrarTurno(indicador, flecha, activo);
}

void Ctrl_GameDamas::ClickCasilla(Ctrl_CasillaDamas& casilla) {
    // No tap counts before play begins, after the match, or between the last move of a turn and
    // the turn change, when the player who has just moved would otherwise start a second move.
    if (!partidaIniciada_ || terminado || EnPausa()) return;
    // During a chain a tap on a piece falls through to the last test. Only empty landings are
    // marked then, so the player cannot switch to another piece.
    if (casilla.estado != kEmpty && !seguirComiendo) {
        DesactivarMovsPosibles();
        if (casillaSelect) casillaSelect->Seleccionado(false);
        casilla.Seleccionado(true);
        casillaSelect = &casilla;
        // A forced capture is enforced here: while puedoComer is set, Destinos gives captures
        // only, so a piece that can merely step gets no marked square.
        const Lista destinos = casilla.Destinos();
        for (Ctrl_CasillaDamas* d : destinos) d->MostrarMovPosible(true);
        return;
    }
    // The marker is the whole legality check for a tap, which is why the markers are cleared
    // whenever the selection or the position changes.
    if (casilla.movPosible && casillaSelect) RealizarMovimiento(*casillaSelect, casilla);
}

// Applies the move without testing it against the rules, so callers must pass a destination the
// squares have offered. Both the first jump of a capture and each later one come through here.
void Ctrl_GameDamas::RealizarMovimiento(Ctrl_CasillaDamas& o, Ctrl_CasillaDamas& d) {
    // A chain's next capture adds its landing to the move begun by the first.
    if (llevarHistorial) {
        std::vector<std::array<int, 2>> casillas;
        // This reads the chain state before it is reset below. A jump from (1,5) to (3,3) followed
        // by one to (5,1) is thus recorded as a single path of three squares.
        if (seguirComiendo && casillaSeguir_ == &o)
            casillas = ultimo_;
        else
            casillas.push_back({o.posX, o.posY});
        casillas.push_back({d.posX, d.posY});
        MarcarUltimo(std::move(casillas));
        jugadaPendiente_ = games::MoveMark{o.estado == kPlayer1 ? kPlayer1 : kPlayer2, false};
    }
    // The owner is read while the origin still holds the piece. The moved piece goes to the end of
    // its list, so list order changes during play.
    Lista& lista = ListaDe(o.estado == kPlayer1 ? kPlayer1 : kPlayer2);
    Quitar(lista, &o);
    lista.push_back(&d);

    // SetEstado always leaves a man, so the crown is remembered here and put back on the
    // destination.
    const bool eraReyna = o.esReyna;
    seguirComiendo = false;
    casillaSeguir_ = nullptr;
    lSeguir_.clear();
    if (casillaSelect) casillaSelect->Seleccionado(false);

    // The destination copies the owner first; emptying the origin before this would lose it.
    d.SetEstado(o.estado);
    o.SetEstado(kEmpty);
    if (eraReyna) d.Promocionar(false);
    // The piece is drawn sliding from the square it left; a chain slides jump by jump.
    if (o.imgFicha && d.imgFicha)
        engine::Slide::Start(d.imgFicha->GetNode(), engine::Slide::DrawnAt(o.imgFicha->GetNode()));

    // A step changes x by one and a jump by two or more, so the distance alone tells them apart.
    const bool captura = std::abs(o.posX - d.posX) >= 2;
    Sonar(captura);
    if (captura) {
        // The captured piece is one square back from the landing. For a king going from (1,5) to
        // (4,2), a is -1 and b is 1, which gives (3,3).
        const int a = d.posX > o.posX ? -1 : 1;
        const int b = d.posY > o.posY ? -1 : 1;
        ComerCasilla(*mCasillas[d.posX + a][d.posY + b]);
        // The piece keeps capturing from where it landed, with its rules as it stands there: a
        // man that has just reached its far row is still a man here and cannot go on.
        Lista continuacion = d.ObtCasillasPuedoComer(true);
        if (!continuacion.empty()) {
            // Set only after the search above: with the flag on, a king finds just the pieces next
            // to it. lSeguir_ keeps the wider result for Destinos.
            seguirComiendo = true;
            casillaSeguir_ = &d;
            lSeguir_ = continuacion;
            // The old destinations go before the new landings are marked; the other way round
            // would erase the new ones too.
            DesactivarMovsPosibles();
            if (TurnoHumano()) {
                if (casillaSelect) casillaSelect->Seleccionado(false);
                d.Seleccionado(true);
                casillaSelect = &d;
                for (Ctrl_CasillaDamas* c : continuacion) c->MostrarMovPosible(true);
            } else {
                EsperarMovSeguirComiendoIA(&d, std::move(continuacion));
            }
        }
    }
    // Men only move forward, so of the two end rows a man can arrive only on its far one. Crowning
    // after the search for more captures keeps the new king from using its powers in the same
    // turn.
    if (!d.esReyna && (d.posY == kFarRowP1 || d.posY == kFarRowP2)) d.Promocionar(true);
    // While a chain continues the turn stays with the same player, and the next jump decides
    // again.
    if (!seguirComiendo) EsperarYCambiarTurno();
    ActualizarDeshacer();
    ComprobarEnDepuracion();
}

// A capture counts for the other side: a piece of player 1 raises puntosP2_ and flies to player
// 2's pile. The owner must be read before the square is emptied at the end.
void Ctrl_GameDamas::ComerCasilla(Ctrl_CasillaDamas& c) {
    engine::Node* pila = nullptr;
    if (c.estado == kPlayer1) {
        Quitar(lFichasP1, &c);
        pila = goFichasPuntosP2;
        ++puntosP2_;
    } else {
        Quitar(lFichasP2, &c);
        pila = goFichasPuntosP1;
        ++puntosP1_;
    }
    app::GameManager* gm = app::GameManager::Instance();
    // A replayed match shows no flying pieces.
    if (gm && pila && c.imgFicha && !reproduciendo_) {
        gm->IniciarFichaAnimada(EnCanvas(c.imgFicha->GetNode(), *gm), EnCanvas(*pila, *gm),
                                c.imgFicha->picture, kVueloFichaComida);
    }
    c.SetEstado(kEmpty);
    ActualizarPuntos();
}

void Ctrl_GameDamas::ActualizarPuntos() {
    if (txtPuntosP1) txtPuntosP1->text = std::to_string(puntosP1_);
    if (txtPuntosP2) txtPuntosP2->text = std::to_string(puntosP2_);
}

// Until the task runs, EnPausa is true and ClickCasilla ignores taps. The finished move's markers
// are cleared now rather than after the wait.
void Ctrl_GameDamas::EsperarYCambiarTurno() {
    DesactivarMarcadoresComer();
    DesactivarMovsPosibles();
    tareaTurno_ = Delay(kEsperaCambioTurno, [this] {
        // The id is cleared first, so code reached from CambiarTurno no longer sees a pause.
        tareaTurno_ = engine::kNoTask;
        CambiarTurno();
    });
}

// Ends the pause early. The task is cancelled before the change, since it would otherwise change
// the turn a second time; outside a pause nothing happens.
void Ctrl_GameDamas::AdelantarCambioTurno() {
    if (!EnPausa()) return;
    CancelTask(tareaTurno_);
    tareaTurno_ = engine::kNoTask;
    CambiarTurno();
}

void Ctrl_GameDamas::CambiarTurno() {
    if (turnoAct == kPlayer1) {
        turnoAct = kPlayer2;
        // Only a wait is scheduled for the move itself. If the check below ends the match,
        // MovIaCuandoLista finds terminado set and does not move.
        if (tipoAct == tipoPartida::vsCpu) EsperarYMovIa();
    } else {
        turnoAct = kPlayer1;
    }
    ActualizarLabelTurno();
    DesactivarMovsPosibles();
    // The chain flag must be off before the options are worked out, because it limits a king to
    // adjacent captures.
    seguirComiendo = false;
    casillaSeguir_ = nullptr;
    lSeguir_.clear();
    if (casillaSelect) casillaSelect->Seleccionado(false);
    casillaSelect = nullptr;
    // Needs the new turnoAct, since the options are those of the side to move.
    ComprobarOpcionesMovimiento();
    RegistrarInicioTurno();
    ActualizarDeshacer();
}

// The computer's turn begins before the delay, so its search can use the pause. kEsperaCpu is
// therefore the shortest wait before a move, not an addition to the search time.
void Ctrl_GameDamas::EsperarYMovIa() {
    if (iaDamas) iaDamas->EmpezarTurno();
    tareaCpu_ = Delay(kEsperaCpu, [this] { MovIaCuandoLista(); });
}

void Ctrl_GameDamas::MovIaCuandoLista() {
    tareaCpu_ = engine::kNoTask;
    // The match may have ended, or gone elsewhere, while the computer waited.
    if (terminado || TurnoHumano() || EnPausa() || seguirComiendo || !iaDamas) return;
    // A search slower than the pause is asked again shortly, without holding up a frame.
    if (!iaDamas->RespuestaLista()) {
        // The new id replaces the old one, so CpuPensando stays true while polling and
        // CancelarEsperas can still stop it.
        tareaCpu_ = Delay(kEsperaSondeoCpu, [this] { MovIaCuandoLista(); });
        return;
    }
    iaDamas->Movimiento();
}

void Ctrl_GameDamas::EsperarMovSeguirComiendoIA(Ctrl_CasillaDamas* casilla, Lista lCasillasSeguirCominedo) {
    tareaSeguir_ =
        Delay(kEsperaSeguirComiendoCpu, [this, casilla, lista = std::move(lCasillasSeguirCominedo)] {
            tareaSeguir_ = engine::kNoTask;
            // The chain may have been dropped or replaced during the wait; comparing the square
            // catches a chain that now belongs to another piece.
            if (terminado || !seguirComiendo || casillaSeguir_ != casilla || !iaDamas) return;
            iaDamas->MovSeguirComiendo(*casilla, lista);
        });
}

// Sets puedoComer for the whole side and returns whether it can move at all. If one man can
// capture and eleven can only step, puedoComer is true and those eleven have no destinations.
bool Ctrl_GameDamas::CalcularOpciones() {
    DesactivarMarcadoresComer();
    puedoComer = false;
    bool puedeMover = false;
    // The loop does not stop at the first capture, since each call also marks the pieces that can
    // be taken. Steps are looked up only until some move is known.
    for (Ctrl_CasillaDamas* casilla : ListaDe(turnoAct)) {
        if (!casilla->ObtCasillasPuedoComer(true).empty()) {
            puedoComer = true;
            puedeMover = true;
        } else if (!puedeMover && !casilla->ObtCasillasPosiblesMovs().empty()) {
            puedeMover = true;
        }
    }
    return puedeMover;
}

void Ctrl_GameDamas::ComprobarOpcionesMovimiento() {
    const bool puedeMover = CalcularOpciones();
    if (registrarOpciones) {
        GetApp().LogLine("Ctrl_GameDamas: player " + std::to_string(turnoAct) + " to move, puedoComer " +
                         (puedoComer ? "true" : "false"));
    }
    if (!puedeMover) {
        // Set here and not in TerminarGana, which returns early during a replay; the replayed
        // position still counts as finished.
        terminado = true;
        // The side that cannot move loses. An empty list means it has no pieces left; otherwise
        // its pieces are blocked.
        TerminarGana(Opponent(turnoAct),
                     ListaDe(turnoAct).empty() ? app::MotivoFin::sinFichas : app::MotivoFin::bloqueado);
    }
}

void Ctrl_GameDamas::TerminarGana(int ganador, app::MotivoFin motivo) {
    // A saved match that replays to its end is not continued: no result, no count, no prompt.
    if (reproduciendo_) return;
    // A finished match must not be offered for continuing.
    if (llevarHistorial) games::SavedMatch(GetApp().Services(), games::kGameCheckers).Remove();
    // With two players at one board, either winner is a human.
    const bool esHumano = ganador == kPlayer1 || tipoAct == tipoPartida::multiLocal;
    if (pFin) {
        // The panel gets its result and reason before it is made visible.
        pFin->TerminarGanaJugadorDamas(ganador, esHumano);
        pFin->MostrarMotivo(motivo);
        pFin->GetNode().SetActive(true);
    }
    if (llevarHistorial) {
        // The level is passed as 0 for a two-player match or when there is no computer component.
        app::CountMatch(GetApp().Services().preferences, juegos::damas,
                        tipoAct == tipoPartida::multiLocal || !iaDamas ? 0 : iaDamas->nivelIA, ganador);
    }
    if (app::GameManager* gm = app::GameManager::Instance()) gm->PartidaTerminada(ganador);
}

void Ctrl_GameDamas::DesactivarMovsPosibles() {
    for (auto& columna : mCasillas) {
        for (Ctrl_CasillaDamas* c : columna) {
            // Grid entries are null where IniciarCasillas found no square.
            if (c) c->MostrarMovPosible(false);
        }
    }
}

void Ctrl_GameDamas::DesactivarMarcadoresComer() {
    for (auto& columna : mCasillas) {
        for (Ctrl_CasillaDamas* c : columna) {
            if (c) c->MostrarComer(false);
        }
    }
}

void Ctrl_GameDamas::ClickHome() {
    games::VolverAlMenu(GetApp());
}

void Ctrl_GameDamas::ClickRestart() {
    games::ReiniciarEscena(GetApp(), app::kSceneDamas);
}

void Ctrl_GameDamas::Sonar(bool captura) {
    // Replaying a saved match would otherwise sound its moves.
    if (reproduciendo_) return;
    audio::AudioManager* am = audio::AudioManager::Instance();
    if (am) am->PlaySound(captura ? am->audioComer : am->audioMover, 1.0f, true);
}

bool Ctrl_GameDamas::EnPausa() const {
    // The pending test matters as well as the id: a stored id may name a task that has already run
    // or been cancelled.
    return tareaTurno_ != engine::kNoTask && IsTaskPending(tareaTurno_);
}

bool Ctrl_GameDamas::CpuPensando() const {
    // Covers both the wait for the computer's move and the wait between two jumps of its chain.
    return (tareaCpu_ != engine::kNoTask && IsTaskPending(tareaCpu_)) ||
           (tareaSeguir_ != engine::kNoTask && IsTaskPending(tareaSeguir_));
}

// Stops the search as well as the tasks, then resets the ids so that EnPausa and CpuPensando
// report false.
void Ctrl_GameDamas::CancelarEsperas() {
    if (iaDamas) iaDamas->PararBusqueda();
    for (engine::TaskId* tarea : {&tareaTurno_, &tareaCpu_, &tareaSeguir_}) {
        if (*tarea != engine::kNoTask) CancelTask(*tarea);
        *tarea = engine::kNoTask;
    }
}

Board Ctrl_GameDamas::ObtTablero() const {
    Board tablero{};
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            if (const Ctrl_CasillaDamas* c = mCasillas[x][y]) {
                // The crown counts only together with a piece, so an empty square always compares
                // equal to a default Piece.
                tablero[x][y] = Piece{static_cast<std::int8_t>(c->estado), c->estado != kEmpty && c->esReyna};
            }
        }
    }
    return tablero;
}

// Comes before any replacement of the position. A task left pending would act on the new pieces,
// and a remembered selection or chain would name squares whose contents have changed.
void Ctrl_GameDamas::SoltarJugadaEnCurso() {
    CancelarEsperas();
    DesactivarMovsPosibles();
    DesactivarMarcadoresComer();
    if (casillaSelect) casillaSelect->Seleccionado(false);
    casillaSelect = nullptr;
    seguirComiendo = false;
    casillaSeguir_ = nullptr;
    lSeguir_.clear();
}

void Ctrl_GameDamas::ColocarPosicion(const Board& tablero, int turno) {
    if (!tableroCompleto_) return;
    SoltarJugadaEnCurso();
    lFichasP1.clear();
    lFichasP2.clear();
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const Piece p = tablero[x][y];
            // Squares that stay empty in the new position are reset too, along with their crown.
            mCasillas[x][y]->SetEstado(kEmpty);
            if (p.player == kEmpty) continue;
            CrearFicha(p.player, x, y);
            if (p.king) mCasillas[x][y]->Promocionar(false);
        }
    }
    // The counters restart at zero, so the baseline becomes the pieces just placed: with five for
    // player 2, the first capture leaves four and a count of 5 - 4 = 1.
    piezasInicialesP1_ = static_cast<int>(lFichasP1.size());
    piezasInicialesP2_ = static_cast<int>(lFichasP2.size());
    puntosP1_ = 0;
    puntosP2_ = 0;
    ActualizarPuntos();
    terminado = false;
    turnoAct = turno;
    ActualizarLabelTurno();
    // Before play has begun the computer is not started here; SetDificultad does that once a level
    // is chosen.
    if (partidaIniciada_ && tipoAct == tipoPartida::vsCpu && turnoAct == kPlayer2) EsperarYMovIa();
    // This can end the match at once, when the side to move has no move in the given position.
    ComprobarOpcionesMovimiento();
    // The record starts again from the position set.
    if (llevarHistorial && historial_.Begun()) {
        jugadaPendiente_.reset();
        MarcarUltimo({});
        historial_.Begin(MomentoActual());
        ActualizarDeshacer();
    }
}

// The lists are stored as coordinates in their current order. Moves reorder them, so the board
// alone could not give that order back. puedoComer and terminado are copied as they stand, so the
// options must be up to date.
Ctrl_GameDamas::Momento Ctrl_GameDamas::Guardar() const {
    Momento m;
    m.tablero = ObtTablero();
    for (const Ctrl_CasillaDamas* c : lFichasP1) m.fichasP1.push_back({c->posX, c->posY});
    for (const Ctrl_CasillaDamas* c : lFichasP2) m.fichasP2.push_back({c->posX, c->posY});
    m.turnoAct = turnoAct;
    m.puedoComer = puedoComer;
    m.terminado = terminado;
    m.puntosP1 = puntosP1_;
    m.puntosP2 = puntosP2_;
    return m;
}

// Brings back position, lists, turn and counters, but starts no wait, even when the turn is the
// computer's. The starting piece counts are not part of a moment, so it must belong to the same
// starting position.
void Ctrl_GameDamas::Restaurar(const Momento& m) {
    SoltarJugadaEnCurso();
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            Ctrl_CasillaDamas& c = *mCasillas[x][y];
            const Piece p = m.tablero[x][y];
            // Squares that already match are left alone; the others are rebuilt as a man, then
            // crowned if needed.
            if (c.estado != p.player || c.esReyna != p.king) {
                c.SetEstado(p.player);
                if (p.king) c.Promocionar(false);
            }
        }
    }
    lFichasP1.clear();
    lFichasP2.clear();
    for (const auto& p : m.fichasP1) lFichasP1.push_back(mCasillas[p[0]][p[1]]);
    for (const auto& p : m.fichasP2) lFichasP2.push_back(mCasillas[p[0]][p[1]]);
    turnoAct = m.turnoAct;
    // Taken from the moment rather than computed again, so the capture markers cleared above are
    // not shown here.
    puedoComer = m.puedoComer;
    terminado = m.terminado;
    puntosP1_ = m.puntosP1;
    puntosP2_ = m.puntosP2;
    ActualizarPuntos();
    ActualizarLabelTurno();
}

void Ctrl_GameDamas::ComprobarEnDepuracion() const {
#ifndef NDEBUG
    // Compiled only without NDEBUG. The problem is logged before the assert stops the program, so
    // its text is kept.
    const std::string problema = ConsistencyProblem();
    if (!problema.empty()) GetApp().LogLine("Ctrl_GameDamas: " + problema);
    assert(problema.empty());
#endif
}

// Returns the first broken rule it finds, or an empty text. The order matters: a complete grid is
// established before squares are dereferenced, and valid states before they are used as indices.
// It expects a finished move, since a man waiting to be crowned would be reported.
std::string Ctrl_GameDamas::ConsistencyProblem() const {
    if (!tableroCompleto_) return "the board has no 64 squares";
    if (turnoAct != kPlayer1 && turnoAct != kPlayer2)
        return "the turn names player " + std::to_string(turnoAct);
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            const Ctrl_CasillaDamas& c = *mCasillas[x][y];
            if (c.posX != x || c.posY != y)
                return "the square at [" + std::to_string(x) + "," + std::to_string(y) + "] calls itself " +
                       Nombre(c);
            if (c.estado < kEmpty || c.estado > kPlayer2)
                return "square " + Nombre(c) + " holds state " + std::to_string(c.estado);
            if (c.estado != kEmpty && !PlayableSquare(x, y))
                return "a piece stands on the light square " + Nombre(c);
            if (c.estado == kEmpty && c.esReyna) return "the empty square " + Nombre(c) + " holds a king";
            if (c.estado != kEmpty && !c.esReyna && y == FarRow(c.estado))
                return "a man of player " + std::to_string(c.estado) +
                       " stands uncrowned on its far row at " + Nombre(c);
            if (c.movPosible && c.estado != kEmpty)
                return "the occupied square " + Nombre(c) + " is marked as a destination";
            if (c.imgPosibleMov && c.imgPosibleMov->GetNode().ActiveSelf() != c.movPosible)
                return "the destination marker of " + Nombre(c) + " disagrees with its flag";
            if (c.estado != kEmpty && c.imgFicha) {
                const auto& dibujos = c.esReyna ? c.aSpritesReynas : c.aSpritesFichas;
                // The index is in range because states outside 0 to 2 were rejected above.
                if (!c.imgFicha->GetNode().ActiveSelf() || c.imgFicha->picture != dibujos[c.estado - 1])
                    return "square " + Nombre(c) + " does not show its piece";
            }
            if (c.estado == kEmpty && c.imgFicha && c.imgFicha->GetNode().ActiveSelf())
                return "the empty square " + Nombre(c) + " shows a piece";
        }
    }
    for (const int jugador : {kPlayer1, kPlayer2}) {
        const Lista& lista = jugador == kPlayer1 ? lFichasP1 : lFichasP2;
        int enTablero = 0;
        for (const auto& columna : mCasillas) {
            for (const Ctrl_CasillaDamas* c : columna) enTablero += c->estado == jugador ? 1 : 0;
        }
        // Equal size, the right owner for each entry and no duplicates together prove that the
        // list holds exactly the player's squares.
        if (static_cast<int>(lista.size()) != enTablero)
            return "player " + std::to_string(jugador) + "'s list holds " + std::to_string(lista.size()) +
                   " squares but the board " + std::to_string(enTablero) + " pieces";
        for (const Ctrl_CasillaDamas* c : lista) {
            if (c->estado != jugador)
                return "player " + std::to_string(jugador) + "'s list holds square " + Nombre(*c) +
                       ", which holds state " + std::to_string(c->estado);
            if (std::count(lista.begin(), lista.end(), c) != 1)
                return "player " + std::to_string(jugador) + "'s list holds square " + Nombre(*c) + " twice";
        }
    }
    // Starting from 12 pieces with 9 left, the opponent's counter must say 3.
    if (puntosP1_ != piezasInicialesP2_ - static_cast<int>(lFichasP2.size()))
        return "player 1's counter says " + std::to_string(puntosP1_) + " captures but player 2 has lost " +
               std::to_string(piezasInicialesP2_ - static_cast<int>(lFichasP2.size())) + " pieces";
    if (puntosP2_ != piezasInicialesP1_ - static_cast<int>(lFichasP1.size()))
        return "player 2's counter says " + std::to_string(puntosP2_) + " captures but player 1 has lost " +
               std::to_string(piezasInicialesP1_ - static_cast<int>(lFichasP1.size())) + " pieces";
    if (txtPuntosP1 && txtPuntosP1->text != std::to_string(puntosP1_))
        return "player 1's counter label disagrees";
    if (txtPuntosP2 && txtPuntosP2->text != std::to_string(puntosP2_))
        return "player 2's counter label disagrees";
    if (seguirComiendo) {
        if (!casillaSeguir_ || casillaSeguir_->estado != turnoAct)
            return "a chained capture is under way without a piece of the player to move";
        if (lSeguir_.empty()) return "a chained capture is under way with nowhere to land";
        for (const Ctrl_CasillaDamas* c : lSeguir_) {
            if (c->estado != kEmpty)
                return "a chained capture would land on the occupied square " + Nombre(*c);
        }
    }
    // An empty selected square is allowed: after a move casillaSelect may still name the square
    // the piece left, until the turn changes.
    if (casillaSelect && casillaSelect->estado != kEmpty && casillaSelect->estado != turnoAct)
        return "the selected square " + Nombre(*casillaSelect) + " holds the opponent's piece";
    return "";
}

}  // namespace checkers
