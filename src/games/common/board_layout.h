#pragma once

namespace games::board_layout {

// The square boards' picture is 640×640 with its 8×8 playing area inset by the same margin on
// every side, so each square of chess, checkers and reversi has the same size.
inline constexpr float kMargen = 32.0f;
inline constexpr float kCasilla = 72.0f;

}  // namespace games::board_layout
