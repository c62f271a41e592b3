#include "games/checkers/position_text.h"

#include <vector>

namespace checkers {

namespace {

std::string_view TrimRight(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

std::optional<Piece> PieceOf(char symbol) {
    switch (symbol) {
        case '.':
            return Piece{};
        case '1':
            return Piece{kPlayer1, false};
        case '2':
            return Piece{kPlayer2, false};
        case 'A':
            return Piece{kPlayer1, true};
        case 'B':
            return Piece{kPlayer2, true};
        default:
            return std::nullopt;
    }
}

std::string Where(int x, int y) {
    return "row " + std::to_string(y) + ", column " + std::to_string(x);
}

// A byte as text that a terminal shows safely: printable characters as they are, others as hex.
std::string Shown(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F) return std::string("'") + c + "'";
    static constexpr char kHex[] = "0123456789abcdef";
    return std::string("byte 0x") + kHex[u >> 4] + kHex[u & 0xF];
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
    Board board{};
    for (int y = 0; y < kBoardSize; ++y) {
        const std::string_view row = rows[static_cast<std::size_t>(y)];
        if (row.size() != kBoardSize) {
            return {std::nullopt, "row " + std::to_string(y) + " has " + std::to_string(row.size()) +
                                      " characters, expected 8"};
        }
        for (int x = 0; x < kBoardSize; ++x) {
            const auto piece = PieceOf(row[static_cast<std::size_t>(x)]);
            if (!piece) {
                return {std::nullopt, Where(x, y) + ": unexpected " +
                                          Shown(row[static_cast<std::size_t>(x)]) +
                                          " (expected . 1 2 A or B)"};
            }
            if (piece->player != kEmpty && !PlayableSquare(x, y)) {
                return {std::nullopt, Where(x, y) + ": a piece on a light square (x + y must be even)"};
            }
            if (piece->player != kEmpty && !piece->king && y == FarRow(piece->player)) {
                return {std::nullopt, Where(x, y) + ": a man of player " + std::to_string(piece->player) +
                                          " on its crowning row must be a king"};
            }
            board[x][y] = *piece;
        }
    }
    return {board, {}};
}

std::string FormatPosition(const Board& board) {
    std::string out;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const Piece p = board[x][y];
            if (p.player == kPlayer1) {
                out += p.king ? 'A' : '1';
            } else if (p.player == kPlayer2) {
                out += p.king ? 'B' : '2';
            } else {
                out += '.';
            }
        }
        out += '\n';
    }
    return out;
}

}  // namespace checkers
