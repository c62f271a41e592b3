#pragma once

namespace engine {
class Node;
}

namespace reversi {

// Object names of the reversi scene that tests, tools and other screens look up.
namespace objetos {
inline constexpr const char* kJuego = "Reversi";
inline constexpr const char* kFichas = "Reversi/Tablero/Fichas";
inline constexpr const char* kDificultad = "Reversi/Dificultad";
inline constexpr const char* kFin = "Reversi/FinPartida";
inline constexpr const char* kHome = "Reversi/Barra/Home";
inline constexpr const char* kRestart = "Reversi/Barra/Restart";
inline constexpr const char* kContadorP1 = "Reversi/Marcador/P1/Fichas";
inline constexpr const char* kContadorP2 = "Reversi/Marcador/P2/Fichas";
inline constexpr const char* kAvisoPasar = "Reversi/Tablero/AvisoPasar";
// The difficulty buttons are "Reversi/Dificultad/Card/Nivel1" and so on.
inline constexpr const char* kNivelPrefijo = "Reversi/Dificultad/Card/Nivel";
}  // namespace objetos

// Builds "Scenes/Reversi": the game manager's tree first (so the scene works when started
// directly), then the board with its 64 cells, the counters and turn badges, the home and restart
// buttons, the difficulty panel and the result panel, all wired to one Ctrl_GameReversi.
void BuildReversiScene(engine::Node& sceneRoot);

}  // namespace reversi
