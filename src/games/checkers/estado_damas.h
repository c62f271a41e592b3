#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/checkers/board.h"

namespace checkers {

class Ctrl_CasillaDamas;
class Ctrl_GameDamas;

// A copy of the board as integers, on which the computer player scores the position a move of
// player 2 leaves. A plain 8×8 array: one copy per tried move costs nothing worth counting.
class EstadoDamas {
  public:
    // Square values.
    static constexpr int kVacia = 0;
    static constexpr int kFichaP1 = 1;
    static constexpr int kReynaP1 = 11;
    static constexpr int kFichaP2 = 2;
    static constexpr int kReynaP2 = 22;
    // Points of the score.
    static constexpr int hFicha = 1;
    static constexpr int hEsquina = 4;
    static constexpr int hProtegida = 3;
    static constexpr int hSePuedeComer = -10;
    static constexpr int hReyna = 15;

    // Indexed [x][y].
    std::array<std::array<int, kBoardSize>, kBoardSize> mEstado{};
    // The player the snapshot is scored for.
    int turno = kPlayer2;

    // The board of the match as it is now.
    static EstadoDamas ObtEstadoDedeGame(const Ctrl_GameDamas& game);
    // The board after player 2 moves the piece on `casillaOriginal` to `casillaMov`.
    static EstadoDamas ObtEstadoDedeGame(const Ctrl_GameDamas& game, const Ctrl_CasillaDamas& casillaOriginal,
                                         const Ctrl_CasillaDamas& casillaMov);
    static EstadoDamas DesdeTablero(const Board& tablero);

    // This snapshot after player 2's piece at (ox, oy) goes to (dx, dy): a piece that reaches the
    // first or last row is a king, and a capture empties every square it passes over.
    EstadoDamas TrasMovimiento(int ox, int oy, int dx, int dy) const;
    // The board seen from the other side: turned half a circle with the players swapped, so that
    // player 1's moves can be scored as player 2's.
    EstadoDamas Girado() const;

    // The score for player 2: higher is better for player 2.
    int ValorarEstado() const;
    int CalcularPuntosCasilla(int x, int y, int estadoCasilla) const;
    bool CasillaProtegida(int x, int y) const;
    bool SePuedeComer(int x, int y) const;
    static bool PosValida(int posX, int posY) { return OnBoard(posX, posY); }

    // The snapshot as diagnostic lines: a header, one line of eight values in parentheses per
    // row, a footer.
    std::vector<std::string> Imprimir() const;

    static bool EsDeP1(int v) { return v == kFichaP1 || v == kReynaP1; }
    static bool EsDeP2(int v) { return v == kFichaP2 || v == kReynaP2; }
    static bool EsReyna(int v) { return v == kReynaP1 || v == kReynaP2; }
};

}  // namespace checkers
