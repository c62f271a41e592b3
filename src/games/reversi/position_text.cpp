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
    std::vector<std::string_view> rows;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = TrimRight(text.substr(0, end));
        if (!line.empty()) rows.push_back(line);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    if (rows.size() != kBoardSize) {
        return {std::nullopt, "expected 8 rows, found " + std::to_string(rows.size())};
    }
    Grid grid{};
    for (int y = 0; y < kBoardSize; ++y) {
        const std::string_view row = rows[y];
        if (row.size() != kBoardSize) {
            return {std::nullopt, "row " + std::to_string(y) + " has " + std::to_string(row.size()) +
                                      " characters, expected 8"};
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
                    return {std::nullopt, "row " + std::to_string(y) + ", column " + std::to_string(x) +
                                              ": unexpected character '" + std::string(1, row[x]) + "'"};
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
