#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/chess/tipos_ajedrez.h"

namespace chess {

// One piece of the playable board: its type, colour, owner and square.
struct Pieza {
    Ficha ficha = Ficha::peon;
    Color color = Color::blanco;
    int numJugador = kJugador1;
    int posX = -1;
    int posY = -1;
    // The square before the last position change, real or simulated.
    int posXAnt = -1;
    int posYAnt = -1;
    // The piece has never made a real move.
    bool sinMover = true;
    // Row step that counts as forward: -1 for player 1 (who starts at the bottom), +1 for player 2.
    int dirY = -1;
    int rival = kJugador2;
    // False once the piece has been captured for real.
    bool enTablero = false;

    Pos Posicion() const { return {posX, posY}; }
};

// What a real move did, for the scene to show it: the capture, the castling rook, and whether the
// pawn now waits for its promotion.
struct Jugada {
    int ficha = -1;
    Pos origen;
    Pos destino;
    // The piece taken (on the target, or the pawn taken en passant), or -1; its type is the one it
    // had when taken.
    int comida = -1;
    Ficha tipoComida = Ficha::peon;
    bool enPaso = false;
    int torre = -1;
    Pos torreOrigen;
    Pos torreDestino;
    bool promocion = false;
};

// The rules of the playable chess board: the pieces, the grid of who stands where, the en passant
// square, and the moves of every piece. Legality is found by simulating a move on this very grid
// and undoing it, as the match needs; the match controller, the computer player's random move and
// the perft count all use these rules. The object is a plain value, so a copy is an independent
// position.
//
// Pieces are numbered in creation order; a captured piece keeps its number with enTablero false.
class TableroAjedrez {
  public:
    static constexpr int kSinPieza = -1;
    // A board holds at most one piece per square.
    static constexpr int kMaxPiezas = kTam * kTam;

    // Places a new piece; returns its number, or kSinPieza when the square is off the board or
    // taken, or the board is full. A king becomes its player's king.
    int CrearFicha(Ficha tipo, int posX, int posY, Color color, int numJugador);

    // For setting up a position: whether the piece counts as never moved.
    void MarcarSinMover(int id, bool sinMover) { piezas_[static_cast<std::size_t>(id)].sinMover = sinMover; }

    const Pieza& P(int id) const { return piezas_[static_cast<std::size_t>(id)]; }
    int NumPiezas() const { return numPiezas_; }
    // The piece on (x, y), or kSinPieza (also off the board).
    int PiezaEn(int x, int y) const;
    // The pieces of a player on the board, in creation order.
    const std::vector<int>& Lista(int jugador) const {
        return jugador == kJugador1 ? lFichasJugador1 : lFichasJugador2;
    }
    // The king of a player, or kSinPieza.
    int Rey(int jugador) const { return jugador == kJugador1 ? reyP1 : reyP2; }

    // -1 off the board, 0 empty, 13 the empty en passant square, else the owner's number.
    int ObtSituacionCasilla(int x, int y) const;
    bool Libre(int x, int y) const {
        const int s = ObtSituacionCasilla(x, y);
        return s == kCasillaVacia || s == kCasillaEnPaso;
    }

    // The reachable squares of a piece, filtered so the mover's king is not left in check when
    // `comprobarJaques` is true. The order is the one the computer player's random choice indexes.
    std::vector<Pos> LPosPosibles(int id, bool comprobarJaques);

    // Is that player's king attacked: some opponent piece lists the king's square unfiltered.
    bool ComprobarJaqueRey(int iJugadorRey) const;
    // Is `comible`'s square in `ficha`'s unfiltered list.
    bool PuedeComerFicha(int ficha, int comible) const;
    // Moving `ficha` to `pos` does not leave its own king attacked (simulated and undone).
    bool ComprobarMovimientoNoDejaEnJaque(int ficha, Pos pos);
    // `pos` is in `ficha`'s filtered list.
    bool ComprobarMovPosible(int ficha, Pos pos);
    // Some piece of the player has a non-empty filtered list. Stops at the first legal move.
    bool HayMovimientoLegal(int jugador);

    // The simulation pair: the move happens on the grid only (capture, castling rook, en passant
    // capture); the undo puts every piece back. The en passant square, the lists and `sinMover`
    // are never changed by a simulation.
    void SimularMovimiento(int ficha, Pos pos);
    void CancelarSimulacion();

    // Plays a move for real: capture, castling rook, en passant capture, the en passant square of a
    // double step, the piece's move. A pawn reaching its last row is reported, not promoted. The
    // turn is not changed.
    Jugada Mover(int ficha, Pos destino);
    void Promocionar(int ficha, Ficha tipo);
    // True when the piece is a pawn standing on its last row.
    bool PeonEnUltimaFila(int ficha) const;

    // "" when the grid, the piece lists, the kings, the en passant pair and the turn agree; else
    // what disagrees.
    std::string ConsistencyProblem() const;

    int turnoAct = kJugador1;
    // The pawn that made a double step on the last real move and the square it skipped.
    int fichaEnPaso = kSinPieza;
    Pos casillaEnPaso;

  private:
    // Calls visit(pos) for each reachable square, in list order; visit returns false to stop.
    // Returns false when stopped.
    template <class Visit>
    bool RecorrerDestinos(const Pieza& p, Visit&& visit) const;
    template <class Visit>
    bool RecorrerRayos(const Pieza& p, const int (*dirs)[2], int n, Visit& visit) const;
    template <class Visit>
    bool RecorrerSaltos(const Pieza& p, const int (*saltos)[2], int n, Visit& visit) const;
    template <class Visit>
    bool RecorrerPeon(const Pieza& p, Visit& visit) const;
    template <class Visit>
    bool RecorrerRey(const Pieza& p, Visit& visit) const;
    std::vector<Pos> ListaDeTipo(const Pieza& p) const;
    bool Alcanza(const Pieza& p, Pos objetivo) const;

    // The moving steps shared by a simulated and a real move.
    void MoverFicha(int ficha, int x2, int y2, bool simulacion);
    void ComerFichaSimulada(int ficha);
    void ComerFichaReal(int ficha);
    void Celda(int x, int y, int id) {
        mFichas[static_cast<std::size_t>(x * kTam + y)] = static_cast<std::int8_t>(id);
    }

    std::array<Pieza, kMaxPiezas> piezas_{};
    int numPiezas_ = 0;
    // [x * 8 + y]: the piece number on the square, or -1.
    std::array<std::int8_t, kTam* kTam> mFichas = MakeVacio();
    std::vector<int> lFichasJugador1;
    std::vector<int> lFichasJugador2;
    int reyP1 = kSinPieza;
    int reyP2 = kSinPieza;
    bool simulando = false;
    int fichaSimComida = kSinPieza;
    std::vector<int> lFichasMovidasSimulacion;

    static std::array<std::int8_t, kTam * kTam> MakeVacio() {
        std::array<std::int8_t, kTam * kTam> v{};
        v.fill(-1);
        return v;
    }
};

}  // namespace chess
