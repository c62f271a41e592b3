#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "games/common/search_limits.h"
#include "games/morris/estado_molino.h"
#include "games/morris/expert/expert_board.h"
#include "games/morris/geometry.h"

namespace morris {

namespace expert {
class ExpertPlayer;
}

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
// by a draw each time. Level 4, the expert, searches whole turns (placement or move with its
// removal) ahead on a worker thread from the moment the turn passes to it.
class IA_Molino : public engine::Component {
  public:
    // A decision is random when a draw in [0, 100] exceeds level * 25 + 25.
    static constexpr float kSorteoAzar = 100.0f;
    static constexpr int kAzarPorNivel = 25;

    static constexpr int kNivelExperto = 4;

    int nivelCPU = 2;
    Ctrl_GameMolino* game = nullptr;
    // The expert's budget per turn in milliseconds (0: none), and a depth limit (0: none) for
    // tools and tests that must get the same answer every time.
    int millisExperto = 1000;
    int profundidadExperto = 0;

    IA_Molino();
    ~IA_Molino() override;

    // The turn has passed to the computer: the expert starts thinking on its worker.
    void EmpezarTurno();
    // False while the expert is still thinking; the computer's task then waits on.
    bool RespuestaLista() const;
    // Waits for the expert's answer, for tools that run without frames.
    void EsperarRespuesta();
    // Ends the expert's search at once (leaving the scene, restart).
    void PararBusqueda();
    // The expert's whole turn for `jugador`, who is on turn: the worker's answer for the
    // computer's turn (nothing without one), a search now for player 1 (self-play). Keeps its
    // removal for the removal that follows.
    std::optional<expert::Move> TurnoExperto(int jugador);
    // The removal the expert chose with its last turn, if it is among the marked pieces.
    Ctrl_FichaMolino* EliminacionPlaneada();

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
    void OnDestroy() override;

  private:
    int FichasJug2() const;
    EstadoPartida EstadoActual(int jugador) const;
    games::SearchLimits LimitesExperto() const;

    std::unique_ptr<expert::ExpertPlayer> experto_;
    int eliminarPlan_ = expert::kNone;
};

}  // namespace morris
