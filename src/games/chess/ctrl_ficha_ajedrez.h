#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/image.h"
#include "games/chess/tablero_ajedrez.h"
#include "games/chess/tipos_ajedrez.h"

namespace chess {

class Ctrl_GameAjedrez;

// A chess piece on screen: its picture and check marker, and the piece it stands for on the
// controller's board (type, colour, owner, square and whether it has moved live there). A tap on
// it selects it for the player to move.
class Ctrl_FichaAjedrez : public engine::Component {
  public:
    engine::Image* img = nullptr;
    // The check marker drawn on a king.
    engine::Image* imgJaque = nullptr;
    Ctrl_GameAjedrez* ctrlGame = nullptr;
    // The piece's number on the controller's board.
    int id = TableroAjedrez::kSinPieza;
    bool seleccionada = false;

    // Puts the piece on the controller's board and shows the picture of its type and colour.
    void Iniciar(Ficha tipo, int posX, int posY, Color color, int numJugador, Ctrl_GameAjedrez& game);
    const Pieza& Datos() const;
    Pos Posicion() const { return Datos().Posicion(); }

    // The tap: selects the piece when it belongs to the player to move and is not selected yet.
    void ClickFicha();
    void FichaSeleccionada(bool selec) { seleccionada = selec; }
    // The reachable squares, filtered by the check test when `comprobarJaques` is true.
    std::vector<Pos> LPosPosibles(bool comprobarJaques) const;
    // The piece becomes `iFicha` and shows its picture.
    void Promocionar(Ficha iFicha);
    // Shows the picture of the piece's current type and colour.
    void ActualizarImagen();
};

}  // namespace chess
