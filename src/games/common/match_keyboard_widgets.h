#pragma once

#include <memory>

#include "engine/node.h"
#include "games/common/board_keys.h"
#include "games/common/match_keyboard.h"

namespace games {

// Puts the keyboard on the match's top object `raiz` (the one that answers back) with its
// widgets on `board`: the cursor frame and the picked-up mark (`cellSize` square, over the
// pieces), and in the board's middle the pill showing the move being typed ("KeyMove") and the
// notice of a move that cannot be played ("KeyNotice"). Call it once the board's pieces exist, so
// the cursor draws over them.
MatchKeyboard& AddMatchKeyboard(engine::Node& raiz, engine::Node& board, float cellSize,
                                std::unique_ptr<BoardKeys> keys);

// The rectangle of both pills on the 640×640 board.
inline constexpr engine::Rect kKeyPill{50.0f, 265.0f, 540.0f, 110.0f};

}  // namespace games
