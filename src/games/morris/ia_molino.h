#pragma once

#include <array>
#include <vector>

#include "engine/component.h"
#include "games/morris/estado_molino.h"
#include "games/morris/geometry.h"

namespace morris {

class Ctrl_FichaMolino;
class Ctrl_GameMolino;
class Ctrl_PosicionMolino;

// The computer's answer: a placement fills posicion, a removal ficha, a move both.
struct Movimiento {
    Ctrl_FichaMolino* ficha = nullptr;
    Ctrl_PosicionMolino* posicion = nullptr;
};

// The computer player of a vs-computer match (player 2). Each decision is random with a chance
// set by the level, or heuristic: placements and removals by a mill-based evaluation, moves by a
// four-move minimax look-ahead with that evaluation at its leaves. Equal best values are broken
// by a draw each time.
class IA_Molino : public engine::Component {
  public:
    // A decision is random when a draw in [0, 100] exceeds level * 25 + 25.
    static constexpr float kSorteoAzar = 100.0f;
    static constexpr int kAzarPorNivel = 25;

    int nivelCPU = 2;
    Ctrl_GameMolino* game = nullptr;

    Movimiento ObtMovFaseColocar();
    Movimiento ObtMovHFaseMover();
    Movimiento ObtFichaBorrarHeuristico();
    bool AccionAleatoria();
    Movimiento ObtMovAleatorioFaseColocar();
    Movimiento ObtMovAleatorioFaseMover();
    Movimiento ObtFichaBorrarAleatorio();

    PosAnillo ObtPosFicha(const Ctrl_FichaMolino& fichaAct) const;

    // The nodes the last move decision's look-ahead visited.
    std::uint64_t ultimosNodos = 0;

  protected:
    void Start() override;

  private:
    int FichasJug2() const;
};

}  // namespace morris
