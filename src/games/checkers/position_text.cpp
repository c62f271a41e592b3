/*
 * Converts between a checkers board and its text of one character per square, in both directions.
 * Parsing leaves the splitting into rows to the shared grid reader, then checks each square in
 * reading order; the first fault ends it with a message and no board. Formatting writes whatever
 * board it is given and checks none of the placement rules.
 */
#include "games/checkers/position_text.h"

#include "games/common/position_lines.h"

namespace checkers {

namespace {

// '.' also gives a Piece, the default one, so nullopt is free to mean a character outside the
// format.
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

}  // namespace

ParsedPosition ParsePosition(std::string_view text) {
    games::PositionGrid rows = games::ReadPositionGrid(text, kBoardSize);
    if (!rows.error.empty()) return {std::nullopt, rows.error};
    Board board{};
    for (int y = 0; y < kBoardSize; ++y) {
        const games::PositionLine& row = rows.rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < kBoardSize; ++x) {
            const std::string where = games::AtColumn(row.number, x + 1) + ": ";
            const char symbol = row.text[static_cast<std::size_t>(x)];
            const auto piece = PieceOf(symbol);
            if (!piece) return {std::nullopt, where + games::Unexpected(symbol, "expected . 1 2 A or B")};
            if (piece->player != kEmpty && !PlayableSquare(x, y)) {
                return {std::nullopt, where + "a piece on a light square (x + y must be even)"};
            }
            if (piece->player != kEmpty && !piece->king && y == FarRow(piece->player)) {
                return {std::nullopt, where + "a man of player " + std::to_string(piece->player) +
                                          " on its crowning row must be a king"};
            }
            // The board is indexed column first while the text runs row first: the third character
            // of the first row lands in board[2][0].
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
