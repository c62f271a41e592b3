/*
 * Keeps a tray slot's picture and number in step with cont, which AddCont raises by one and
 * MostrarCont rebuilds.
 */
#include "games/chess/ctrl_ficha_comida.h"

#include <string>

#include "games/chess/ctrl_game_ajedrez.h"

namespace chess {

void Ctrl_FichaComida::Start() {
    if (goCont) goCont->SetActive(false);
    if (!img || !ctrlGame || cont > 0) return;
    const Sprite& silueta = SpriteDe(ctrlGame->lSpritesSiluetas, tipo);
    img->picture = silueta.picture;
    img->color = silueta.color;
}

void Ctrl_FichaComida::AddCont() {
    ++cont;
    if (goCont) goCont->SetActive(true);
    if (txtCont) txtCont->text = std::to_string(cont);
    // Later captures change just the number.
    if (cont == 1 && img && ctrlGame) {
        const Sprite& sprite =
            SpriteDe(color == Color::negro ? ctrlGame->lSpritesNegras : ctrlGame->lSpritesBlancas, tipo);
        img->picture = sprite.picture;
        img->color = sprite.color;
    }
}

}  // namespace chess

namespace chess {

// Starts again from zero and counts up: for 2, the silhouette is set, the first AddCont swaps in
// the piece and the second writes "2". Zero or less leaves the silhouette.
void Ctrl_FichaComida::MostrarCont(int n) {
    cont = 0;
    if (goCont) goCont->SetActive(false);
    if (txtCont) txtCont->text.clear();
    if (img && ctrlGame) {
        const Sprite& silueta = SpriteDe(ctrlGame->lSpritesSiluetas, tipo);
        img->picture = silueta.picture;
        img->color = silueta.color;
    }
    for (int k = 0; k < n; ++k) AddCont();
}

}  // namespace chess
