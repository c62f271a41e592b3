/*
 * Turns a tap into a move or a selection and switches the square's markers; casillaMovPosible, set
 * together with its marker, decides which of the two a tap means.
 */
#include "games/chess/ctrl_casilla.h"

#include "games/chess/ctrl_ficha_ajedrez.h"
#include "games/chess/ctrl_game_ajedrez.h"

namespace chess {

namespace {
void Mostrar(engine::Node* node, bool mostrar) {
    if (node) node->SetActive(mostrar);
}
}  // namespace

void Ctrl_Casilla::Click() {
    if (!ctrlGame || !ctrlGame->TurnoHumano()) return;
    // Tested before the piece, so a tap on a marked enemy piece captures it.
    if (casillaMovPosible) {
        ctrlGame->MovACasilla(*this);
    } else if (ficha) {
        ficha->ClickFicha();
    }
}

void Ctrl_Casilla::ActivarCasillaPosible(bool marcar) {
    if (imgCasillaPosible) imgCasillaPosible->GetNode().SetActive(marcar);
    casillaMovPosible = marcar;
    // An empty square leaves its capture marker untouched.
    if (ficha) MarcarCome(marcar);
}

void Ctrl_Casilla::MarcarCome(bool marcar) {
    Mostrar(goComer, marcar);
}

void Ctrl_Casilla::ColorearCasilla(bool colorear, engine::Color color) {
    if (!imgCubrir) return;
    imgCubrir->color = color;
    imgCubrir->GetNode().SetActive(colorear);
}

void Ctrl_Casilla::MarcarUltimoMov(bool marcar) {
    Mostrar(goUltimoMov, marcar);
}

void Ctrl_Casilla::MarcarSeleccion(bool marcar) {
    Mostrar(goSelect, marcar);
}

}  // namespace chess
