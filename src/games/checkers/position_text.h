#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/checkers/board.h"

namespace checkers {

// A position written as 8 lines of 8 characters: '.' an empty square, '1' and '2' the men of
// players 1 and 2, 'A' and 'B' their kings; the first line is row y = 0 and the first character
// of a line is column x = 0. Blank lines and trailing spaces or carriage returns are ignored.
// Pieces must stand on squares where x + y is even, and no man may stand uncrowned on the row
// where it would have been crowned.
// A fault is reported at its line and column in the text, both counted from 1.
struct ParsedPosition {
    std::optional<Board> board;
    std::string error;  // why the text is not a position, when board is empty
};
ParsedPosition ParsePosition(std::string_view text);

// The same format back, with a line break after each row.
std::string FormatPosition(const Board& board);

}  // namespace checkers
