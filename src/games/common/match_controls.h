#pragma once

#include <string>

namespace engine {
class App;
class Button;
class Image;
}  // namespace engine

namespace games {

// What the four games' match controllers do alike: how a player's turn indicator shows whose
// turn it is, and where the home and restart buttons lead.

// The turn indicator's opacity while it is its player's turn, and while it is not.
inline constexpr float kOpacidadTurnoActivo = 1.0f;
inline constexpr float kOpacidadTurnoInactivo = 0.5f;

// The indicator white and opaque with its arrow shown for the player on turn, black and faded
// with no arrow for the other; either picture may be missing.
void MostrarTurno(engine::Image* indicador, engine::Image* flecha, bool activo);

// The undo button's opacity while it can be pressed, and while it cannot.
inline constexpr float kOpacidadDeshacer = 1.0f;
inline constexpr float kOpacidadDeshacerInactivo = 0.4f;

// The undo button takes taps and shows opaque only while there is a move to take back; it may be
// missing.
void MostrarDeshacer(engine::Button* boton, bool puede);

// The player the undo rules treat as the person: player 1 against the computer, 0 for a match
// between two people (either may take back a move).
int JugadorHumano();

// Home: an interstitial, the banner hidden, then the menu.
void VolverAlMenu(engine::App& app);

// Restart: an interstitial, then the game's own scene again.
void ReiniciarEscena(engine::App& app, const std::string& escena);

}  // namespace games
