#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/reversi/board_rules.h"

namespace reversi {

// A position written as 8 lines of 8 characters: '.' an empty cell, '1' and '2' the players'
// discs; the first line is row y = 0 and the first character of a line is column x = 0. Blank
// lines and trailing spaces or carriage returns are ignored.
// A fault is reported at its line and column in the text, both counted from 1.
struct ParsedPosition {
    std::optional<Grid> grid;
    std::string error;  // why the text is not a position, when grid is empty
};
ParsedPosition ParsePosition(std::string_view text);

// The same format back, with a line break after each row.
std::string FormatPosition(const Grid& grid);

}  // namespace reversi
