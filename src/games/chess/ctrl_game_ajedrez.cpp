/*
 * Runs a chess match on screen over a board object that holds the rules and knows pieces by
 * number. Piece objects sit in lComponentes_ under the same numbers, and the squares' references
 * are rebuilt from the board after a move. A tap sets fichaSelect and MovACasilla plays it; the
 * computer's answer takes the same path. TerminarTurno then passes the turn, tests for check and
 * legal moves, and schedules the computer's reply or the result. During a promotion the turn stays
 * open until PromocionarPeon ends it.
 */
#include "games/chess/ctrl_game_ajedrez.h"

#include <cassert>
#include <string>

#include "app/end_of_match_panel.h"
#include "app/game_manager.h"
#include "app/match_statistics.h"
#include "app/scenes.h"
#include "audio/audio_manager.h"
#include "engine/app.h"
#include "games/chess/ctrl_casilla.h"
#include "games/chess/ctrl_ficha_ajedrez.h"
#include "games/chess/ctrl_ficha_comida.h"
#include "games/chess/ctrl_peon_promocion.h"
#include "games/chess/ia_ajedrez.h"
#include "games/common/match_controls.h"
#include "games/common/saved_match.h"

namespace chess {

namespace {

// Without a game manager the match counts as one against the computer.
bool PartidaDosJugadores() {
    const app::GameManager* gm = app::GameManager::Instance();
    return gm && gm->tipoAct == tipoPartida::multiLocal;
}

// The clip is a pointer to a member of the manager, read once an instance is found; without one
// the call is silent.
void Sonar(engine::ClipRef audio::AudioManager::*clip) {
    if (audio::AudioManager* am = audio::AudioManager::Instance()) am->PlaySound(am->*clip, 1.0f, true);
}

constexpr Ficha kFilaTrasera[kTam] = {Ficha::torre, Ficha::caballo, Ficha::alfil,   Ficha::reina,
                                      Ficha::rey,   Ficha::alfil,   Ficha::caballo, Ficha::torre};
// Creation order within a back row: rooks, knights, bishops, queen, king.
constexpr int kOrdenTrasera[kTam] = {0, 7, 1, 6, 2, 5, 3, 4};

}  // namespace

void Ctrl_GameAjedrez::Start() {
    ia = GetComponent<IA_Ajedrez>();
    if (!auxIA) {
        IniciarCasillas();
        if (tableroCompleto_) IniciarPiezas();
        ActualizarLabelTurno();
    }
    app::GameManager* gm = app::GameManager::Instance();
    if (gm) gm->MostrarBanner(true);
    if (gm && gm->continuarPartida) {
        // Cleared before the attempt, so one request is used once even when the saved match cannot
        // be continued.
        gm->continuarPartida = false;
        // A restored match needs neither the level panel nor the first-turn record below; after a
        // failure the new match goes on as usual.
        if (tableroCompleto_ && !auxIA && ContinuarGuardada()) return;
    }
    // A match for two needs no level and begins at once. Against the computer partidaIniciada_
    // waits for SetDificultad, which makes the first record itself.
    if (PartidaDosJugadores()) {
        if (pDificultad) pDificultad->SetActive(false);
        partidaIniciada_ = true;
        if (gm) gm->IniciarMusica(false);
    } else if (pDificultad) {
        pDificultad->SetActive(true);
    }
    if (partidaIniciada_) RegistrarInicioTurno();
    ActualizarDeshacer();
}

// Maps the children of goCasillasNodo to squares by their order: child 52 gets column 52 % 8 = 4
// and row 52 / 8 = 6, one of player 1's pawn squares. Children past the 64th are ignored. One
// without a Ctrl_Casilla still uses up its index, so the others keep their places, but the board
// then counts as incomplete and Start places no pieces.
void Ctrl_GameAjedrez::IniciarCasillas() {
    mGoCasillas = {};
    std::size_t encontradas = 0;
    const std::size_t hijos = goCasillasNodo ? goCasillasNodo->ChildCount() : 0;
    for (std::size_t k = 0; k < hijos && k < static_cast<std::size_t>(kTam * kTam); ++k) {
        auto* casilla = goCasillasNodo->Child(k).GetComponent<Ctrl_Casilla>();
        if (!casilla) continue;
        casilla->ctrlGame = this;
        casilla->posX = static_cast<int>(k % kTam);
        casilla->posY = static_cast<int>(k / kTam);
        mGoCasillas[casilla->posX][casilla->posY] = casilla;
        ++encontradas;
    }
    tableroCompleto_ = encontradas == static_cast<std::size_t>(kTam * kTam);
    if (!tableroCompleto_)
        GetApp().LogLine("Ctrl_GameAjedrez: the board needs 64 squares, found " +
                         std::to_string(encontradas));
}

void Ctrl_GameAjedrez::IniciarPiezas() {
    const Color c1 = blancasAbajo ? Color::blanco : Color::negro;
    const Color c2 = blancasAbajo ? Color::negro : Color::blanco;
    // Without white at the bottom the queens and kings trade columns, so each still faces its own.
    const auto tipoEn = [this](int x) {
        // With black at the bottom, column 3 gives the king and column 4 the queen. Rooks, knights
        // and bishops stand symmetrically and need no exchange.
        const Ficha f = kFilaTrasera[x];
        if (blancasAbajo) return f;
        return f == Ficha::reina ? Ficha::rey : f == Ficha::rey ? Ficha::reina : f;
    };
    const auto filaTrasera = [&](int jugador, Color color, int y) {
        // The outer loop goes by type, so the queen is created before the king in both layouts:
        // with the columns traded she is found at 4 and he at 3, although kOrdenTrasera lists 3
        // first.
        for (const Ficha tipo : {Ficha::torre, Ficha::caballo, Ficha::alfil, Ficha::reina, Ficha::rey}) {
            for (const int x : kOrdenTrasera) {
                if (tipoEn(x) == tipo) CrearFicha(tipo, x, y, color, jugador);
            }
        }
    };
    // Rows count from player 2's side: its pieces fill rows 0 and 1, player 1's rows 6 and 7.
    for (int x = 0; x < kTam; ++x) CrearFicha(Ficha::peon, x, kTam - 2, c1, kJugador1);
    filaTrasera(kJugador1, c1, kTam - 1);
    for (int x = 0; x < kTam; ++x) CrearFicha(Ficha::peon, x, 1, c2, kJugador2);
    filaTrasera(kJugador2, c2, 0);
    // Each tray shows the opponent's pieces.
    for (int k = 0; k < kTiposFicha; ++k) {
        // AddCont reads this colour to choose the picture at the first capture, so it must be set
        // before play.
        if (lFichasComidasP1[k]) lFichasComidasP1[k]->color = c2;
        if (lFichasComidasP2[k]) lFichasComidasP2[k]->color = c1;
    }
    tablero.turnoAct = kJugador1;
    SincronizarCasillas();
}

// Builds the object first and lets its Iniciar put the piece on the board, so a failure before
// that leaves the board untouched. If the board gives no number, the new node is destroyed again
// and the caller gets nullptr.
Ctrl_FichaAjedrez* Ctrl_GameAjedrez::CrearFicha(Ficha tipo, int posX, int posY, Color color, int numJugador) {
    if (!pfFicha || !goFichasNodo) {
        GetApp().LogLine("Ctrl_GameAjedrez: no piece template; the piece is not created");
        return nullptr;
    }
    engine::Node& nodo = pfFicha(*goFichasNodo);
    auto* ficha = nodo.GetComponent<Ctrl_FichaAjedrez>();
    if (!ficha) {
        GetApp().LogLine("Ctrl_GameAjedrez: the piece template has no Ctrl_FichaAjedrez");
        nodo.Destroy();
        return nullptr;
    }
    ficha->Iniciar(tipo, posX, posY, color, numJugador, *this);
    if (ficha->id == TableroAjedrez::kSinPieza) {
        GetApp().LogLine("Ctrl_GameAjedrez: no piece can stand on " + TextoPos({posX, posY}));
        nodo.Destroy();
        return nullptr;
    }
    // The number is the index: with 3 entries and number 5 the list grows to 6, and entries 3 and
    // 4 stay nullptr.
    if (lComponentes_.size() <= static_cast<std::size_t>(ficha->id))
        lComponentes_.resize(ficha->id + 1, nullptr);
    lComponentes_[static_cast<std::size_t>(ficha->id)] = ficha;
    ColocarWidget(*ficha);
    if (Ctrl_Casilla* casilla = Casilla({posX, posY})) casilla->ficha = ficha;
    return ficha;
}

void Ctrl_GameAjedrez::CargarPosicion(const TableroAjedrez& nuevo) {
    // Clearing the markers finds the selected piece's square through the old board, so it comes
    // before the objects are destroyed and the board is replaced.
    if (fichaSelect) {
        MarcarMovimientosPosibles(false);
        fichaSelect = nullptr;
    }
    ReiniciarCasillas();
    for (Ctrl_FichaAjedrez* ficha : lComponentes_) {
        if (ficha) ficha->GetNode().Destroy();
    }
    lComponentes_.clear();
    tablero = TableroAjedrez{};
    for (int id = 0; id < nuevo.NumPiezas(); ++id) {
        const Pieza& p = nuevo.P(id);
        // Captured pieces are skipped, so the rest may get other numbers than in `nuevo`; a number
        // from there must not be used on the new board.
        if (!p.enTablero) continue;
        Ctrl_FichaAjedrez* ficha = CrearFicha(p.ficha, p.posX, p.posY, p.color, p.numJugador);
        if (ficha) tablero.MarcarSinMover(ficha->id, p.sinMover);
    }
    tablero.turnoAct = nuevo.turnoAct;
    if (nuevo.fichaEnPaso != TableroAjedrez::kSinPieza) {
        // The en passant pawn is carried over by its square, since its old number may now belong
        // to another piece.
        const Pos peon = nuevo.P(nuevo.fichaEnPaso).Posicion();
        tablero.fichaEnPaso = tablero.PiezaEn(peon.x, peon.y);
        tablero.casillaEnPaso = nuevo.casillaEnPaso;
    }
    SincronizarCasillas();
    const bool jaque = tablero.ComprobarJaqueRey(tablero.turnoAct);
    // Just the king of the player to move may show the marker, the rule ConsistencyProblem also
    // checks.
    MostrarJaque(ReyP1(), jaque && tablero.turnoAct == kJugador1);
    MostrarJaque(ReyP2(), jaque && tablero.turnoAct == kJugador2);
    if (txtJauqe) txtJauqe->GetNode().SetActive(jaque);
    ActualizarLabelTurno();
    // The record starts again from the position loaded.
    if (historial_.Begun()) {
        // The pending move and the last-move squares belong to the replaced position, so they go
        // before the new record takes its first moment.
        jugadaPendiente_.reset();
        ultimo_.reset();
        historial_.Begin(MomentoActual());
        ActualizarDeshacer();
    }
}

// The object follows the board, so call this after the board has moved the piece. Without a square
// to stand on, the object stays where it was.
void Ctrl_GameAjedrez::ColocarWidget(Ctrl_FichaAjedrez& ficha) {
    const Ctrl_Casilla* casilla = Casilla(ficha.Posicion());
    if (casilla) ficha.GetNode().SetWorldPosition(casilla->GetNode().WorldPosition());
}

// Rebuilds the references from the board in one pass, so captures, castling and en passant need no
// cases of their own. Until it runs, a square can still point at a destroyed object.
void Ctrl_GameAjedrez::SincronizarCasillas() {
    for (int x = 0; x < kTam; ++x) {
        for (int y = 0; y < kTam; ++y) {
            if (mGoCasillas[x][y]) mGoCasillas[x][y]->ficha = FichaEn(x, y);
        }
    }
}

// A negative or too large number gives nullptr, and so does a captured piece, whose entry
// ComerFicha clears.
Ctrl_FichaAjedrez* Ctrl_GameAjedrez::Componente(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= lComponentes_.size()) return nullptr;
    return lComponentes_[static_cast<std::size_t>(id)];
}

Ctrl_FichaAjedrez* Ctrl_GameAjedrez::FichaEn(int x, int y) const {
    return Componente(tablero.PiezaEn(x, y));
}

std::vector<Ctrl_FichaAjedrez*> Ctrl_GameAjedrez::FichasJugador(int jugador) const {
    std::vector<Ctrl_FichaAjedrez*> fichas;
    // Entries match the board's list one for one, so a piece without an object appears as nullptr.
    for (const int id : tablero.Lista(jugador)) fichas.push_back(Componente(id));
    return fichas;
}

Ctrl_Casilla* Ctrl_GameAjedrez::Casilla(Pos pos) const {
    if (!EnTablero(pos.x, pos.y)) return nullptr;
    return mGoCasillas[pos.x][pos.y];
}

// Gates the taps on squares, the promotion chooser and the computer's schedule. Against the
// computer it holds for player 1 alone.
bool Ctrl_GameAjedrez::TurnoHumano() const {
    return tablero.turnoAct == kJugador1 || PartidaDosJugadores();
}

void Ctrl_GameAjedrez::SetDificultad(int nivelIA) {
    // A second tap on the panel, or one after the match began, changes nothing.
    if (partidaIniciada_) return;
    partidaIniciada_ = true;
    if (pDificultad) pDificultad->SetActive(false);
    if (ia) ia->nivelCPU = nivelIA;
    RegistrarInicioTurno();
    ActualizarDeshacer();
    if (app::GameManager* gm = app::GameManager::Instance()) gm->IniciarMusica(false);
}

// The old selection is cleared while fichaSelect still points at it, because
// MarcarMovimientosPosibles works on that field. Passing nullptr just deselects.
void Ctrl_GameAjedrez::SetFichaSelect(Ctrl_FichaAjedrez* ficha) {
    if (fichaSelect) {
        MarcarMovimientosPosibles(false);
        fichaSelect->FichaSeleccionada(false);
        if (Ctrl_Casilla* casilla = Casilla(fichaSelect->Posicion()))
            casilla->ColorearCasilla(false, kColorSinMovimientos);
    }
    fichaSelect = ficha;
    if (fichaSelect) MarcarMovimientosPosibles(true);
}

void Ctrl_GameAjedrez::MarcarMovimientosPosibles(bool marcar) {
    if (!fichaSelect) return;
    Ctrl_Casilla* propia = Casilla(fichaSelect->Posicion());
    if (!marcar) {
        // Clearing reaches every square, so no marker outlives a selection whatever moved since.
        for (auto& columna : mGoCasillas) {
            for (Ctrl_Casilla* casilla : columna) {
                if (casilla && casilla->casillaMovPosible) casilla->ActivarCasillaPosible(false);
                // ActivarCasillaPosible hides the capture marker only where a piece stands, so
                // squares emptied since the marking are cleared here.
                if (casilla) casilla->MarcarCome(false);
            }
        }
        if (propia) {
            propia->MarcarSeleccion(false);
            propia->ColorearCasilla(false, kColorSinMovimientos);
        }
        return;
    }
    // True asks for the check test, so the squares marked are ones MovACasilla should accept.
    const std::vector<Pos> lista = fichaSelect->LPosPosibles(true);
    // A piece that cannot move gets the red cover in place of the frame, yet it remains
    // fichaSelect.
    if (lista.empty()) {
        if (propia) propia->ColorearCasilla(true, kColorSinMovimientos);
        return;
    }
    for (const Pos pos : lista) {
        if (Ctrl_Casilla* casilla = Casilla(pos)) casilla->ActivarCasillaPosible(true);
    }
    if (propia) propia->MarcarSeleccion(true);
}

// A null piece or square is simply not possible, which lets TurnoIA pass the engine's answer
// unchecked.
bool Ctrl_GameAjedrez::ComprobarMovPosible(const Ctrl_FichaAjedrez* ficha, const Ctrl_Casilla* casilla) {
    if (!ficha || !casilla) return false;
    return tablero.ComprobarMovPosible(ficha->id, {casilla->posX, casilla->posY});
}

void Ctrl_GameAjedrez::MovACasilla(Ctrl_Casilla& casilla) {
    hayPromocionPeon = false;
    Ctrl_FichaAjedrez* f = fichaSelect;
    // Nothing is played without a selection, after the end, or while a pawn waits for its new
    // type.
    if (!f || terminada_ || promocionPendiente_) return;
    const Pos destino{casilla.posX, casilla.posY};
    // Only a legal move reaches the board; a stale marker or a bad answer must not break it.
    if (!tablero.ComprobarMovPosible(f->id, destino)) {
        GetApp().LogLine("Ctrl_GameAjedrez: move of " + std::string(NombreFicha(f->Datos().ficha)) + " to " +
                         TextoPos(destino) + " refused");
        return;
    }

    Sonar(&audio::AudioManager::audioMover);
    // The markers are cleared before the board changes: the selection frame is found through the
    // piece's current square, which after Mover would be the destination, leaving the frame lit on
    // the origin.
    ReiniciarCasillas();
    MarcarMovimientosPosibles(false);
    f->FichaSeleccionada(false);

    const int mueve = tablero.turnoAct;
    // From here the board holds the new position, and `jugada` tells which objects have to catch
    // up: the mover, a captured piece, a castling rook.
    const Jugada jugada = tablero.Mover(f->id, destino);
    ++jugadas_;
    jugadaPendiente_ = games::MoveMark{mueve, false};
    fichaMovida_ = f->id;
    ultimo_ = std::array<Pos, 2>{jugada.origen, jugada.destino};
    // The captured piece comes by number, not from the destination, so en passant works too: a
    // pawn going from (4,3) to (3,2) takes the one on (3,3).
    if (jugada.comida != TableroAjedrez::kSinPieza) ComerFicha(jugada.comida, jugada.tipoComida);
    if (jugada.torre != TableroAjedrez::kSinPieza) {
        if (Ctrl_FichaAjedrez* torre = Componente(jugada.torre)) ColocarWidget(*torre);
    }
    if (Ctrl_Casilla* origen = Casilla(jugada.origen)) origen->MarcarUltimoMov(true);
    ColocarWidget(*f);
    casilla.MarcarUltimoMov(true);
    SincronizarCasillas();

    if (jugada.promocion) {
        hayPromocionPeon = true;
        promocionPendiente_ = true;
        // The turn still belongs to the mover here, so this asks whether a human promotes. The
        // computer, or a scene without a chooser, gets a queen at once.
        if (TurnoHumano() && pPromocion) {
            pPromocion->MostrarColor(f->Datos().color);
            pPromocion->GetNode().SetActive(true);
            pPromocion->Iniciar();
        } else {
            PromocionarPeon(Ficha::reina);
        }
    }
    // With a promotion the turn has either been ended by PromocionarPeon already or waits for the
    // chooser; ending it here as well would pass the turn twice.
    if (!hayPromocionPeon) TerminarTurno();
    ActualizarDeshacer();
}

// Works after the board has removed the piece, whose record can still be read by number. The piece
// goes to the tray of the player who took it, in the slot of its type.
void Ctrl_GameAjedrez::ComerFicha(int id, Ficha tipo) {
    GetApp().LogLine("Comer casilla sim=false");
    Sonar(&audio::AudioManager::audioComer);
    Ctrl_FichaAjedrez* comida = Componente(id);
    if (!comida) return;
    const bool deJugador1 = comida->Datos().numJugador == kJugador1;
    const auto& bandeja = deJugador1 ? lFichasComidasP2 : lFichasComidasP1;
    engine::Node* goBandeja = deJugador1 ? goFichasComidasP2 : goFichasComidasP1;
    Ctrl_FichaComida* hueco = bandeja[static_cast<std::size_t>(tipo)];
    if (hueco) hueco->AddCont();
    app::GameManager* gm = app::GameManager::Instance();
    if (gm && gm->goCanvas && comida->img) {
        // The flight runs in the canvas's own space, from the piece to its tray slot.
        const engine::Vec3 lienzo = gm->goCanvas->WorldPosition();
        const engine::Vec3 desde = comida->img->GetNode().WorldPosition();
        // Without a slot the flight ends at the tray, and without a tray it ends where it began.
        const engine::Vec3 hasta =
            hueco ? hueco->GetNode().WorldPosition() : (goBandeja ? goBandeja->WorldPosition() : desde);
        // Positions are made relative to the canvas: with the canvas at (400, 300), a piece at
        // (450, 200) starts from (50, -100). The picture is taken here, before the object is
        // destroyed below.
        gm->IniciarFichaAnimada({desde.x - lienzo.x, desde.y - lienzo.y, desde.z},
                                {hasta.x - lienzo.x, hasta.y - lienzo.y, hasta.z}, comida->img->picture,
                                kVueloComida);
    }
    if (fichaSelect == comida) fichaSelect = nullptr;
    // Emptied so that Componente no longer hands out the object being destroyed.
    lComponentes_[static_cast<std::size_t>(id)] = nullptr;
    comida->GetNode().Destroy();
}

void Ctrl_GameAjedrez::PromocionarPeon(Ficha iFicha) {
    // The chooser's confirm counts once; a second tap must not end a second turn.
    if (!promocionPendiente_ || !fichaSelect) return;
    promocionPendiente_ = false;
    if (pPromocion) pPromocion->GetNode().SetActive(false);
    // fichaSelect is still the pawn, because MovACasilla leaves it set after the move. The new
    // type must be on the board before TerminarTurno tests for check and legal moves.
    fichaSelect->Promocionar(iFicha);
    TerminarTurno();
}

// Called once the move is complete on the board, with turnoAct still naming the mover. After a
// move by player 1, aMover is player 2, and player 1 is the winner if player 2 has no legal move.
void Ctrl_GameAjedrez::TerminarTurno() {
    const int aMover = tablero.turnoAct == kJugador1 ? kJugador2 : kJugador1;
    const int ganadorSiAtascado = tablero.turnoAct;
    // Changed before the tests below, since TurnoHumano, the badges and the consistency check read
    // the turn from the board.
    tablero.turnoAct = aMover;
    const bool jaque = tablero.ComprobarJaqueRey(aMover);
    MostrarJaque(aMover == kJugador1 ? ReyP1() : ReyP2(), jaque);
    MostrarJaque(aMover == kJugador1 ? ReyP2() : ReyP1(), false);
    if (txtJauqe) txtJauqe->GetNode().SetActive(jaque);
    const bool puedeMover = tablero.HayMovimientoLegal(aMover);

    if (!TurnoHumano()) {
        // The engine thinks during the wait before the computer's move.
        if (ia && puedeMover) ia->EmpezarBusqueda(*this);
        // Scheduled even when the computer has no move; TurnoIA then finds terminada_ set and
        // plays nothing.
        tareaCpu_ = Delay(kEsperaCpu, [this] {
            // Reset first, because TurnoIA may store a retry task in tareaCpu_ that a later reset
            // would wipe out.
            tareaCpu_ = engine::kNoTask;
            TurnoIA();
        });
    }
    // A player without a legal move loses, in check or not.
    if (!puedeMover) {
        // Set at once, so MovACasilla refuses moves during the pause before the result.
        terminada_ = true;
        games::SavedMatch(GetApp().Services(), games::kGameChess).Remove();
        tareaFin_ = Delay(kEsperaFin, [this, ganadorSiAtascado] {
            tareaFin_ = engine::kNoTask;
            TerminarGana(ganadorSiAtascado);
        });
        Sonar(&audio::AudioManager::audioPunto);
    } else if (jaque) {
        Sonar(&audio::AudioManager::audioPunto);
    }
    ActualizarLabelTurno();
    if (tablero.turnoAct == kJugador2) {
        if (app::GameManager* gm = app::GameManager::Instance()) gm->MostrarIntersticialAjedrez();
    }
    RegistrarInicioTurno();
    ActualizarDeshacer();
#ifndef NDEBUG
    // Runs last in debug builds, when board, objects, markers and turn should agree again; the
    // problem is logged before the assert stops the program.
    const std::string problema = ConsistencyProblem();
    if (!problema.empty()) GetApp().LogLine("Ctrl_GameAjedrez: " + problema);
    assert(problema.empty());
#endif
}

// Plays the computer's turn when its pause ends. While the expert is still thinking it schedules
// itself again every 0.02 seconds instead of blocking the frame.
void Ctrl_GameAjedrez::TurnoIA() {
    if (ia && ia->ExpertoPensando() && !terminada_) {
        tareaCpu_ = Delay(kReintentoExperto, [this] {
            tareaCpu_ = engine::kNoTask;
            TurnoIA();
        });
        return;
    }
    GetApp().LogLine("TurnoIA!--");
    // Checked again here because the turn or the match may have changed since the task was
    // scheduled.
    if (terminada_ || TurnoHumano() || !ia) return;
    ia->CalcularMovIA_externa(*this, kJugador2);
    // Set directly rather than through SetFichaSelect, so the computer's choice shows no markers;
    // MovACasilla plays whatever fichaSelect holds.
    fichaSelect = ia->fichaMov;
    if (!ia->fichaMov || !ComprobarMovPosible(ia->fichaMov, ia->casillaMov)) {
        GetApp().LogLine(
            "Ctrl_GameAjedrez: the engine's move is not legal here; a random legal move is played");
        // When the fallback finds no move either, nothing is played.
        if (!ia->CalcularMovIA(*this, kJugador2)) return;
        fichaSelect = ia->fichaMov;
    }
    if (ia->casillaMov) MovACasilla(*ia->casillaMov);
}

void Ctrl_GameAjedrez::TerminarGana(int iJugador) {
    // In a match for two either winner is a person; against the computer only player 1 is.
    const bool esHumano = iJugador == kJugador1 || PartidaDosJugadores();
    if (pFin) {
        pFin->TerminarGanaJugador(iJugador, esHumano);
        pFin->GetNode().SetActive(true);
    }
    // The game manager plays the win or loss sound of the result.
    app::CountMatch(GetApp().Services().preferences, juegos::ajedrez,
                    PartidaDosJugadores() || !ia ? 0 : ia->nivelCPU, iJugador);
    if (app::GameManager* gm = app::GameManager::Instance()) gm->PartidaTerminada(iJugador);
}

// Clears the last-move markers alone; MarcarMovimientosPosibles(false) handles those of the
// selection.
void Ctrl_GameAjedrez::ReiniciarCasillas() {
    for (auto& columna : mGoCasillas) {
        for (Ctrl_Casilla* casilla : columna) {
            if (casilla) casilla->MarcarUltimoMov(false);
        }
    }
}

void Ctrl_GameAjedrez::ActualizarLabelTurno() {
    MostrarTurno(imgTurnoP1, imgTurnoP1flecha, tablero.turnoAct == kJugador1);
    MostrarTurno(imgTurnoP2, imgTurnoP2flecha, tablero.turnoAct == kJugador2);
}

void Ctrl_GameAjedrez::MostrarTurno(engine::Image* indicador, engine::Image* flecha, bool activo) {
    games::MostrarTurno(indicador, flecha, activo);
}

// A missing king or a king without a marker is passed over, so callers need not test for it.
void Ctrl_GameAjedrez::MostrarJaque(Ctrl_FichaAjedrez* rey, bool mostrar) {
    if (rey && rey->imgJaque) rey->imgJaque->GetNode().SetActive(mostrar);
}

void Ctrl_GameAjedrez::ClickHome() {
    games::VolverAlMenu(GetApp());
}

void Ctrl_GameAjedrez::ClickRestart() {
    games::ReiniciarEscena(GetApp(), app::kSceneAjedrez);
}

// Changes nothing and returns the first problem found: the board's own check, then the squares,
// then the kings. Squares missing from the scene are skipped.
std::string Ctrl_GameAjedrez::ConsistencyProblem() const {
    if (std::string problema = tablero.ConsistencyProblem(); !problema.empty()) return problema;
    for (int x = 0; x < kTam; ++x) {
        for (int y = 0; y < kTam; ++y) {
            const Ctrl_Casilla* casilla = mGoCasillas[x][y];
            if (!casilla) continue;
            const Ctrl_FichaAjedrez* ficha = FichaEn(x, y);
            if (tablero.PiezaEn(x, y) != TableroAjedrez::kSinPieza && !ficha)
                return "the piece on " + TextoPos({x, y}) + " has no object";
            if (casilla->ficha != ficha) return "the square " + TextoPos({x, y}) + " refers to another piece";
            if (ficha) {
                const engine::Vec3 a = ficha->GetNode().WorldPosition();
                const engine::Vec3 b = casilla->GetNode().WorldPosition();
                // An exact comparison fits because ColocarWidget copies the square's own position;
                // depth is left out.
                if (a.x != b.x || a.y != b.y)
                    return "the piece of " + TextoPos({x, y}) + " is drawn elsewhere";
                if (ficha->GetNode().IsDestroyed()) return "a captured piece is still on " + TextoPos({x, y});
            }
            // Markers belong to a selection, so whoever clears fichaSelect must clear them first,
            // as CargarPosicion does.
            if (casilla->casillaMovPosible && !fichaSelect)
                return "the square " + TextoPos({x, y}) + " is marked with no piece selected";
        }
    }
    for (const int jugador : {kJugador1, kJugador2}) {
        const Ctrl_FichaAjedrez* rey = Componente(tablero.Rey(jugador));
        if (!rey) return "player " + std::to_string(jugador) + "'s king has no object";
        // Covers both directions: a marker missing on a king in check, and one left on after the
        // check has passed.
        const bool debeMostrar = jugador == tablero.turnoAct && tablero.ComprobarJaqueRey(jugador);
        if (rey->imgJaque && rey->imgJaque->GetNode().ActiveSelf() != debeMostrar)
            return "player " + std::to_string(jugador) + "'s check marker is wrong";
    }
    return "";
}

}  // namespace chess
