#pragma once

#include <array>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/node.h"
#include "games/chess/tipos_ajedrez.h"

namespace chess {

class Ctrl_GameAjedrez;

// The promotion chooser: four options (rook, knight, bishop, queen) with the queen preselected,
// and a confirm button that hands the chosen type to the controller.
class Ctrl_PeonPromocion : public engine::Component {
  public:
    static constexpr int kOpciones = 4;
    static constexpr int kOpcionReina = 3;

    Ctrl_GameAjedrez* game = nullptr;
    // One highlight per option, in option order.
    std::array<engine::Node*, kOpciones> lImgsSeleccionado{};
    // The option pictures, shown in the colour of the promoting side.
    std::array<engine::Image*, kOpciones> lImgsOpciones{};
    int iPiezaPromocion = kOpcionReina;

    // The piece an option gives: 0 rook, 1 knight, 2 bishop, anything else a queen.
    static Ficha FichaDeOpcion(int iPieza);

    // Highlights the queen.
    void Iniciar();
    void ClickPieza(int iPieza);
    void ClickOk();
    // Shows the options in the pictures of `color`.
    void MostrarColor(Color color);
};

}  // namespace chess
