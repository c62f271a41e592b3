#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/chess/fen_writer.h"
#include "games/chess/tablero_ajedrez.h"
#include "games/common/match_header.h"
#include "games/common/match_record.h"

// Chess moves in standard algebraic notation on the playable board's own rules: files a-h from
// white's left, ranks 1-8 from white's side (rank 8 is row y = 0). Castling is the king's two-square
// move of the house rule, written O-O towards the h-file and O-O-O towards the a-file. "+" marks
// a check and "#" a check the opponent cannot answer; a move that leaves the opponent without a
// legal move but not in check (a loss for that side here) gets no mark.
namespace chess {

struct MovimientoAjedrez {
    int ficha = TableroAjedrez::kSinPieza;
    Pos origen;
    Pos destino;
    // The piece a pawn becomes on its last row; nothing for every other move.
    std::optional<Ficha> promocion;
    friend bool operator==(const MovimientoAjedrez&, const MovimientoAjedrez&) = default;
};

// The legal moves of the side to move, in the board's piece and list order; a promotion is one
// move per piece the pawn may become (queen, rook, bishop, knight).
std::vector<MovimientoAjedrez> LegalMovimientos(const TableroAjedrez& tablero);

// A square's name, "a1" to "h8".
std::string SquareText(Pos p);

// The move's text before it is played ("Nbd2", "exd6", "e8=Q+", "O-O-O#").
std::string San(const TableroAjedrez& tablero, const MovimientoAjedrez& mov);
// The move as origin, target and promotion letter ("e2e4", "e7e8q").
std::string Coordinates(const MovimientoAjedrez& mov);

struct ReadMovimiento {
    std::optional<MovimientoAjedrez> mov;
    std::string error;  // "illegal move", "ambiguous: Nbd2 or Nfd2", ...
};
// Reads a move in SAN ("Nf3", "exd5", "e8=Q", "O-O", with or without '+', '#', '!' or '?'; the
// letters N, R, Q and K also in lower case) or in coordinates ("e2e4", "e7e8q") and matches it
// against the legal moves. A pawn's capture must name the pawn's file.
ReadMovimiento ReadMoveText(std::string_view text, const TableroAjedrez& tablero);

// Plays the move for real, promotes, passes the turn and keeps the two counters.
void Play(PosicionAjedrez& posicion, const MovimientoAjedrez& mov);

// The side to move has no legal move (it has lost, in check or not).
bool MatchOver(const TableroAjedrez& tablero);

// A saved match played from the start position through the rules.
struct Replay {
    std::optional<games::MatchHeader> header;
    PosicionAjedrez posicion;
    std::vector<MovimientoAjedrez> moves;
    bool over = false;
    std::optional<games::ReplayProblem> problem;
};
Replay ReplayMatch(const games::MatchRecord& record);

}  // namespace chess
