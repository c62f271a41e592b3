#pragma once

#include <array>
#include <cstdint>

#include "games/morris/board_rules.h"
#include "games/morris/geometry.h"

namespace morris {

// The computer player's evaluation and look-ahead, always from player 2's side, played on one
// 24-cell board with make and undo. The mill-line values are kept up to date from the two lines
// through each changed cell, and the minimax search prunes with alpha-beta bounds: a value that
// lies inside the window it was asked for is exact, one at or below the window's low end is only
// an upper bound, one at or above its high end only a lower bound. Asked with an open window it
// returns the exact minimax value, the same as an exhaustive search of every line.
class BusquedaMolino {
  public:
    static constexpr int kValorMolino = 1000000;      // a mill completed by the last placement or move
    static constexpr int kPenalizacionRonda = 90000;  // per search level, at maximising nodes and leaves
    static constexpr int kValorMolino2 = 1000;        // a line with two pieces of one side
    static constexpr int kRondas = 4;                 // the fixed number the penalties count from
    static constexpr int kMejorInicialMax = -999999999;
    static constexpr int kMejorInicialMin = 999999999;
    // Beyond every value the search can return.
    static constexpr int kInfinito = 1 << 30;

    // `vuelo`: simulated moves go to every empty point instead of a neighbour (player 2 has fewer
    // than four pieces on the live board).
    BusquedaMolino(const Tablero& t, bool vuelo);

    // The static evaluation of the board with the last placement or move on `ultimo`.
    int Estatico(int ultimo) const;
    // The minimax value of the board after the last placement or move to `ultimo`, with `turno`
    // to move, `max` for a maximising node, `profundidad` levels left, within (alpha, beta).
    int Valorar(int turno, bool max, int profundidad, int ultimo, int alpha, int beta);

    // Makes and undoes a move on the board.
    void Mover(int desde, int hasta);
    void Poner(int celda, int jugador);
    void Quitar(int celda);
    const Tablero& ObtTablero() const { return t_; }

    std::uint64_t nodos = 0;

  private:
    // The value of a line holding c pieces of player 2 and h of player 1, when the last move did
    // not complete it.
    static int ValorLinea(int c, int h);
    void Cambiar(int celda, int jugador, int signo);

    Tablero t_{};
    bool vuelo_ = false;
    std::array<std::int8_t, kMolinos> c_{};
    std::array<std::int8_t, kMolinos> h_{};
    int suma_ = 0;
};

}  // namespace morris
