#pragma once

namespace engine {
class Node;
}

namespace checkers {

// Object names of the checkers scene that tests, tools and other screens look up.
namespace objetos {
inline constexpr const char* kJuego = "Damas";
inline constexpr const char* kCasillas = "Damas/Tablero/Casillas";
inline constexpr const char* kDificultad = "Damas/Dificultad";
inline constexpr const char* kFin = "Damas/FinPartida";
inline constexpr const char* kHome = "Damas/Barra/Home";
inline constexpr const char* kRestart = "Damas/Barra/Restart";
inline constexpr const char* kPuntosP1 = "Damas/Marcador/P1/Puntos";
inline constexpr const char* kPuntosP2 = "Damas/Marcador/P2/Puntos";
inline constexpr const char* kPilaP1 = "Damas/Marcador/P1/Pila";
inline constexpr const char* kPilaP2 = "Damas/Marcador/P2/Pila";
// The difficulty buttons are "Damas/Dificultad/Card/Nivel1" and so on.
inline constexpr const char* kNivelPrefijo = "Damas/Dificultad/Card/Nivel";
}  // namespace objetos

// Builds "Scenes/Damas": the game manager's tree first (so the scene works when started
// directly), then the board with its 64 squares, the turn badges with the capture counters and
// piles, the home and restart buttons, the difficulty panel and the result panel, all wired to
// one Ctrl_GameDamas with its Ctrl_IaDamas.
void BuildDamasScene(engine::Node& sceneRoot);

}  // namespace checkers
