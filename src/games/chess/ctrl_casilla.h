#pragma once

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/image.h"
#include "engine/node.h"

namespace chess {

class Ctrl_GameAjedrez;
class Ctrl_FichaAjedrez;

// A board square: takes the player's taps and shows the square's markers (possible move, capture,
// red cover, last move, selection frame). It holds no rules; the controller sets its references.
class Ctrl_Casilla : public engine::Component {
  public:
    engine::Image* imgCasillaPosible = nullptr;
    bool casillaMovPosible = false;
    Ctrl_GameAjedrez* ctrlGame = nullptr;
    int posX = -1;
    int posY = -1;
    Ctrl_FichaAjedrez* ficha = nullptr;
    engine::Image* imgCubrir = nullptr;
    engine::Node* goUltimoMov = nullptr;
    engine::Node* goComer = nullptr;
    engine::Node* goSelect = nullptr;

    // A tap: a marked square takes the selected piece; otherwise the piece standing here is tapped.
    // Ignored while the turn is not a human's.
    void Click();
    // Shows or hides the possible-move marker, and the capture marker when a piece stands here.
    void ActivarCasillaPosible(bool marcar);
    void MarcarCome(bool marcar);
    void ColorearCasilla(bool colorear, engine::Color color);
    void MarcarUltimoMov(bool marcar);
    void MarcarSeleccion(bool marcar);
};

}  // namespace chess
