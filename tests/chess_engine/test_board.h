#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chess_engine/board.h"
#include "chess_engine/piece.h"

namespace chess_engine::testing {

// A position as rows of symbols (row y = 0 first, column x = 0 first) and the has-moved flags of
// its pieces (bit 8y + x). Symbols: K Q B R N P for WHITE, k q b r n p for BLACK, '.' empty; for
// the odd cases X (unknown kind, WHITE), x (unknown kind, BLACK), '*' (unknown kind and colour)
// and the digits 0-5 (kind of that pieceType value, unknown colour).
struct TestPosition {
    TestPosition() = default;
    TestPosition(std::string name, const std::array<std::string, 8>& rows, std::uint64_t moved)
        : name(std::move(name)), rows(rows), moved(moved) {}

    std::string name;
    std::array<std::string, 8> rows;
    std::uint64_t moved = 0;
};

// Has-moved flags as the tool's automatic rule sets them: a pawn off its starting row has moved.
std::uint64_t AutoMovedPawns(const std::array<std::string, 8>& rows);
// A setup with the automatic has-moved rule.
TestPosition MakePosition(std::string name, const std::array<std::string, 8>& rows);

// Puts a position on Board::Instance() for the length of a test and empties the grid when it goes
// away, so no later test meets pieces that are gone.
class TestBoard {
  public:
    explicit TestBoard(const TestPosition& setup);
    explicit TestBoard(const std::array<std::string, 8>& rows) : TestBoard(MakePosition("", rows)) {}
    TestBoard(const TestBoard&) = delete;
    TestBoard& operator=(const TestBoard&) = delete;
    ~TestBoard();

    Tile* TileAt(int x, int y) const;
    Piece* PieceAt(int x, int y) const;
    // The piece on every square, to check that a search gave the board back as it found it.
    std::array<Piece*, 64> Occupants() const;

  private:
    std::vector<std::unique_ptr<Piece>> _pieces;
};

// The piece a symbol stands for (nullptr for '.').
std::unique_ptr<Piece> PieceOfSymbol(char symbol, bool hasMoved);
// The symbol of a piece (the inverse of PieceOfSymbol).
char SymbolOf(const Piece* piece);

}  // namespace chess_engine::testing
