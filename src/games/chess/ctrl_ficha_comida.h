#pragma once

#include "engine/component.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/node.h"
#include "games/chess/tipos_ajedrez.h"

namespace chess {

class Ctrl_GameAjedrez;

// A captured-piece tray slot for one piece type: a silhouette until the first capture of its
// type, then the piece's picture with the number captured.
class Ctrl_FichaComida : public engine::Component {
  public:
    Ficha tipo = Ficha::peon;
    Color color = Color::blanco;
    Ctrl_GameAjedrez* ctrlGame = nullptr;
    engine::Image* img = nullptr;
    engine::Node* goCont = nullptr;
    engine::Label* txtCont = nullptr;
    int cont = 0;

    // Counts one more captured piece.
    void AddCont();
    // Shows `n` captured pieces: the silhouette alone for none, else the piece and its count.
    void MostrarCont(int n);

  protected:
    void Start() override;
};

}  // namespace chess
