/*
 * Translates the playable board into the search engine's model and the engine's answer back into
 * board terms. ObtenerBoardAct walks the squares and converts each piece through ConvertirPieza,
 * while LeerMovimiento passes both tiles of the answer through Casilla before looking up the
 * piece. No state is kept between calls.
 */
#include "games/chess/puente_motor.h"

#include <string>

#include "chess_engine/tile.h"
#include "engine/platform_services.h"

namespace chess::puente {

using chess_engine::Piece;

Piece::pieceType TipoMotor(Ficha ficha) {
    switch (ficha) {
        case Ficha::peon:
            return Piece::pieceType::PAWN;
        case Ficha::caballo:
            return Piece::pieceType::KNIGHT;
        case Ficha::torre:
            return Piece::pieceType::ROOK;
        case Ficha::alfil:
            return Piece::pieceType::BISHOP;
        case Ficha::reina:
            return Piece::pieceType::QUEEN;
        case Ficha::rey:
            return Piece::pieceType::KING;
    }
    // Reached by a value without a case above; leaving out a default lets the compiler warn about
    // an enumerator that was not handled.
    return Piece::pieceType::UNKNOWN;
}

Piece::playerColor ColorMotor(Color color) {
    return color == Color::negro ? Piece::playerColor::BLACK : Piece::playerColor::WHITE;
}

Piece ConvertirPieza(const Pieza& pieza) {
    // The engine offers a pawn's double step while its piece says it has not moved, so the flag
    // must follow the board: a pawn that has moved steps once.
    return Piece(TipoMotor(pieza.ficha), ColorMotor(pieza.color), !pieza.sinMover);
}

PosicionMotor ObtenerBoardAct(const TableroAjedrez& tablero) {
    PosicionMotor pos;
    for (int y = 0; y < kTam; ++y) {
        for (int x = 0; x < kTam; ++x) {
            auto tile = std::make_unique<chess_engine::Tile>(x, y);
            const int id = tablero.PiezaEn(x, y);
            if (id != TableroAjedrez::kSinPieza) {
                pos.piezas.push_back(std::make_unique<Piece>(ConvertirPieza(tablero.P(id))));
                // The tile gets a plain pointer to the heap object, which stays valid when the
                // vector grows, because only the unique_ptr moves.
                tile->SetCurrentPiece(pos.piezas.back().get());
            }
            // The grid is indexed column first: the square x = 4, y = 7 is grid[4][7].
            pos.grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = std::move(tile);
        }
    }
    return pos;
}

namespace {
// A null tile and a tile off the board both give nothing, so the caller needs one test for either.
std::optional<Pos> Casilla(const chess_engine::Tile* tile) {
    if (!tile) return std::nullopt;
    const chess_engine::Vector2 p = tile->Position();
    const int x = static_cast<int>(p.x);
    const int y = static_cast<int>(p.y);
    if (!EnTablero(x, y)) return std::nullopt;
    return Pos{x, y};
}
}  // namespace

std::optional<MovimientoLeido> LeerMovimiento(const chess_engine::Move& move, const TableroAjedrez& tablero,
                                              engine::Log& log) {
    const std::optional<Pos> origen = Casilla(move.firstPosition);
    const std::optional<Pos> destino = Casilla(move.secondPosition);
    if (!origen || !destino) {
        // The controller, which decides on the random move, says so in its own line.
        log.Write("IA_Ajedrez: the engine's answer names no square of the board");
        return std::nullopt;
    }
    // The piece is looked up on the board as it is now, so tablero must still hold the position
    // that was searched.
    return MovimientoLeido{tablero.PiezaEn(origen->x, origen->y), *destino};
}

}  // namespace chess::puente
