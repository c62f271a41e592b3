#pragma once

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/input.h"
#include "games/reversi/board_rules.h"

namespace reversi {

class Ctrl_GameReversi;
class DiscAnimation;

// One of the 64 cells of the board: its disc, its legal-move marker and its tap.
class Ctrl_FichaReversi : public engine::Component, public engine::PointerTarget {
  public:
    // Scene inputs.
    engine::Image* imgFicha = nullptr;
    engine::Image* imgPosible = nullptr;
    // Element 0: player 1's disc, element 1: player 2's disc.
    std::array<std::string, 2> aSpritesFichas{"disc_light", "disc_dark"};
    // Draws the disc's flips and placements; optional.
    DiscAnimation* animacion = nullptr;

    int estadoAct = kEmpty;
    int posX = 0;
    int posY = 0;
    bool clickPosible = false;
    Ctrl_GameReversi* game = nullptr;

    // Sets the cell state and shows the matching disc, or none for an empty cell.
    void SetEstado(int nEstado);
    // Shows or hides the legal-move marker; a marked cell accepts a tap.
    void MostrarPosibilidad(bool mostrar);
    // Tap handler: plays the move here when the cell is marked and a human is to move.
    void Click();

    bool HandlesClick() const override { return true; }
    void OnClick(const engine::PointerEvent&) override { Click(); }

  protected:
    // A cell begins empty; the controller places the starting discs after every cell has started.
    void Start() override;
};

}  // namespace reversi
