/*
 * Translates between a grid and its text form. The text runs row by row while the grid is indexed
 * column first, as grid[x][y], so both directions loop over y outside and x inside.
 */
#include "games/reversi/position_text.h"

#include "games/common/position_lines.h"

namespace reversi {

ParsedPosition ParsePosition(std::string_view text) {
    games::PositionGrid rows = games::ReadPositionGrid(text, kBoardSize);
    // Past this check the loops index 8 rows of 8 characters without testing sizes again.
    if (!rows.error.empty()) return {std::nullopt, rows.error};
    Grid grid{};
    for (int y = 0; y < kBoardSize; ++y) {
        const games::PositionLine& row = rows.rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < kBoardSize; ++x) {
            switch (row.text[static_cast<std::size_t>(x)]) {
                case '.':
                    grid[x][y] = kEmpty;
                    break;
                case '1':
                    grid[x][y] = kPlayer1;
                    break;
                case '2':
                    grid[x][y] = kPlayer2;
                    break;
                default:
                    // The column is counted from 1: a bad third character has x = 2 and is
                    // reported at column 3.
                    return {std::nullopt, games::AtColumn(row.number, x + 1) + ": " +
                                              games::Unexpected(row.text[static_cast<std::size_t>(x)],
                                                                "a cell is '.' when empty, '1' or '2'")};
            }
        }
    }
    return {grid, {}};
}

std::string FormatPosition(const Grid& grid) {
    static constexpr char kSymbols[] = {'.', '1', '2'};
    std::string out;
    for (int y = 0; y < kBoardSize; ++y) {
        // The cell's value is the index into the symbols, so it must be 0, 1 or 2.
        for (int x = 0; x < kBoardSize; ++x) out += kSymbols[grid[x][y]];
        out += '\n';
    }
    return out;
}

}  // namespace reversi
