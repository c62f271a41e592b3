#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "chess_engine/board.h"
#include "chess_engine/move.h"
#include "chess_engine/piece.h"
#include "games/chess/tablero_ajedrez.h"

namespace engine {
class Log;
}

// The conversion between the playable board and the chess search engine's own board model.
namespace chess::puente {

chess_engine::Piece::pieceType TipoMotor(Ficha ficha);
chess_engine::Piece::playerColor ColorMotor(Color color);
// The engine piece of a board piece: its current type (a promoted pawn goes as what it became),
// its colour, and whether it has moved (an unmoved pawn may then step twice in the search).
chess_engine::Piece ConvertirPieza(const Pieza& pieza);

// The position in the engine's model: a fresh tile for every square and a fresh engine piece for
// every piece, coordinates unchanged. The grid refers to the pieces, so keep them together.
struct PosicionMotor {
    std::vector<std::unique_ptr<chess_engine::Piece>> piezas;
    chess_engine::Board::Grid grid;
};
PosicionMotor ObtenerBoardAct(const TableroAjedrez& tablero);

// The engine's answer read back on the board: the piece on its first tile (kSinPieza when that
// square is empty) and its second tile.
struct MovimientoLeido {
    int ficha = TableroAjedrez::kSinPieza;
    Pos destino;
};
// Nothing (with a line in `log`) when the answer has no tiles, or a tile off the board: the engine
// gives such an answer for a grid it could not search.
std::optional<MovimientoLeido> LeerMovimiento(const chess_engine::Move& move, const TableroAjedrez& tablero,
                                              engine::Log& log);

}  // namespace chess::puente
