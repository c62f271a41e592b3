/*
 * Splits position text into numbered lines and builds the messages that say where a fault is.
 * ReadPositionGrid adds a size check on top of ReadPositionLines and returns either all the rows
 * or an error. The returned lines are views into the text passed in, so that text must outlive
 * them.
 */
#include "games/common/position_lines.h"

namespace games {

namespace {

std::string_view TrimRight(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

std::string Shown(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Space to '~' is shown quoted; the rest, DEL and bytes from 0x80 included, as two hex digits:
    // a tab gives "byte 0x09".
    if (u >= 0x20 && u < 0x7F) return std::string("'") + c + "'";
    static constexpr char kHex[] = "0123456789abcdef";
    return std::string("byte 0x") + kHex[u >> 4] + kHex[u & 0xF];
}

}  // namespace

std::vector<PositionLine> ReadPositionLines(std::string_view text) {
    std::vector<PositionLine> lines;
    // The number goes up for blank lines too, so it stays the line's place in the file.
    for (int number = 1; !text.empty(); ++number) {
        const auto end = text.find('\n');
        const std::string_view line = TrimRight(text.substr(0, end));
        if (!line.empty()) lines.push_back({number, line});
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

PositionGrid ReadPositionGrid(std::string_view text, int size) {
    std::vector<PositionLine> rows = ReadPositionLines(text);
    const std::string expected = std::to_string(size);
    // Blank lines are gone by now, so an empty row shows up as one row too few.
    if (rows.size() != static_cast<std::size_t>(size)) {
        return {{}, "expected " + expected + " rows, found " + std::to_string(rows.size())};
    }
    for (const PositionLine& row : rows) {
        if (row.text.size() != static_cast<std::size_t>(size)) {
            return {{},
                    AtLine(row.number) + ": " + std::to_string(row.text.size()) + " characters, expected " +
                        expected};
        }
    }
    return {std::move(rows), {}};
}

std::string AtLine(int line) {
    return "line " + std::to_string(line);
}

std::string AtColumn(int line, int column) {
    return AtLine(line) + ", column " + std::to_string(column);
}

std::string Unexpected(char c, std::string_view expected) {
    return "unexpected " + Shown(c) + " (" + std::string(expected) + ")";
}

}  // namespace games
