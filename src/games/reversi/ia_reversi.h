#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "games/reversi/board_rules.h"
#include "games/reversi/estado_reversi.h"

namespace reversi {

class Ctrl_FichaReversi;
class Ctrl_GameReversi;
class ExpertRunner;

// The computer player of a vs-computer match (player 2). It chooses among the cells the
// controller has marked: at random, or the cell whose resulting position scores best under the
// weight table, one move deep, with a coin-like draw between equal scores; at the expert level,
// the move of the expert's search, which runs on a worker thread from the start of the turn.
class IA_Reversi : public engine::Component {
  public:
    static constexpr int kNivelAleatorio = 1;
    static constexpr int kNivelMixto = 2;
    static constexpr int kNivelExperto = 4;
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
    // The expert's time budget per move.
    int millisExperto = 1000;
    Ctrl_GameReversi* game = nullptr;

    IA_Reversi();
    ~IA_Reversi() override;

    // The computer's turn begins: at the expert level its search starts now, on the board as it is.
    void EmpezarTurnoCpu();
    // Starts the expert's search for `jugador` on the board as it is (the self-play tool asks it
    // for player 1 too).
    void EmpezarBusqueda(int jugador);
    // The expert's search runs and has not answered yet.
    bool EsperandoExperto() const;
    // Asks the expert's search under way to answer now with its best so far.
    void DetenerExperto();
    // Blocks until the expert's search under way has answered, at most `limite`: for drivers
    // without frames of their own to wait on.
    void EsperarExperto(std::chrono::milliseconds limite) const;

    // Chooses and plays the computer's move.
    void ClickIaCalculado();

    // The cell the player logic at `nivel` chooses for `jugador` among the marked cells, or
    // nullptr when none is marked. The computer plays it for player 2; the self-play tool asks it
    // for player 1's taps too.
    Ctrl_FichaReversi* ElegirFicha(int nivel, int jugador);
    Ctrl_FichaReversi* ObtFichaAleatoria();
    Ctrl_FichaReversi* ObtFichaCalculada(int jugador);
    // The expert's answer for `jugador` on the board as it is; without one (none was asked for this
    // position), the weighted choice.
    Ctrl_FichaReversi* ObtFichaExperto(int jugador);

    // The value of each cell of `marcadas`, in visiting order (y from 0 to 7, x within y): the
    // evaluation for `jugador` of the position after `jugador` plays there.
    static std::vector<ValorCasilla> ValorarPosibles(const EstadoReversi& estado, MoveMask marcadas,
                                                     int jugador);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Jugar(Ctrl_FichaReversi* ficha);

    // Made at the first expert search of the match; its worker thread lives as long as it does.
    std::unique_ptr<ExpertRunner> experto_;
};

}  // namespace reversi
