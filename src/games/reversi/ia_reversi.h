#pragma once

#include <vector>

#include "engine/component.h"
#include "games/reversi/board_rules.h"
#include "games/reversi/estado_reversi.h"

namespace reversi {

class Ctrl_FichaReversi;
class Ctrl_GameReversi;

// The computer player of a vs-computer match (player 2). It chooses among the cells the
// controller has marked: at random, or the cell whose resulting position scores best under the
// weight table, one move deep, with a coin-like draw between equal scores.
class IA_Reversi : public engine::Component {
  public:
    static constexpr int kNivelAleatorio = 1;
    static constexpr int kNivelMixto = 2;
    // Level 2 plays at random on a draw in [0, 100) of at most 32: 33 chances in 100.
    static constexpr int kSorteo = 100;
    static constexpr int kMaxAzarNivelMixto = 32;
    // A later cell of equal value replaces the earlier one on a draw of 51 or more.
    static constexpr int kUmbralEmpate = 51;
    static constexpr int kMejorInicial = -999999;

    struct ValorCasilla {
        Cell cell;
        int valor = 0;
    };

    // Set by the difficulty panel.
    int nivelIA = kNivelMixto;
    Ctrl_GameReversi* game = nullptr;

    // Chooses and plays the computer's move.
    void ClickIaCalculado();

    // The cell the player logic at `nivel` chooses for `jugador` among the marked cells, or
    // nullptr when none is marked. The computer plays it for player 2; the self-play tool asks it
    // for player 1's taps too.
    Ctrl_FichaReversi* ElegirFicha(int nivel, int jugador);
    Ctrl_FichaReversi* ObtFichaAleatoria();
    Ctrl_FichaReversi* ObtFichaCalculada(int jugador);

    // The value of each cell of `marcadas`, in visiting order (y from 0 to 7, x within y): the
    // evaluation for `jugador` of the position after `jugador` plays there.
    static std::vector<ValorCasilla> ValorarPosibles(const EstadoReversi& estado, MoveMask marcadas,
                                                     int jugador);

  protected:
    void Start() override;

  private:
    void Jugar(Ctrl_FichaReversi* ficha);
};

}  // namespace reversi
