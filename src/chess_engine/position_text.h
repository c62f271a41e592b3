#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chess_engine/board.h"
#include "chess_engine/piece.h"

namespace chess_engine {

// Whether a pawn standing off its starting row (row 6 for WHITE, row 1 for BLACK) is marked as
// having moved.
enum class MovedPawns { kAuto, kNone };

// A position read from text: the pieces it owns and a full grid of tiles that refers to them.
// Keep the pieces alive while the grid (or the board it is handed to) is searched.
struct TextPosition {
    std::vector<std::unique_ptr<Piece>> pieces;
    Board::Grid grid;
};

// The rows of a position file: its lines without line ends (LF, or CR LF); trailing blank lines
// are dropped.
std::vector<std::string> SplitRows(std::string_view text);

// Reads 8 rows of 8 characters, row y = 0 (BLACK's home side) first and column x = 0 first:
// K Q B R N P are WHITE pieces, k q b r n p BLACK ones, '.' an empty square. On a malformed text
// returns nothing and says why in `error`.
std::optional<TextPosition> ParsePosition(const std::vector<std::string>& rows, MovedPawns movedPawns,
                                          std::string& error);

}  // namespace chess_engine
