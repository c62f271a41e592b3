#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/input.h"

namespace morris {

class Ctrl_FichaMolino;
class Ctrl_GameMolino;

// One of the 24 points of the board: its place on the three squares, its highlight, the piece
// standing on it, and the tap that places a piece there. A piece lies above its point and takes
// the taps made on it, so a point is tapped only while it is empty.
class Ctrl_PosicionMolino : public engine::Component, public engine::PointerTarget {
  public:
    // Scene inputs.
    int iCuadrado = 0;
    int posX = 0;
    int posY = 0;
    Ctrl_GameMolino* game = nullptr;
    engine::Image* imgSeleccionable = nullptr;

    bool seleccionable = true;
    Ctrl_FichaMolino* ficha = nullptr;

    // The linked points in step order: up, down, right, left.
    std::vector<Ctrl_PosicionMolino*> ObtPosicionesVInculadas() const;
    // Makes the point selectable for placement or not; an occupied point is never made
    // selectable, and keeps what it had.
    void Habilitar(bool habilitar);
    // Tap handler: places a piece here when the point is selectable and a human is to move.
    void Click();
    // The point's number in the board tables (square * 8 + ring index).
    int Celda() const;

    bool HandlesClick() const override { return true; }
    void OnClick(const engine::PointerEvent&) override { Click(); }

  protected:
    void Start() override;
};

}  // namespace morris
