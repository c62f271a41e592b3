#pragma once

#include <span>

#include "games/reversi/board_rules.h"

namespace reversi {

class Ctrl_GameReversi;

// A copy of the board on which the computer player tries moves without touching the screen.
// It is a plain 8×8 array, so copying one per tried move costs nothing worth counting.
class EstadoReversi {
  public:
    // All 64 cells empty.
    EstadoReversi() = default;
    explicit EstadoReversi(const Grid& cells) : matriz(cells) {}
    // The states of the controller's 64 cells as they are now.
    explicit EstadoReversi(const Ctrl_GameReversi& game);

    // A copy of this snapshot with a disc of `iJugador` at (posX, posY) and the discs it encloses
    // flipped.
    EstadoReversi ObtEstadoMov(int posX, int posY, int iJugador) const;
    // Flips the discs that the disc of `iJugador` at (posX, posY) encloses in one direction.
    void ConvertirFichas(int posX, int posY, int dirX, int dirY, int iJugador);
    // Sets every listed position to `estadoAct`.
    void ConvertirFichas(std::span<const Cell> lPos, int estadoAct);
    // The weighted disc balance from the point of view of `iJugador`.
    int ValorarH(int iJugador) const;

    // The weight of cell (x, y): corners 10, other border cells 5, the ring inside the border 1,
    // the central 4×4 block 2.
    static int Peso(int x, int y);

    Grid matriz{};
};

}  // namespace reversi
