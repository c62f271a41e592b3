/*
 * Copies the match board into integers, plays a trial move on the copy and turns the result into
 * one score. ObtEstadoDedeGame takes the copy through DesdeTablero, TrasMovimiento returns a new
 * snapshot and leaves its source alone, and ValorarEstado adds up the points of the occupied
 * squares. Crowning and scoring are written for player 2; Girado turns the board and swaps the
 * players so that player 1 can use the same rules.
 */
#include "games/checkers/estado_damas.h"

#include <cstdlib>

#include "games/checkers/ctrl_casilla_damas.h"
#include "games/checkers/ctrl_game_damas.h"

namespace checkers {

namespace {

int ValorDe(Piece p) {
    if (p.player == kPlayer1) return p.king ? EstadoDamas::kReynaP1 : EstadoDamas::kFichaP1;
    if (p.player == kPlayer2) return p.king ? EstadoDamas::kReynaP2 : EstadoDamas::kFichaP2;
    return EstadoDamas::kVacia;
}

int ValorContrario(int v) {
    switch (v) {
        case EstadoDamas::kFichaP1:
            return EstadoDamas::kFichaP2;
        case EstadoDamas::kReynaP1:
            return EstadoDamas::kReynaP2;
        case EstadoDamas::kFichaP2:
            return EstadoDamas::kFichaP1;
        case EstadoDamas::kReynaP2:
            return EstadoDamas::kReynaP1;
        default:
            return EstadoDamas::kVacia;
    }
}

}  // namespace

EstadoDamas EstadoDamas::DesdeTablero(const Board& tablero) {
    EstadoDamas estado;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) estado.mEstado[x][y] = ValorDe(tablero[x][y]);
    }
    return estado;
}

EstadoDamas EstadoDamas::ObtEstadoDedeGame(const Ctrl_GameDamas& game) {
    return DesdeTablero(game.ObtTablero());
}

EstadoDamas EstadoDamas::ObtEstadoDedeGame(const Ctrl_GameDamas& game, const Ctrl_CasillaDamas& o,
                                           const Ctrl_CasillaDamas& d) {
    return ObtEstadoDedeGame(game).TrasMovimiento(o.posX, o.posY, d.posX, d.posY);
}

EstadoDamas EstadoDamas::TrasMovimiento(int ox, int oy, int dx, int dy) const {
    EstadoDamas next(*this);
    const int v = next.mEstado[ox][oy];
    next.mEstado[ox][oy] = kVacia;
    next.mEstado[dx][dy] = v;
    // Only player 2's moves are scored: its men are crowned on the last row, and a king on the
    // first row stays one.
    if (dy == 0 || dy == kBoardSize - 1) next.mEstado[dx][dy] = kReynaP2;
    // Both coordinates step together and only x is tested for the end, so the move has to be a
    // diagonal. From (2, 2) to (5, 5) the loop empties (3, 3) and (4, 4).
    if (std::abs(dx - ox) >= 2) {
        const int sx = dx > ox ? 1 : -1;
        const int sy = dy > oy ? 1 : -1;
        for (int x = ox + sx, y = oy + sy; x != dx; x += sx, y += sy) next.mEstado[x][y] = kVacia;
    }
    return next;
}

EstadoDamas EstadoDamas::Girado() const {
    EstadoDamas girado;
    girado.turno = turno;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            // The opposite square gets the opposite player: player 1's man at (2, 5) becomes
            // player 2's man at (5, 2).
            girado.mEstado[kBoardSize - 1 - x][kBoardSize - 1 - y] = ValorContrario(mEstado[x][y]);
        }
    }
    return girado;
}

int EstadoDamas::ValorarEstado() const {
    int valor = 0;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            if (mEstado[x][y] != kVacia) valor += CalcularPuntosCasilla(x, y, mEstado[x][y]);
        }
    }
    return valor;
}

// The bonus hEsquina counts along the whole columns x = 0 and x = 7, where a piece is protected as
// well: player 2's king there scores 1 + 4 + 15 + 3 = 23 and player 1's -23. An empty square would
// get points like a piece of player 2, so ValorarEstado leaves those out.
int EstadoDamas::CalcularPuntosCasilla(int x, int y, int v) const {
    const int s = EsDeP1(v) ? -1 : 1;
    int p = hFicha;
    if (x == 0 || x == kBoardSize - 1) p += hEsquina;
    if (EsReyna(v)) p += hReyna;
    if (CasillaProtegida(x, y)) p += hProtegida;
    // A piece of player 2 that can be taken counts as a loss, whatever else it has; player 1's
    // pieces are not tested.
    if (EsDeP2(v) && SePuedeComer(x, y)) return hSePuedeComer;
    return s * p;
}

// Looks at the two squares behind the piece, y + 1 for player 1 and y - 1 for player 2. One empty
// square there ends the protection; a piece of either player fills it, and a square off the board
// counts as filled, which protects a player's back row.
bool EstadoDamas::CasillaProtegida(int x, int y) const {
    if (x == 0 || x == kBoardSize - 1) return true;
    const int b = EsDeP1(mEstado[x][y]) ? 1 : -1;
    for (const int lado : {1, -1}) {
        const int cx = x + lado;
        const int cy = y + b;
        if (PosValida(cx, cy) && mEstado[cx][cy] == kVacia) return false;
    }
    return true;
}

// With player 2's man at (3, 4), an empty (2, 3) and player 1's man at (4, 5), the piece is open
// from behind and faces another value, so the answer is true.
bool EstadoDamas::SePuedeComer(int x, int y) const {
    if (CasillaProtegida(x, y)) return false;
    const int v = mEstado[x][y];
    const int f = EsDeP1(v) ? -1 : 1;
    for (const int lado : {1, -1}) {
        const int cx = x + lado;
        const int cy = y + f;
        // Raw values: a king of the same player in front of a man also counts.
        if (PosValida(cx, cy) && mEstado[cx][cy] != kVacia && mEstado[cx][cy] != v) return true;
    }
    return false;
}

std::vector<std::string> EstadoDamas::Imprimir() const {
    std::vector<std::string> lineas;
    lineas.push_back("EstadoDamas for player " + std::to_string(turno) + ":");
    // The array is indexed [x][y], so y runs in the outer loop to print the rows as they lie on
    // the board.
    for (int y = 0; y < kBoardSize; ++y) {
        std::string fila;
        for (int x = 0; x < kBoardSize; ++x) fila += "(" + std::to_string(mEstado[x][y]) + ")";
        lineas.push_back(fila);
    }
    lineas.push_back("value " + std::to_string(ValorarEstado()));
    return lineas;
}

}  // namespace checkers
