/*
 * Builds real Tile and Piece objects from rows of symbols and installs them on the shared
 * Board::Instance() grid. MakePosition adds the has-moved flags, the TestBoard constructor fills a
 * grid through PieceOfSymbol, and the accessors read back from the shared grid. The tiles only
 * point at pieces that TestBoard owns, so the grid has to be emptied before those pieces go. As
 * there is one grid, a second TestBoard replaces the position of the first.
 */
#include "chess_engine/test_board.h"

#include <cctype>
#include <stdexcept>

namespace chess_engine::testing {

namespace {

using Type = Piece::pieceType;
using Color = Piece::playerColor;

constexpr const char* kWhiteLetters = "KQBRNP";  // in pieceType order, KING = 0 first
constexpr const char* kBlackLetters = "kqbrnp";

}  // namespace

std::unique_ptr<Piece> PieceOfSymbol(char symbol, bool hasMoved) {
    if (symbol == '.') return nullptr;
    for (int type = 0; type < 6; ++type) {
        if (symbol == kWhiteLetters[type]) return std::make_unique<Piece>(Type(type), Color::WHITE, hasMoved);
        if (symbol == kBlackLetters[type]) return std::make_unique<Piece>(Type(type), Color::BLACK, hasMoved);
    }
    if (symbol >= '0' && symbol <= '5')
        return std::make_unique<Piece>(Type(symbol - '0'), Color::UNKNOWN, hasMoved);
    if (symbol == 'X') return std::make_unique<Piece>(Type::UNKNOWN, Color::WHITE, hasMoved);
    if (symbol == 'x') return std::make_unique<Piece>(Type::UNKNOWN, Color::BLACK, hasMoved);
    if (symbol == '*') return std::make_unique<Piece>(Type::UNKNOWN, Color::UNKNOWN, hasMoved);
    throw std::invalid_argument(std::string("unknown test symbol ") + symbol);
}

char SymbolOf(const Piece* piece) {
    if (piece == nullptr) return '.';
    const int type = static_cast<int>(piece->Type());
    // Unknown kinds are handled before the letter strings are indexed, as those hold just the six
    // known kinds.
    if (piece->Type() == Type::UNKNOWN) {
        return piece->Player() == Color::WHITE ? 'X' : piece->Player() == Color::BLACK ? 'x' : '*';
    }
    if (piece->Player() == Color::WHITE) return kWhiteLetters[type];
    if (piece->Player() == Color::BLACK) return kBlackLetters[type];
    return static_cast<char>('0' + type);
}

// Only pawns are ever flagged: a king or rook away from home still counts as unmoved. A 'p' at
// column 2, row 2 sets bit 2 * 8 + 2 = 18.
std::uint64_t AutoMovedPawns(const std::array<std::string, 8>& rows) {
    std::uint64_t moved = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const char c = rows[y][x];
            if ((c == 'P' && y != 6) || (c == 'p' && y != 1)) moved |= std::uint64_t{1} << (y * 8 + x);
        }
    }
    return moved;
}

TestPosition MakePosition(std::string name, const std::array<std::string, 8>& rows) {
    return TestPosition{std::move(name), rows, AutoMovedPawns(rows)};
}

TestBoard::TestBoard(const TestPosition& setup) {
    Board::Grid grid;
    for (int y = 0; y < 8; ++y) {
        if (setup.rows[y].size() != 8) throw std::invalid_argument("a test row needs 8 symbols");
        for (int x = 0; x < 8; ++x) {
            // The grid is indexed column first, while the rows of text are indexed row first.
            grid[x][y] = std::make_unique<Tile>(x, y);
            std::unique_ptr<Piece> piece = PieceOfSymbol(setup.rows[y][x], (setup.moved >> (y * 8 + x)) & 1);
            if (piece) {
                // The tile keeps a raw pointer; moving the unique_ptr into _pieces leaves the
                // Piece at the same address.
                grid[x][y]->SetCurrentPiece(piece.get());
                _pieces.push_back(std::move(piece));
            }
        }
    }
    // Installed last, so a bad symbol or row length throws while the shared board is still
    // untouched.
    Board::Instance()._board = std::move(grid);
}

// This body runs before _pieces is destroyed, so the tiles are gone before the pieces they point
// at.
TestBoard::~TestBoard() {
    Board::Instance()._board = Board::Grid{};
}

Tile* TestBoard::TileAt(int x, int y) const {
    return Board::Instance()._board[x][y].get();
}

Piece* TestBoard::PieceAt(int x, int y) const {
    return TileAt(x, y)->CurrentPiece();
}

// Uses index 8y + x, the same numbering as the has-moved bits.
std::array<Piece*, 64> TestBoard::Occupants() const {
    std::array<Piece*, 64> occupants{};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) occupants[y * 8 + x] = PieceAt(x, y);
    }
    return occupants;
}

}  // namespace chess_engine::testing
