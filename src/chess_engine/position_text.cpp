/*
 * Turns a text diagram of the board into engine pieces and a grid of tiles. SplitRows only cuts
 * the text into lines; ParsePosition then checks their number, lengths and letters while it builds
 * the result. The first fault ends the parse, and the partly filled position is discarded with its
 * pieces. No state is kept between calls.
 */
#include "chess_engine/position_text.h"

#include <cctype>

namespace chess_engine {

namespace {

constexpr int kWhitePawnStartRow = 6;
constexpr int kBlackPawnStartRow = 1;

// The kind named by a piece letter in either case, or nothing.
std::optional<Piece::pieceType> TypeOfLetter(char letter) {
    // The cast matters because std::tolower is undefined for a negative char.
    switch (std::tolower(static_cast<unsigned char>(letter))) {
        case 'k':
            return Piece::pieceType::KING;
        case 'q':
            return Piece::pieceType::QUEEN;
        case 'b':
            return Piece::pieceType::BISHOP;
        case 'r':
            return Piece::pieceType::ROOK;
        case 'n':
            return Piece::pieceType::KNIGHT;
        case 'p':
            return Piece::pieceType::PAWN;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::vector<std::string> SplitRows(std::string_view text) {
    std::vector<std::string> rows;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        rows.emplace_back(line);
        // The last line may lack a '\n'. Without the npos case, end + 1 would wrap to 0 and the
        // loop would never finish.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

std::optional<TextPosition> ParsePosition(const std::vector<std::string>& rows, MovedPawns movedPawns,
                                          std::string& error) {
    if (rows.size() != Board::kSize) {
        error = "expected 8 rows, got " + std::to_string(rows.size());
        return std::nullopt;
    }
    TextPosition position;
    for (int y = 0; y < Board::kSize; ++y) {
        const std::string& row = rows[y];
        if (row.size() != Board::kSize) {
            error = "line " + std::to_string(y + 1) + ": expected 8 characters, got " +
                    std::to_string(row.size());
            return std::nullopt;
        }
        for (int x = 0; x < Board::kSize; ++x) {
            auto tile = std::make_unique<Tile>(x, y);
            const char c = row[x];
            if (c != '.') {
                const std::optional<Piece::pieceType> type = TypeOfLetter(c);
                if (!type) {
                    error = "line " + std::to_string(y + 1) + ", column " + std::to_string(x + 1) +
                            ": unknown piece '" + std::string(1, c) +
                            "' (a square is '.' when empty, KQRBNP for white or kqrbnp for black)";
                    return std::nullopt;
                }
                const bool white = std::isupper(static_cast<unsigned char>(c)) != 0;
                const int startRow = white ? kWhitePawnStartRow : kBlackPawnStartRow;
                // Under kAuto a white pawn on row 4 counts as moved, so MoveFactory gives it one
                // step, not two. Other kinds start as unmoved.
                const bool moved =
                    movedPawns == MovedPawns::kAuto && *type == Piece::pieceType::PAWN && y != startRow;
                position.pieces.push_back(std::make_unique<Piece>(
                    *type, white ? Piece::playerColor::WHITE : Piece::playerColor::BLACK, moved));
                // The tile's pointer stays valid when the vector grows or the position is
                // returned, since only the unique_ptrs move.
                tile->SetCurrentPiece(position.pieces.back().get());
            }
            // Text is read row first but the grid is column first: the fifth character of the last
            // line lands in grid[4][7].
            position.grid[x][y] = std::move(tile);
        }
    }
    return position;
}

}  // namespace chess_engine
