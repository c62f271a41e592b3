#pragma once

namespace engine {
class Node;
}

namespace chess {

// Object names of the chess scene that tests, tools and other screens look up.
namespace objetos {
inline constexpr const char* kJuego = "Ajedrez";
inline constexpr const char* kCasillas = "Ajedrez/Tablero/Casillas";
inline constexpr const char* kFichas = "Ajedrez/Tablero/Fichas";
inline constexpr const char* kDificultad = "Ajedrez/Dificultad";
inline constexpr const char* kPromocion = "Ajedrez/Promocion";
inline constexpr const char* kPromocionOk = "Ajedrez/Promocion/Card/Ok";
// The chooser's options are "Ajedrez/Promocion/Card/Opcion0" to "Opcion3".
inline constexpr const char* kOpcionPrefijo = "Ajedrez/Promocion/Card/Opcion";
inline constexpr const char* kFin = "Ajedrez/FinPartida";
inline constexpr const char* kHome = "Ajedrez/Barra/Home";
inline constexpr const char* kRestart = "Ajedrez/Barra/Restart";
inline constexpr const char* kJaque = "Ajedrez/Jaque";
inline constexpr const char* kBandejaP1 = "Ajedrez/BandejaP1";
inline constexpr const char* kBandejaP2 = "Ajedrez/BandejaP2";
// The difficulty buttons are "Ajedrez/Dificultad/Card/Nivel1" and so on.
inline constexpr const char* kNivelPrefijo = "Ajedrez/Dificultad/Card/Nivel";
}  // namespace objetos

// Builds "Scenes/Ajedrez": the game manager's tree first (so the scene works when started
// directly), then the board with its 64 squares and the piece template, the turn badges, the two
// captured-piece trays, the check label, the home and restart buttons, the difficulty panel, the
// promotion chooser and the result panel, all wired to one Ctrl_GameAjedrez and its IA_Ajedrez.
void BuildChessScene(engine::Node& sceneRoot);

}  // namespace chess
