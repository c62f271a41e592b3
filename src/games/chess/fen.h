#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/chess/tablero_ajedrez.h"

namespace chess {

// Reads a position in Forsyth-Edwards notation onto a playable board: rank 8 is row y = 0, white
// is player 1 at the bottom (moving up) and black player 2. The side to move gives the turn; the
// castling field marks the king and the rooks that have not moved; a pawn on its starting row has
// not moved; the en passant field names the square a pawn has just skipped. The move counters,
// when present, must be whole numbers and are otherwise ignored.
//
// Positions the match could never reach are refused with the reason in `error`: a missing or
// second king of a side, a pawn on the first or last rank, the side that is not to move in check,
// castling without its king and rook at home, an en passant square without the pawn that skipped it.
std::optional<TableroAjedrez> ParseFen(std::string_view fen, std::string& error);

// The piece placement as 8 lines of 8 characters, row y = 0 first: K Q R B N P for player 1's
// white pieces, lower case for player 2's, '.' for an empty square.
std::string FormatTablero(const TableroAjedrez& tablero);

}  // namespace chess
