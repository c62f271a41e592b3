/*
 * Converts squares and piece kinds in both directions, and a whole position from the playable
 * board to the expert's. FromTablero builds it in steps: rules, then each player's pieces and
 * castling rights, then side to move and en passant square, with Finish called once all of that is
 * set.
 */
#include "games/chess/expert/board_bridge.h"

namespace chess::expert {

namespace {

int KindOfFicha(Ficha f) {
    switch (f) {
        case Ficha::peon:
            return kPawn;
        case Ficha::caballo:
            return kKnight;
        case Ficha::alfil:
            return kBishop;
        case Ficha::torre:
            return kRook;
        case Ficha::reina:
            return kQueen;
        case Ficha::rey:
            return kKing;
    }
    return kNone;
}

bool UnmovedRookAt(const TableroAjedrez& t, int x, int y) {
    const int id = t.PiezaEn(x, y);
    return id != TableroAjedrez::kSinPieza && t.P(id).ficha == Ficha::torre && t.P(id).sinMover;
}

}  // namespace

// Rows count down the screen and ranks count up, so (4, 7) gives 0 * 8 + 4 = 4 and (4, 0) gives
// 60; PosOf reverses this.
int SquareOf(Pos pos) {
    return (7 - pos.y) * 8 + pos.x;
}

Pos PosOf(int square) {
    return {FileOf(square), 7 - RankOf(square)};
}

Ficha FichaOf(int kind) {
    switch (kind) {
        case kKnight:
            return Ficha::caballo;
        case kBishop:
            return Ficha::alfil;
        case kRook:
            return Ficha::torre;
        case kPawn:
            return Ficha::peon;
        case kKing:
            return Ficha::rey;
        default:
            return Ficha::reina;
    }
}

Position FromTablero(const TableroAjedrez& tablero, bool queenOnly) {
    Position pos;
    pos.SetRules(Rules::House);
    pos.SetQueenPromotionsOnly(queenOnly);
    int rights = 0;
    for (int jugador : {kJugador1, kJugador2}) {
        const int side = jugador == kJugador1 ? 0 : 1;
        for (int id : tablero.Lista(jugador)) {
            const Pieza& p = tablero.P(id);
            pos.Put(SquareOf(p.Posicion()), MakeCell(KindOfFicha(p.ficha), side));
        }
        const int rey = tablero.Rey(jugador);
        if (rey == TableroAjedrez::kSinPieza) continue;
        const Pieza& k = tablero.P(rey);
        if (!k.sinMover) continue;
        pos.SetKingHomeFile(side, k.posX);
        // An unmoved king still stands on its home row, so its posY finds both corners: x = 7 sets
        // the side's castle bit 0, x = 0 its bit 1.
        if (UnmovedRookAt(tablero, kTam - 1, k.posY)) rights |= CastleBit(side, 0);
        if (UnmovedRookAt(tablero, 0, k.posY)) rights |= CastleBit(side, 1);
    }
    pos.SetCastling(rights);
    pos.SetSideToMove(tablero.turnoAct == kJugador1 ? 0 : 1);
    // fichaEnPaso only tells whether an en passant square exists; the square itself comes from
    // casillaEnPaso.
    if (tablero.fichaEnPaso != TableroAjedrez::kSinPieza) pos.SetEpSquare(SquareOf(tablero.casillaEnPaso));
    pos.Finish();
    return pos;
}

}  // namespace chess::expert
