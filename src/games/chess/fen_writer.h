#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/chess/tablero_ajedrez.h"

namespace chess {

inline constexpr std::string_view kFenInicial = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// A playable board with the two move counters a position text carries: the plies since the last
// capture or pawn move, and the number of the move being played (it grows after black's move).
struct PosicionAjedrez {
    TableroAjedrez tablero;
    int reloj = 0;
    int numeroJugada = 1;
};

// The position in Forsyth-Edwards notation, all six fields: castling lists each unmoved rook in
// its corner beside its unmoved king; the en passant field names the square a pawn skipped on
// the last move, whether or not a pawn can take there.
std::string FormatFen(const PosicionAjedrez& posicion);

// ParseFen with the two counters (0 and 1 when the text leaves them out).
std::optional<PosicionAjedrez> ReadFen(std::string_view fen, std::string& error);

}  // namespace chess
