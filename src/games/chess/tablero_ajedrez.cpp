/*
 * Holds the position and decides which moves are legal. A piece is an id into piezas_, and its
 * square is recorded twice, in the piece and in the grid, while a list per player names the pieces
 * still in play; the three must agree after each real move. Destinations come from walks that call
 * a visitor, and a move is legal if playing it as a simulation leaves the mover's king unattacked,
 * after which the simulation is undone. Mover plays for real without testing legality, so
 * ComprobarMovPosible has to be asked first, and Promocionar has to follow when Mover reports a
 * promotion. The turn is read here but not passed on; that is left to the caller.
 */
#include "games/chess/tablero_ajedrez.h"

#include <algorithm>
#include <cstdlib>

namespace chess {

namespace {

// Ray and jump orders of the reachable-square lists. The rook's rays are built per piece: its
// first two are forward and backward for the piece's owner.
constexpr int kRayosAlfil[4][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
constexpr int kSaltosCaballo[8][2] = {{1, 2}, {-1, 2}, {1, -2}, {-1, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}};
constexpr int kPasosRey[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
constexpr int kColumnaTorreDerecha = kTam - 1;
constexpr int kColumnaTorreIzquierda = 0;
// A king's step of two columns or more is a castling.
constexpr int kPasoEnroque = 2;
// A castling king bound for this column or beyond castles with the right-hand rook.
constexpr int kMitadTablero = 4;

// Collects a whole walk: the visitor returns true each time, so the walk is not cut short.
std::vector<Pos> Recoger(const auto& recorrer) {
    std::vector<Pos> lista;
    recorrer([&lista](Pos p) {
        lista.push_back(p);
        return true;
    });
    return lista;
}

}  // namespace

// Refuses a square off the board, an occupied one or a full piece table by returning kSinPieza and
// changing nothing. Ids rise by one per piece and are appended, so each player's list starts in
// ascending order, which ConsistencyProblem requires.
int TableroAjedrez::CrearFicha(Ficha tipo, int posX, int posY, Color color, int numJugador) {
    if (!EnTablero(posX, posY) || PiezaEn(posX, posY) != kSinPieza || numPiezas_ >= kMaxPiezas)
        return kSinPieza;
    const int id = numPiezas_++;
    Pieza& p = piezas_[static_cast<std::size_t>(id)];
    p = Pieza{};
    p.ficha = tipo;
    p.color = color;
    p.numJugador = numJugador;
    p.posX = posX;
    p.posY = posY;
    // Player 1 advances towards row 0 and player 2 towards the last row; pawn steps, the en
    // passant square and the promotion row all follow from this sign.
    p.dirY = numJugador == kJugador1 ? -1 : 1;
    p.rival = numJugador == kJugador1 ? kJugador2 : kJugador1;
    p.enTablero = true;
    Celda(posX, posY, id);
    (numJugador == kJugador1 ? lFichasJugador1 : lFichasJugador2).push_back(id);
    if (tipo == Ficha::rey) (numJugador == kJugador1 ? reyP1 : reyP2) = id;
    return id;
}

// Gives kSinPieza both for an empty square and for one off the board; ObtSituacionCasilla tells
// the two apart. The grid is stored column by column, so on the board of 64 squares (3,5) is at
// index 3 * 8 + 5 = 29.
int TableroAjedrez::PiezaEn(int x, int y) const {
    if (!EnTablero(x, y)) return kSinPieza;
    return mFichas[static_cast<std::size_t>(x * kTam + y)];
}

// Folds everything a walk asks about a square into one number: a player's number if it is
// occupied, otherwise one of the special codes. Walks compare the result with p.rival, so those
// codes must differ from both player numbers.
int TableroAjedrez::ObtSituacionCasilla(int x, int y) const {
    if (!EnTablero(x, y)) return kFueraTablero;
    const int id = PiezaEn(x, y);
    if (id == kSinPieza) return casillaEnPaso == Pos{x, y} ? kCasillaEnPaso : kCasillaVacia;
    return P(id).numJugador;
}

// The walks share one convention: the visitor returns false to stop, and a walk returns false
// exactly when it was stopped. Callers therefore read false as "found" and true as "ran to the
// end".
template <class Visit>
bool TableroAjedrez::RecorrerRayos(const Pieza& p, const int (*dirs)[2], int n, Visit& visit) const {
    for (int i = 0; i < n; ++i) {
        const int dx = dirs[i][0];
        const int dy = dirs[i][1];
        int x = p.posX + dx;
        int y = p.posY + dy;
        while (Libre(x, y)) {
            if (!visit(Pos{x, y})) return false;
            x += dx;
            y += dy;
        }
        // The square that ended the ray counts only if a rival stands there. From (2,2) along {1,
        // 1} with a rival on (4,4), the walk visits (3,3) and (4,4) but not (5,5).
        if (ObtSituacionCasilla(x, y) == p.rival && !visit(Pos{x, y})) return false;
    }
    return true;
}

template <class Visit>
bool TableroAjedrez::RecorrerSaltos(const Pieza& p, const int (*saltos)[2], int n, Visit& visit) const {
    for (int i = 0; i < n; ++i) {
        const int x = p.posX + saltos[i][0];
        const int y = p.posY + saltos[i][1];
        if ((Libre(x, y) || ObtSituacionCasilla(x, y) == p.rival) && !visit(Pos{x, y})) return false;
    }
    return true;
}

template <class Visit>
bool TableroAjedrez::RecorrerPeon(const Pieza& p, Visit& visit) const {
    const int d = p.dirY;
    // A blocked first square rules out the double step too.
    if (Libre(p.posX, p.posY + d)) {
        if (!visit(Pos{p.posX, p.posY + d})) return false;
        if (p.sinMover && Libre(p.posX, p.posY + 2 * d) && !visit(Pos{p.posX, p.posY + 2 * d})) return false;
    }
    // The diagonals count only for a capture. The en passant mark names no owner; Mover drops it
    // at the next move, so it is there for the rival's reply.
    for (const int dx : {-1, 1}) {
        const int s = ObtSituacionCasilla(p.posX + dx, p.posY + d);
        if ((s == p.rival || s == kCasillaEnPaso) && !visit(Pos{p.posX + dx, p.posY + d})) return false;
    }
    return true;
}

template <class Visit>
bool TableroAjedrez::RecorrerRey(const Pieza& p, Visit& visit) const {
    if (!RecorrerSaltos(p, kPasosRey, 8, visit)) return false;
    if (!p.sinMover) return true;
    // Castling needs only an unmoved rook in the corner of the king's row and nothing between them;
    // attacks are left to the check filter, which tests the king's destination after the move.
    const auto puedeEnrocar = [this, &p](int columnaTorre) {
        const int torre = PiezaEn(columnaTorre, p.posY);
        if (torre == kSinPieza || P(torre).ficha != Ficha::torre || !P(torre).sinMover) return false;
        // Both ends are left out, the king's square and the rook's. For a king on column 4 this
        // tests columns 5 and 6 on the right, and 1 to 3 on the left.
        const int desde = std::min(p.posX, columnaTorre) + 1;
        const int hasta = std::max(p.posX, columnaTorre);
        for (int x = desde; x < hasta; ++x) {
            if (PiezaEn(x, p.posY) != kSinPieza) return false;
        }
        return true;
    };
    if (puedeEnrocar(kColumnaTorreDerecha) && !visit(Pos{p.posX + kPasoEnroque, p.posY})) return false;
    if (puedeEnrocar(kColumnaTorreIzquierda) && !visit(Pos{p.posX - kPasoEnroque, p.posY})) return false;
    return true;
}

template <class Visit>
bool TableroAjedrez::RecorrerDestinos(const Pieza& p, Visit&& visit) const {
    switch (p.ficha) {
        case Ficha::peon:
            return RecorrerPeon(p, visit);
        case Ficha::torre: {
            const int rayos[4][2] = {{0, p.dirY}, {0, -p.dirY}, {1, 0}, {-1, 0}};
            return RecorrerRayos(p, rayos, 4, visit);
        }
        case Ficha::caballo:
            return RecorrerSaltos(p, kSaltosCaballo, 8, visit);
        case Ficha::alfil:
            return RecorrerRayos(p, kRayosAlfil, 4, visit);
        case Ficha::reina: {
            // A stop during the diagonals must end the whole walk, or a visitor that has already
            // found its answer would be called again.
            if (!RecorrerRayos(p, kRayosAlfil, 4, visit)) return false;
            const int rayos[4][2] = {{0, p.dirY}, {0, -p.dirY}, {1, 0}, {-1, 0}};
            return RecorrerRayos(p, rayos, 4, visit);
        }
        case Ficha::rey:
            return RecorrerRey(p, visit);
    }
    return true;
}

std::vector<Pos> TableroAjedrez::ListaDeTipo(const Pieza& p) const {
    return Recoger([this, &p](auto&& visit) { RecorrerDestinos(p, visit); });
}

// The list is complete before the filter starts, so the simulated moves cannot disturb the walk
// that built it. Without the filter, moves that expose the player's own king are included.
std::vector<Pos> TableroAjedrez::LPosPosibles(int id, bool comprobarJaques) {
    std::vector<Pos> lista = ListaDeTipo(P(id));
    if (!comprobarJaques) return lista;
    std::erase_if(lista, [this, id](Pos pos) { return !ComprobarMovimientoNoDejaEnJaque(id, pos); });
    return lista;
}

bool TableroAjedrez::Alcanza(const Pieza& p, Pos objetivo) const {
    // The walk stops at the target, so this is the unfiltered list's membership test without
    // building the list.
    return !RecorrerDestinos(p, [objetivo](Pos pos) { return !(pos == objetivo); });
}

bool TableroAjedrez::PuedeComerFicha(int ficha, int comible) const {
    return Alcanza(P(ficha), P(comible).Posicion());
}

// Looks for an attacker by asking each rival piece whether its walk reaches the king's square. A
// player without a king is never in check.
bool TableroAjedrez::ComprobarJaqueRey(int iJugadorRey) const {
    const int rey = Rey(iJugadorRey);
    if (rey == kSinPieza) return false;
    for (const int atacante : Lista(iJugadorRey == kJugador1 ? kJugador2 : kJugador1)) {
        // A piece captured in the simulation is still in its list with its old square. Without
        // this line, capturing the piece that gives check would not count as a way out of it.
        if (simulando && atacante == fichaSimComida) continue;
        if (PuedeComerFicha(atacante, rey)) return true;
    }
    return false;
}

// Simulations do not nest: SimularMovimiento clears the record of the previous one, so each must
// be cancelled before the next begins.
bool TableroAjedrez::ComprobarMovimientoNoDejaEnJaque(int ficha, Pos pos) {
    const int jugador = P(ficha).numJugador;
    SimularMovimiento(ficha, pos);
    const bool atacado = ComprobarJaqueRey(jugador);
    CancelarSimulacion();
    return !atacado;
}

bool TableroAjedrez::ComprobarMovPosible(int ficha, Pos pos) {
    // The id is range-checked first because P would otherwise index outside the pieces.
    if (ficha < 0 || ficha >= numPiezas_ || !P(ficha).enTablero || P(ficha).numJugador != turnoAct)
        return false;
    const std::vector<Pos> lista = LPosPosibles(ficha, true);
    return std::find(lista.begin(), lista.end(), pos) != lista.end();
}

bool TableroAjedrez::HayMovimientoLegal(int jugador) {
    for (const int id : Lista(jugador)) {
        // The simulation runs inside the walk, which keeps reading this piece's square and the
        // grid. That works because both are restored before the visitor returns. The walk stops at
        // the first legal move, so `hay` is the negated result.
        const bool hay = !RecorrerDestinos(
            P(id), [this, id](Pos pos) { return !ComprobarMovimientoNoDejaEnJaque(id, pos); });
        if (hay) return true;
    }
    return false;
}

// Does not capture: an occupant of the target must be taken off first, or the grid would forget it
// while its list still names it. A simulated move leaves sinMover alone, so trying a move costs no
// castling right or double step.
void TableroAjedrez::MoverFicha(int ficha, int x2, int y2, bool simulacion) {
    Pieza& p = piezas_[static_cast<std::size_t>(ficha)];
    Celda(p.posX, p.posY, kSinPieza);
    Celda(x2, y2, ficha);
    p.posXAnt = p.posX;
    p.posYAnt = p.posY;
    p.posX = x2;
    p.posY = y2;
    if (simulacion) {
        lFichasMovidasSimulacion.push_back(ficha);
    } else {
        p.sinMover = false;
    }
}

void TableroAjedrez::ComerFichaSimulada(int ficha) {
    // The piece is lifted off the grid only: it stays in its list and keeps its square.
    fichaSimComida = ficha;
    Celda(P(ficha).posX, P(ficha).posY, kSinPieza);
}

// Only the list entry goes; the piece keeps its slot, so its id still leads to its type and last
// square. Erasing keeps the rest of the list in order.
void TableroAjedrez::ComerFichaReal(int ficha) {
    Pieza& p = piezas_[static_cast<std::size_t>(ficha)];
    Celda(p.posX, p.posY, kSinPieza);
    p.enTablero = false;
    std::vector<int>& lista = p.numJugador == kJugador1 ? lFichasJugador1 : lFichasJugador2;
    std::erase(lista, ficha);
    if (reyP1 == ficha) reyP1 = kSinPieza;
    if (reyP2 == ficha) reyP2 = kSinPieza;
    if (fichaEnPaso == ficha) {
        fichaEnPaso = kSinPieza;
        casillaEnPaso = Pos{};
    }
}

void TableroAjedrez::SimularMovimiento(int ficha, Pos pos) {
    simulando = true;
    fichaSimComida = kSinPieza;
    lFichasMovidasSimulacion.clear();
    const Pieza& f = P(ficha);
    const int s = ObtSituacionCasilla(pos.x, pos.y);
    if (s != kCasillaVacia && s != kCasillaEnPaso) ComerFichaSimulada(PiezaEn(pos.x, pos.y));
    // The side follows from the king's target. A king going from column 4 to 6 brings the rook
    // from 7 to 5, and one going to 2 brings it from 0 to 3.
    if (f.ficha == Ficha::rey && std::abs(f.posX - pos.x) >= kPasoEnroque) {
        const int columna = pos.x >= kMitadTablero ? kColumnaTorreDerecha : kColumnaTorreIzquierda;
        const int torre = PiezaEn(columna, f.posY);
        if (torre != kSinPieza)
            MoverFicha(torre, pos.x >= kMitadTablero ? pos.x - 1 : pos.x + 1, pos.y, true);
    }
    if (f.ficha == Ficha::peon && pos.x != f.posX && pos == casillaEnPaso && fichaEnPaso != kSinPieza)
        ComerFichaSimulada(fichaEnPaso);
    // The moving piece goes last because the castling and en passant tests above read its old
    // square through `f`.
    MoverFicha(ficha, pos.x, pos.y, true);
}

// Moved pieces go back before the captured one returns. In the other order, clearing the mover's
// target square would wipe the restored piece off the grid. The swap leaves the tried square in
// posXAnt and posYAnt, not the square before the last real move.
void TableroAjedrez::CancelarSimulacion() {
    for (const int id : lFichasMovidasSimulacion) {
        Pieza& p = piezas_[static_cast<std::size_t>(id)];
        Celda(p.posX, p.posY, kSinPieza);
        Celda(p.posXAnt, p.posYAnt, id);
        std::swap(p.posX, p.posXAnt);
        std::swap(p.posY, p.posYAnt);
    }
    lFichasMovidasSimulacion.clear();
    if (fichaSimComida != kSinPieza) {
        Celda(P(fichaSimComida).posX, P(fichaSimComida).posY, fichaSimComida);
        fichaSimComida = kSinPieza;
    }
    simulando = false;
}

// Plays the move in the same order as SimularMovimiento, but for good, and records the captured
// piece, the rook's move and the promotion for the caller. The two must treat castling and en
// passant alike, or the check filter would judge a different move from the one played.
Jugada TableroAjedrez::Mover(int ficha, Pos destino) {
    Jugada jugada;
    jugada.ficha = ficha;
    jugada.origen = P(ficha).Posicion();
    jugada.destino = destino;
    const Pieza& f = P(ficha);

    const int s = ObtSituacionCasilla(destino.x, destino.y);
    if (s != kCasillaVacia && s != kCasillaEnPaso && s != kFueraTablero) {
        jugada.comida = PiezaEn(destino.x, destino.y);
        jugada.tipoComida = P(jugada.comida).ficha;
        ComerFichaReal(jugada.comida);
    }
    if (f.ficha == Ficha::rey && std::abs(f.posX - destino.x) >= kPasoEnroque) {
        const int columna = destino.x >= kMitadTablero ? kColumnaTorreDerecha : kColumnaTorreIzquierda;
        const int torre = PiezaEn(columna, f.posY);
        if (torre != kSinPieza) {
            jugada.torre = torre;
            jugada.torreOrigen = P(torre).Posicion();
            jugada.torreDestino = {destino.x >= kMitadTablero ? destino.x - 1 : destino.x + 1, destino.y};
            MoverFicha(torre, jugada.torreDestino.x, jugada.torreDestino.y, false);
        }
    }
    if (f.ficha == Ficha::peon && destino.x != f.posX && destino == casillaEnPaso &&
        fichaEnPaso != kSinPieza) {
        // Recorded before the capture, since ComerFichaReal clears fichaEnPaso along with the
        // pawn.
        jugada.comida = fichaEnPaso;
        jugada.tipoComida = P(fichaEnPaso).ficha;
        jugada.enPaso = true;
        ComerFichaReal(fichaEnPaso);
    }

    // The en passant square lives for exactly one reply.
    fichaEnPaso = kSinPieza;
    casillaEnPaso = Pos{};
    // Done before the pawn moves, while `f` still holds its starting square. A player 1 pawn going
    // from (4,6) to (4,4) leaves the en passant square at (4,5).
    if (f.ficha == Ficha::peon && std::abs(f.posY - destino.y) > 1) {
        fichaEnPaso = ficha;
        casillaEnPaso = {f.posX, f.posY + f.dirY};
    }
    MoverFicha(ficha, destino.x, destino.y, false);
    jugada.promocion = PeonEnUltimaFila(ficha);
    return jugada;
}

bool TableroAjedrez::PeonEnUltimaFila(int ficha) const {
    const Pieza& p = P(ficha);
    return p.ficha == Ficha::peon && ((p.dirY > 0 && p.posY == kTam - 1) || (p.dirY < 0 && p.posY == 0));
}

// Changes the type only: the id, the owner, the place in the list and the moved state stay. Until
// this is called the pawn on its last row makes ConsistencyProblem fail.
void TableroAjedrez::Promocionar(int ficha, Ficha tipo) {
    piezas_[static_cast<std::size_t>(ficha)].ficha = tipo;
}

// Returns the first mismatch found, or an empty string. It goes from the grid to the pieces, then
// from the lists to the grid, and compares the totals last.
std::string TableroAjedrez::ConsistencyProblem() const {
    if (simulando || !lFichasMovidasSimulacion.empty() || fichaSimComida != kSinPieza)
        return "a simulated move was left open";
    if (turnoAct != kJugador1 && turnoAct != kJugador2) return "the turn is " + std::to_string(turnoAct);
    int enGrid = 0;
    for (int x = 0; x < kTam; ++x) {
        for (int y = 0; y < kTam; ++y) {
            const int id = PiezaEn(x, y);
            if (id == kSinPieza) continue;
            ++enGrid;
            if (id < 0 || id >= numPiezas_) return "the grid at " + TextoPos({x, y}) + " names no piece";
            const Pieza& p = P(id);
            if (!p.enTablero) return "a captured piece stands on " + TextoPos({x, y});
            if (p.Posicion() != Pos{x, y})
                return "the piece on " + TextoPos({x, y}) + " believes it stands on " +
                       TextoPos(p.Posicion());
        }
    }
    int enListas = 0;
    for (const int jugador : {kJugador1, kJugador2}) {
        const std::vector<int>& lista = Lista(jugador);
        for (std::size_t i = 0; i < lista.size(); ++i) {
            const int id = lista[i];
            const Pieza& p = P(id);
            if (!p.enTablero || PiezaEn(p.posX, p.posY) != id)
                return "player " + std::to_string(jugador) +
                       "'s list holds a piece that is not on its square " + TextoPos(p.Posicion());
            if (p.numJugador != jugador)
                return "player " + std::to_string(jugador) + "'s list holds a rival piece";
            // Strictly ascending ids also rule out a piece listed twice, which the comparison of
            // totals below relies on.
            if (i > 0 && lista[i - 1] >= id)
                return "player " + std::to_string(jugador) + "'s list is out of order";
            if (PeonEnUltimaFila(id)) return "a pawn stands unpromoted on " + TextoPos(p.Posicion());
        }
        enListas += static_cast<int>(lista.size());
        const int rey = Rey(jugador);
        if (rey == kSinPieza || !P(rey).enTablero || P(rey).ficha != Ficha::rey)
            return "player " + std::to_string(jugador) + " has no king";
    }
    // Each listed piece has been found on its own square by now, so equal totals mean that no
    // piece on the grid is missing from the lists.
    if (enListas != enGrid)
        return "the grid holds " + std::to_string(enGrid) + " pieces and the lists " +
               std::to_string(enListas);
    // Pos{} stands for "no square", so it has to be set exactly when there is no pawn to take en
    // passant.
    if ((fichaEnPaso == kSinPieza) != (casillaEnPaso == Pos{}))
        return "the en passant pawn and its square are not set together";
    if (fichaEnPaso != kSinPieza) {
        const Pieza& p = P(fichaEnPaso);
        if (!p.enTablero || p.ficha != Ficha::peon || Pos{p.posX, p.posY - p.dirY} != casillaEnPaso)
            return "the en passant square " + TextoPos(casillaEnPaso) + " is not behind its pawn";
    }
    return "";
}

}  // namespace chess
