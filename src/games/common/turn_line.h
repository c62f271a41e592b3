#pragma once

#include <string>
#include <string_view>

// The line "turn P" that follows a board in the position texts of checkers and reversi.
namespace games {

std::string TurnLine(int player);

struct SplitPosition {
    std::string_view board;  // the text before the turn line
    int turn = 0;            // 1 or 2, or 0 with `error` set
    std::string error;
};
// Separates the last non-blank line, which must be "turn 1" or "turn 2", from the board above it.
SplitPosition SplitTurnLine(std::string_view text);

}  // namespace games
