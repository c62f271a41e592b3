#pragma once

#include <memory>

#include "engine/node.h"
#include "games/common/board_keys.h"
#include "games/common/match_keyboard.h"

namespace games {

// Puts the keyboard on the match's top object `raiz` (the one that answers back) with its
// widgets: on `raiz` the cursor frame ("KeyCursor") and the picked-up mark ("KeyPicked"), squares
// of `cellSize`, and in the middle of `board` the pill showing the move being typed ("KeyMove")
// and the notice of a move that cannot be played ("KeyNotice"). Call it once the board and any
// panel whose buttons the cursor visits (the promotion chooser) exist, so the cursor draws over
// them; panels made later cover it, and the cursor only shows while a person may act.
MatchKeyboard& AddMatchKeyboard(engine::Node& raiz, engine::Node& board, float cellSize,
                                std::unique_ptr<BoardKeys> keys);

// The rectangle of both pills on the 640×640 board.
inline constexpr engine::Rect kKeyPill{50.0f, 265.0f, 540.0f, 110.0f};

}  // namespace games
