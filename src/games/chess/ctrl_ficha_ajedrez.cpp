/*
 * Ties a piece's picture to its record on the board through id. Iniciar has to run first, since
 * Datos and the methods that use it reach the board through ctrlGame.
 */
#include "games/chess/ctrl_ficha_ajedrez.h"

#include "games/chess/ctrl_game_ajedrez.h"

namespace chess {

void Ctrl_FichaAjedrez::Iniciar(Ficha tipo, int posX, int posY, Color color, int numJugador,
                                Ctrl_GameAjedrez& game) {
    ctrlGame = &game;
    // When the board gives no number, id is kSinPieza and ActualizarImagen draws nothing.
    id = game.tablero.CrearFicha(tipo, posX, posY, color, numJugador);
    ActualizarImagen();
}

const Pieza& Ctrl_FichaAjedrez::Datos() const {
    return ctrlGame->tablero.P(id);
}

void Ctrl_FichaAjedrez::ClickFicha() {
    if (!ctrlGame || Datos().numJugador != ctrlGame->turnoAct() || seleccionada) return;
    seleccionada = true;
    ctrlGame->SetFichaSelect(this);
}

std::vector<Pos> Ctrl_FichaAjedrez::LPosPosibles(bool comprobarJaques) const {
    return ctrlGame->tablero.LPosPosibles(id, comprobarJaques);
}

void Ctrl_FichaAjedrez::Promocionar(Ficha iFicha) {
    // The board changes first, because the picture is chosen from the type it holds.
    ctrlGame->tablero.Promocionar(id, iFicha);
    ActualizarImagen();
}

void Ctrl_FichaAjedrez::ActualizarImagen() {
    if (!img || !ctrlGame || id == TableroAjedrez::kSinPieza) return;
    const Pieza& p = Datos();
    const Sprite& sprite =
        SpriteDe(p.color == Color::negro ? ctrlGame->lSpritesNegras : ctrlGame->lSpritesBlancas, p.ficha);
    img->picture = sprite.picture;
    img->color = sprite.color;
}

}  // namespace chess
