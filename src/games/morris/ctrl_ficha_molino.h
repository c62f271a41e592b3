#pragma once

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/input.h"

namespace morris {

class Ctrl_GameMolino;
class Ctrl_PosicionMolino;

// One piece on the board: its owner's picture, the point it stands on, its removal and mill
// markers, the drag that moves it in the moving phase and the tap that removes it.
class Ctrl_FichaMolino : public engine::Component, public engine::PointerTarget {
  public:
    // A drop snaps to a target whose centre is closer than this, in canvas pixels: about a third
    // of the 88 px between the closest neighbouring points of the board.
    static constexpr float kDistanciaSnap = 30.0f;
    static constexpr float kDistanciaInicial = 1.0e8f;

    int numJugador = 1;
    // Element 0: player 1's picture, element 1: player 2's.
    std::array<std::string, 2> lSpritesFichas{"morris_light", "morris_dark"};
    // Scene inputs (set on the template).
    engine::Image* imgFicha = nullptr;
    engine::Image* imgMarcaEliminar = nullptr;
    engine::Image* imgMarcaMolino = nullptr;

    Ctrl_PosicionMolino* posAct = nullptr;
    Ctrl_GameMolino* game = nullptr;
    bool draging = false;
    Ctrl_PosicionMolino* posCercanaDrag = nullptr;

    void SetNumJugador(int iJugador);
    // Puts the piece on `posicion` (the previous point is cleared by the controller).
    void SetPosicionAct(Ctrl_PosicionMolino& posicion);

    void BeginDrag();
    // The piece's centre follows the pointer at `puntero` (canvas coordinates).
    void Drag(engine::Vec2 puntero);
    void EndDrag();
    void Click();

    void ReiniciarMarcadores();
    void MarcarEliminar(bool marcar);
    void MarcarMolino(bool marcar);
    bool MarcaEliminarVisible() const;
    bool MarcaMolinoVisible() const;
    // The drop test: the nearest valid target, and whether it lies within the snap distance.
    bool PosicionValida();

    bool HandlesClick() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnClick(const engine::PointerEvent&) override { Click(); }
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override { Drag(e.position); }
    void OnEndDrag(const engine::PointerEvent& e) override;

  private:
    engine::Vec2 Centro() const;
    void VolverAPosicion();
};

}  // namespace morris
