#include "games/reversi/position_text.h"

#include <vector>

namespace reversi {

namespace {

std::string_view TrimRight(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

}  // namespace

ParsedPosition ParsePosition(std::string_view text) {
    // Each row with its line number in the text, counted from 1 (blank lines are skipped).
    std::vector<std::string_view> rows;
    std::vector<int> lineNumbers;
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        const auto end = text.find('\n');
        const std::string_view line = TrimRight(text.substr(0, end));
        if (!line.empty()) {
            rows.push_back(line);
            lineNumbers.push_back(lineNumber);
        }
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    if (rows.size() != kBoardSize) {
        return {std::nullopt, "expected 8 rows, found " + std::to_string(rows.size())};
    }
    Grid grid{};
    for (int y = 0; y < kBoardSize; ++y) {
        const std::string_view row = rows[y];
        const std::string line = "line " + std::to_string(lineNumbers[y]);
        if (row.size() != kBoardSize) {
            return {std::nullopt, line + " has " + std::to_string(row.size()) + " characters, expected 8"};
        }
        for (int x = 0; x < kBoardSize; ++x) {
            switch (row[x]) {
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
                    return {std::nullopt, line + ", column " + std::to_string(x + 1) +
                                              ": unexpected character '" + std::string(1, row[x]) +
                                              "' (a cell is '.' when empty, '1' or '2')"};
            }
        }
    }
    return {grid, {}};
}

std::string FormatPosition(const Grid& grid) {
    static constexpr char kSymbols[] = {'.', '1', '2'};
    std::string out;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) out += kSymbols[grid[x][y]];
        out += '\n';
    }
    return out;
}

}  // namespace reversi
