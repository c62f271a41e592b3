#pragma once

#include <string>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/image.h"

namespace app {

// The flying piece: a picture that moves in a straight line across the screen canvas at constant
// speed and removes its object when its time is up. It never rests at its end point: the frame
// that would reach it removes the object instead.
class Ctrl_FichaMovAnim : public engine::Component {
  public:
    // Time left below this counts as arrived, so that frame times that add up to the duration
    // with a rounding error still end the flight on the frame that reaches the end point.
    static constexpr float kArrivalSlack = 1e-4f;

    engine::Vec3 posIni;
    engine::Vec3 posFin;
    float tFalta = 0.0f;
    float tTotal = 0.0f;
    // The flying picture; when the template leaves it empty, the first image on the object.
    engine::Image* imgFicha = nullptr;

    // Starts a flight from pPosIni to pPosFin (local coordinates of the canvas) lasting `tiempo`
    // seconds, showing picture `pSprite`; the object is placed at its start point at once. A
    // duration that is not above zero ends the flight on the next frame.
    void Iniciar(engine::Vec3 pPosIni, engine::Vec3 pPosFin, const std::string& pSprite, float tiempo);

  protected:
    void Update(float frameTime) override;

  private:
    void ActualizarPosicion();
};

}  // namespace app
