#pragma once

namespace engine {
class Node;
}

namespace checkers {

class Ctrl_GameDamas;

// Object names of the bare board.
namespace tablero_suelto {
inline constexpr const char* kJuego = "DamasSuelto";
}

// Builds a board without pictures, panels or game manager: a Ctrl_GameDamas with its
// Ctrl_IaDamas and 64 squares, for a two-player match. The tools count and score positions on
// it with the same classes as the match; it starts on the frame after it is built.
void BuildBareBoard(engine::Node& root);

// The bare board's controller under `root`, or nullptr.
Ctrl_GameDamas* FindBareBoard(engine::Node& root);

}  // namespace checkers
