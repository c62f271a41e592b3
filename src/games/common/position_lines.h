#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace games {

// The reading shared by the reversi, checkers and morris position files: the file is split into
// lines, trailing spaces, tabs and carriage returns are dropped, blank lines are skipped, and
// every fault is reported at the line and column of the file, both counted from 1.
struct PositionLine {
    int number = 0;  // the line's place in the file, from 1
    std::string_view text;
};

// The lines of the text that are not blank, in order.
std::vector<PositionLine> ReadPositionLines(std::string_view text);

// A grid of `size` rows of `size` characters, one row a line.
struct PositionGrid {
    std::vector<PositionLine> rows;  // empty when error is set
    std::string error;
};
PositionGrid ReadPositionGrid(std::string_view text, int size);

// Where a fault is: "line 4" and "line 4, column 6", to be followed by ": " and what is wrong.
std::string AtLine(int line);
std::string AtColumn(int line, int column);

// A character that is not one a cell may hold, shown as a terminal shows it safely: printable
// characters quoted as they are, others as hex. "unexpected 'x' (expected . 1 2)".
std::string Unexpected(char c, std::string_view expected);

}  // namespace games
