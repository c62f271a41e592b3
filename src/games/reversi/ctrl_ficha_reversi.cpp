/*
 * Holds one cell's state, shows the matching disc and starts its animation; a tap reaches the
 * match only when the cell is marked and a human is on turn.
 */
#include "games/reversi/ctrl_ficha_reversi.h"

#include "engine/node.h"
#include "games/reversi/ctrl_game_reversi.h"
#include "games/reversi/disc_animation.h"

namespace reversi {

void Ctrl_FichaReversi::Start() {
    SetEstado(kEmpty);
}

void Ctrl_FichaReversi::SetEstado(int nEstado) {
    const int anterior = estadoAct;
    estadoAct = nEstado;
    if (!imgFicha) return;
    imgFicha->GetNode().SetActive(false);
    if (nEstado > kEmpty) {
        imgFicha->picture = aSpritesFichas[nEstado - 1];
        imgFicha->GetNode().SetActive(true);
    }
    if (animacion) {
        // The new picture is already set, so a flip is handed the old one; a placement animates
        // only once the cell has started.
        if (anterior > kEmpty && nEstado > kEmpty && anterior != nEstado) {
            animacion->Voltear(aSpritesFichas[anterior - 1]);
        } else if (anterior == kEmpty && nEstado > kEmpty && IsStarted()) {
            animacion->Colocar();
        } else {
            animacion->Detener();
        }
    }
}

void Ctrl_FichaReversi::MostrarPosibilidad(bool mostrar) {
    if (imgPosible) imgPosible->GetNode().SetActive(mostrar);
    clickPosible = mostrar;
}

void Ctrl_FichaReversi::Click() {
    if (clickPosible && game && game->TurnoHumano()) game->ClickFicha(*this);
}

}  // namespace reversi
