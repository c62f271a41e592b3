/*
 * Writes a position as six-field FEN and reads one back with its counters. FormatFen walks the
 * rows from rank 8 down, then adds the turn, castling, en passant and counters. ReadFen leaves the
 * checking of the board to ParseFen and only then picks up the counters, which ParseFen does not
 * return.
 */
#include "games/chess/fen_writer.h"

#include <cctype>
#include <charconv>
#include <vector>

#include "games/chess/fen.h"
#include "games/chess/fen_campos.h"

namespace chess {

namespace {

char Letra(const Pieza& p) {
    constexpr char kLetras[kTiposFicha] = {'p', 'n', 'r', 'b', 'q', 'k'};
    const char letra = kLetras[static_cast<int>(p.ficha)];
    return p.numJugador == kJugador1 ? static_cast<char>(std::toupper(letra)) : letra;
}

bool SinMoverEn(const TableroAjedrez& t, int x, int y, Ficha ficha, int jugador) {
    const int id = t.PiezaEn(x, y);
    return id != TableroAjedrez::kSinPieza && t.P(id).ficha == ficha && t.P(id).numJugador == jugador &&
           t.P(id).sinMover;
}

// Castling rights are derived from the sinMover flags of the king and rooks. White comes before
// black and the short side before the long, which gives the usual KQkq order.
std::string Enroques(const TableroAjedrez& t) {
    std::string campo;
    struct Lado {
        int jugador;
        int fila;
        char corto;
        char largo;
    };
    for (const Lado lado : {Lado{kJugador1, kTam - 1, 'K', 'Q'}, Lado{kJugador2, 0, 'k', 'q'}}) {
        if (!SinMoverEn(t, 4, lado.fila, Ficha::rey, lado.jugador)) continue;
        if (SinMoverEn(t, kTam - 1, lado.fila, Ficha::torre, lado.jugador)) campo += lado.corto;
        if (SinMoverEn(t, 0, lado.fila, Ficha::torre, lado.jugador)) campo += lado.largo;
    }
    return campo.empty() ? "-" : campo;
}

// When the number does not fit an int, from_chars leaves valor alone, so the result is 0.
int Numero(std::string_view campo) {
    int valor = 0;
    std::from_chars(campo.data(), campo.data() + campo.size(), valor);
    return valor;
}

}  // namespace

std::string FormatFen(const PosicionAjedrez& posicion) {
    const TableroAjedrez& t = posicion.tablero;
    std::string fen;
    for (int y = 0; y < kTam; ++y) {
        int vacias = 0;
        for (int x = 0; x < kTam; ++x) {
            const int id = t.PiezaEn(x, y);
            if (id == TableroAjedrez::kSinPieza) {
                ++vacias;
                continue;
            }
            // Pending empty squares go out before the piece: a lone white pawn on column 4 gives
            // "4", "P" and, after the loop, "3".
            if (vacias > 0) fen += static_cast<char>('0' + vacias);
            vacias = 0;
            fen += Letra(t.P(id));
        }
        if (vacias > 0) fen += static_cast<char>('0' + vacias);
        if (y + 1 < kTam) fen += '/';
    }
    fen += t.turnoAct == kJugador1 ? " w " : " b ";
    fen += Enroques(t);
    fen += ' ';
    if (t.fichaEnPaso != TableroAjedrez::kSinPieza) {
        fen += static_cast<char>('a' + t.casillaEnPaso.x);
        // Row 5 becomes '3' (8 - 5), the rank behind a white pawn that moved two squares.
        fen += static_cast<char>('0' + kTam - t.casillaEnPaso.y);
    } else {
        fen += '-';
    }
    fen += ' ' + std::to_string(posicion.reloj) + ' ' + std::to_string(posicion.numeroJugada);
    return fen;
}

std::optional<PosicionAjedrez> ReadFen(std::string_view fen, std::string& error) {
    std::optional<TableroAjedrez> tablero = ParseFen(fen, error);
    if (!tablero) return std::nullopt;
    PosicionAjedrez posicion{std::move(*tablero)};
    const std::vector<std::string_view> campos = CamposFen(fen);
    if (campos.size() > 4) posicion.reloj = Numero(campos[4]);
    if (campos.size() > 5) posicion.numeroJugada = Numero(campos[5]);
    // ParseFen accepts 0 as a whole number, so the lower bound is enforced here; a missing field
    // keeps the default of 1.
    if (posicion.numeroJugada < 1) {
        error = "the move number must be 1 or more";
        return std::nullopt;
    }
    return posicion;
}

}  // namespace chess
