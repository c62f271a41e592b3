#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/input.h"
#include "games/checkers/board.h"

namespace checkers {

class Ctrl_GameDamas;

// One of the 64 squares of the board: the piece standing on it, its picture and four markers, the
// tap, and the two rule queries of the game (where the piece may step, and where it lands when it
// captures). Every rule of movement and capture lives here; neighbours are read through the
// controller's grid.
class Ctrl_CasillaDamas : public engine::Component, public engine::PointerTarget {
  public:
    using Lista = std::vector<Ctrl_CasillaDamas*>;

    // Scene inputs.
    engine::Image* imgFicha = nullptr;
    engine::Image* imgPosibleMov = nullptr;
    engine::Image* imgSeleccionado = nullptr;
    engine::Image* imgComer = nullptr;
    engine::Image* imgNoMovs = nullptr;
    // Element 0 is player 1's picture, element 1 player 2's.
    std::array<std::string, 2> aSpritesFichas{"man_light", "man_dark"};
    std::array<std::string, 2> aSpritesReynas{"king_light", "king_dark"};

    int estado = kEmpty;
    Ctrl_GameDamas* game = nullptr;
    int posX = 0;
    int posY = 0;
    bool esReyna = false;
    bool seleccionado = false;
    bool movPosible = false;

    // Puts the piece of player `estadoNuevo` (a man) on the square, or empties it with 0.
    void SetEstado(int estadoNuevo);
    // Crowns the piece on the square. `nueva` has no effect.
    void Promocionar(bool nueva = true);
    void MostrarMovPosible(bool mostrar);
    void MostrarComer(bool mostrar);
    // Selects or unselects the square. A selected square shows the marker that says whether its
    // piece has something to do under the current capture rule.
    void Seleccionado(bool select);
    // Tap handler: a human to move may tap an empty square or one of their own pieces.
    void Click();

    // The simple moves of the piece: forward-right, forward-left, then for a king back-right and
    // back-left; each one step onto an empty square.
    Lista ObtCasillasPosiblesMovs() const;
    // Where this square's piece may go now: its captures while a capture is forced, else its steps.
    Lista Destinos() const;
    // The landing squares of the piece's captures (a man's forward right, then left; a king's in
    // its four directions). With `marcarComer` the captured pieces show their capture marker.
    Lista ObtCasillasPuedoComer(bool marcarComer) const;
    Lista ObtCasillasPuedoComerReyna(bool marcarComer) const;
    // A king's capture in direction (movX, movY): over one opponent's piece at any distance along
    // empty squares (only next to it while a chained capture is under way), landing right behind
    // it. `marcarComer` is not used.
    Lista ObtCasillasPuedoComerReyna(bool marcarComer, int movX, int movY) const;
    static bool PosValida(int posX, int posY) { return OnBoard(posX, posY); }

    // The forward direction of the piece last put on the square.
    int DirV() const { return dirV_; }
    // The image of the selection marker that is shown, or nullptr.
    const engine::Image* MarcadorSeleccion() const;

    bool HandlesClick() const override { return true; }
    void OnClick(const engine::PointerEvent&) override { Click(); }

  protected:
    // Every square begins empty; the controller places the pieces after the squares have started.
    void Start() override;

  private:
    const Ctrl_CasillaDamas* Vecina(int x, int y) const;

    int dirV_ = kForwardP1;
};

}  // namespace checkers
