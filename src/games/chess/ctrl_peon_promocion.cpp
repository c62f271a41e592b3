/*
 * Keeps one promotion option selected and hands its piece type to the game on confirmation.
 * Iniciar and ClickPieza move the selection held in iPiezaPromocion, ClickOk reads it, and
 * MostrarColor repaints the pictures in the order of kFichasOpcion.
 */
#include "games/chess/ctrl_peon_promocion.h"

#include "games/chess/ctrl_game_ajedrez.h"

namespace chess {

namespace {
constexpr Ficha kFichasOpcion[Ctrl_PeonPromocion::kOpciones] = {Ficha::torre, Ficha::caballo, Ficha::alfil,
                                                                Ficha::reina};
}

Ficha Ctrl_PeonPromocion::FichaDeOpcion(int iPieza) {
    if (iPieza >= 0 && iPieza < kOpcionReina) return kFichasOpcion[iPieza];
    return Ficha::reina;
}

void Ctrl_PeonPromocion::Iniciar() {
    ClickPieza(kOpcionReina);
}

void Ctrl_PeonPromocion::ClickPieza(int iPieza) {
    // The old highlight goes off before the index changes, since iPiezaPromocion alone records
    // which one is lit.
    if (iPiezaPromocion >= 0 && iPiezaPromocion < kOpciones && lImgsSeleccionado[iPiezaPromocion])
        lImgsSeleccionado[iPiezaPromocion]->SetActive(false);
    // An index outside the options is stored too: it lights nothing, and ClickOk then asks for a
    // queen.
    iPiezaPromocion = iPieza;
    if (iPieza >= 0 && iPieza < kOpciones && lImgsSeleccionado[iPieza])
        lImgsSeleccionado[iPieza]->SetActive(true);
}

void Ctrl_PeonPromocion::ClickOk() {
    if (game) game->PromocionarPeon(FichaDeOpcion(iPiezaPromocion));
}

void Ctrl_PeonPromocion::MostrarColor(Color color) {
    if (!game) return;
    for (int i = 0; i < kOpciones; ++i) {
        if (!lImgsOpciones[i]) continue;
        const Sprite& sprite =
            SpriteDe(color == Color::negro ? game->lSpritesNegras : game->lSpritesBlancas, kFichasOpcion[i]);
        lImgsOpciones[i]->picture = sprite.picture;
        lImgsOpciones[i]->color = sprite.color;
    }
}

}  // namespace chess
