#pragma once

namespace engine {
class Node;
}

namespace morris {

// Object names of the morris scene that tests, tools and other screens look up.
namespace objetos {
inline constexpr const char* kJuego = "Molino";
inline constexpr const char* kTablero = "Molino/Tablero";
inline constexpr const char* kPuntos = "Molino/Tablero/Puntos";
inline constexpr const char* kFichas = "Molino/Tablero/Fichas";
inline constexpr const char* kDificultad = "Molino/Dificultad";
inline constexpr const char* kFin = "Molino/FinPartida";
inline constexpr const char* kHome = "Molino/Barra/Home";
inline constexpr const char* kRestart = "Molino/Barra/Restart";
inline constexpr const char* kFaltanP1 = "Molino/Marcador/P1/Faltan";
inline constexpr const char* kFaltanP2 = "Molino/Marcador/P2/Faltan";
inline constexpr const char* kContadorP1 = "Molino/Marcador/P1/Faltan/Numero";
inline constexpr const char* kContadorP2 = "Molino/Marcador/P2/Faltan/Numero";
inline constexpr const char* kAvisoEliminar = "Molino/AvisoEliminar";
// The difficulty buttons are "Molino/Dificultad/Card/Nivel1" and so on.
inline constexpr const char* kNivelPrefijo = "Molino/Dificultad/Card/Nivel";
}  // namespace objetos

// Builds "Scenes/Molino": the game manager's tree first (so the scene works when started
// directly), then the board with its 24 points, the layer its pieces go to, the turn badges with
// the counts of pieces to place, the home and restart buttons, the difficulty panel and the
// result panel, all wired to one Ctrl_GameMolino and its IA_Molino.
void BuildMolinoScene(engine::Node& sceneRoot);

}  // namespace morris
