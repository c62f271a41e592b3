/*
 * Moves a piece by interpolating between two stored points from the time left, which Iniciar sets
 * and Update counts down before each placement.
 */
#include "app/flying_piece.h"

#include <cmath>

#include "engine/node.h"

namespace app {

void Ctrl_FichaMovAnim::Iniciar(engine::Vec3 pPosIni, engine::Vec3 pPosFin, const std::string& pSprite,
                                float tiempo) {
    posIni = pPosIni;
    posFin = pPosFin;
    tTotal = tFalta = (std::isfinite(tiempo) && tiempo > 0.0f) ? tiempo : 0.0f;
    if (!imgFicha) imgFicha = GetNode().GetComponentInChildren<engine::Image>();
    if (imgFicha) imgFicha->picture = pSprite;
    GetNode().localPosition = posIni;
}

void Ctrl_FichaMovAnim::Update(float frameTime) {
    tFalta -= frameTime;
    if (tFalta <= kArrivalSlack) {
        GetNode().Destroy();
        return;
    }
    ActualizarPosicion();
}

void Ctrl_FichaMovAnim::ActualizarPosicion() {
    // A zero duration has already ended in Update, so tTotal is above zero here; with tTotal 0.5
    // and tFalta 0.2, a is 0.6.
    const float a = (tTotal - tFalta) / tTotal;
    GetNode().localPosition = posIni * (1.0f - a) + posFin * a;
}

}  // namespace app
