/*
 * Turns FEN text into a playable board, and a board into eight plain lines of text. ParseFen works
 * in stages and stops at the first fault, leaving its reason in the error text. The placement is
 * first read into a plain list and the other fields are checked as text. Only then is a board
 * built from the list, so that castling, en passant and check can be tested against real pieces.
 * The turn has to be set before the en passant and check stages, which both read it.
 */
#include "games/chess/fen.h"

#include <cctype>
#include <charconv>
#include <vector>

#include "games/chess/fen_campos.h"

namespace chess {

namespace {

// Rows count down from the top, so row y is rank 8 - y: white's pawns start on row 6 (rank 2) and
// black's on row 1 (rank 7).
constexpr int kFilaInicialPeonBlanco = 6;
constexpr int kFilaInicialPeonNegro = 1;
constexpr int kFilaReyBlanco = 7;
constexpr int kFilaReyNegro = 0;
constexpr int kColumnaRey = 4;
constexpr int kColumnaTorreCorta = 7;
constexpr int kColumnaTorreLarga = 0;
// En passant squares: behind a white pawn that moved from row 6 to 4, or a black one from 1 to 3.
constexpr int kFilaEnPasoBlanco = 5;
constexpr int kFilaEnPasoNegro = 2;

// Case is ignored here; LeerColocacion takes the colour from it. The cast is needed because
// tolower is undefined for negative char values.
std::optional<Ficha> FichaDeLetra(char letra) {
    switch (std::tolower(static_cast<unsigned char>(letra))) {
        case 'p':
            return Ficha::peon;
        case 'n':
            return Ficha::caballo;
        case 'r':
            return Ficha::torre;
        case 'b':
            return Ficha::alfil;
        case 'q':
            return Ficha::reina;
        case 'k':
            return Ficha::rey;
        default:
            return std::nullopt;
    }
}

// The letter is picked by the enum's numeric value, so the table must keep the order of Ficha's
// values.
char LetraDeFicha(Ficha ficha) {
    constexpr char kLetras[kTiposFicha] = {'p', 'n', 'r', 'b', 'q', 'k'};
    return kLetras[static_cast<int>(ficha)];
}

// A piece as read from the text, held until the whole placement has proved well formed.
struct Colocada {
    Ficha ficha;
    int x;
    int y;
    bool blanca;
};

// Walks the field once, with x as the squares filled so far on the current rank and y as the row:
// "4P3" takes x to 4, then 5, then 8. On failure the list may already hold some pieces, so the
// caller must drop it.
bool LeerColocacion(std::string_view campo, std::vector<Colocada>& piezas, std::string& error) {
    int y = 0;
    int x = 0;
    for (const char c : campo) {
        if (c == '/') {
            // A rank may close only when full: "ppp/" at the start gives x = 3 and y = 0, reported
            // as rank 8 having 3 squares.
            if (x != kTam) {
                error = "rank " + std::to_string(kTam - y) + " has " + std::to_string(x) + " squares, not 8";
                return false;
            }
            // The row is advanced before the test, so a slash after the eighth rank is refused
            // before a piece could get y = 8.
            if (++y >= kTam) {
                error = "the placement has more than 8 ranks";
                return false;
            }
            x = 0;
        } else if (c >= '1' && c <= '8') {
            // A run of empty squares can jump past the edge, as in "72", where x goes from 7 to 9,
            // hence the check after adding.
            x += c - '0';
            if (x > kTam) {
                error = "rank " + std::to_string(kTam - y) + " has more than 8 squares";
                return false;
            }
        } else if (const auto ficha = FichaDeLetra(c)) {
            // Checked before the piece is stored, so x stays within 0 to 7 in the list.
            if (x >= kTam) {
                error = "rank " + std::to_string(kTam - y) + " has more than 8 squares";
                return false;
            }
            piezas.push_back({*ficha, x, y, std::isupper(static_cast<unsigned char>(c)) != 0});
            ++x;
        } else {
            error = std::string("the placement holds '") + c + "', which is no piece";
            return false;
        }
    }
    // No slash follows the last rank, so its width and the number of ranks are settled here.
    // Complete text ends with y = 7 and x = 8; anything shorter fails.
    if (y != kTam - 1 || x != kTam) {
        error = "the placement needs 8 ranks of 8 squares";
        return false;
    }
    return true;
}

// The parse must succeed and also reach the end of the field: "12a" stops early, "-1" has a sign
// that an unsigned parse rejects, and a number too big for unsigned sets ec.
bool EsNumero(std::string_view campo) {
    unsigned valor = 0;
    const auto [fin, ec] = std::from_chars(campo.data(), campo.data() + campo.size(), valor);
    return ec == std::errc{} && fin == campo.data() + campo.size();
}

}  // namespace

std::optional<TableroAjedrez> ParseFen(std::string_view fen, std::string& error) {
    const std::vector<std::string_view> campos = CamposFen(fen);
    if (campos.size() < 2 || campos.size() > 6) {
        error =
            "a position needs the placement and the side to move, then optionally castling, en passant "
            "and the two move counters";
        return std::nullopt;
    }
    std::vector<Colocada> piezas;
    if (!LeerColocacion(campos[0], piezas, error)) return std::nullopt;
    if (campos[1] != "w" && campos[1] != "b") {
        error = "the side to move must be w or b";
        return std::nullopt;
    }
    // Fields left out count as "-": no castling rights and no en passant square.
    const std::string_view enroque = campos.size() > 2 ? campos[2] : "-";
    const std::string_view enPaso = campos.size() > 3 ? campos[3] : "-";
    // The counters are fields 4 and 5 counted from zero. Only their form is checked here; ReadFen
    // splits the text again to get their values.
    for (std::size_t i = 4; i < campos.size(); ++i) {
        if (!EsNumero(campos[i])) {
            error = "the move counters must be whole numbers";
            return std::nullopt;
        }
    }
    bool corto[2] = {false, false};  // [white, black]
    bool largo[2] = {false, false};
    if (enroque != "-") {
        for (const char c : enroque) {
            // Each letter leads to its own flag. A null pointer means a foreign letter, and a flag
            // already set means a repeated one such as "KK"; both are refused.
            bool* derecho = c == 'K'   ? &corto[0]
                            : c == 'Q' ? &largo[0]
                            : c == 'k' ? &corto[1]
                            : c == 'q' ? &largo[1]
                                       : nullptr;
            if (!derecho || *derecho) {
                error = "the castling field must be - or a set of K, Q, k and q";
                return std::nullopt;
            }
            *derecho = true;
        }
    }

    TableroAjedrez tablero;
    for (const Colocada& c : piezas) {
        if (c.ficha == Ficha::peon && (c.y == 0 || c.y == kTam - 1)) {
            error = "a pawn stands on the first or last rank";
            return std::nullopt;
        }
        tablero.CrearFicha(c.ficha, c.x, c.y, c.blanca ? Color::blanco : Color::negro,
                           c.blanca ? kJugador1 : kJugador2);
    }
    // This count comes before the check test at the end, which asks about a king and so needs both
    // to be there.
    int reyes[2] = {0, 0};
    for (const Colocada& c : piezas) {
        if (c.ficha == Ficha::rey) ++reyes[c.blanca ? 0 : 1];
    }
    if (reyes[0] != 1 || reyes[1] != 1) {
        error = "each side needs exactly one king";
        return std::nullopt;
    }

    // What has not moved: pawns on their starting row, and the king and rooks the castling field names.
    for (int lado = 0; lado < 2; ++lado) {
        const int filaRey = lado == 0 ? kFilaReyBlanco : kFilaReyNegro;
        const int jugador = lado == 0 ? kJugador1 : kJugador2;
        // Tells whether this side's own piece of the given type stands on column x of its home
        // row. The empty-square test comes first, so P is not asked for a piece with kSinPieza.
        const auto enCasa = [&](int x, Ficha ficha) {
            const int id = tablero.PiezaEn(x, filaRey);
            return id != TableroAjedrez::kSinPieza && tablero.P(id).ficha == ficha &&
                   tablero.P(id).numJugador == jugador;
        };
        // Either right alone is enough to require the king at home.
        if ((corto[lado] || largo[lado]) && !enCasa(kColumnaRey, Ficha::rey)) {
            error = "castling needs the king on its starting square";
            return std::nullopt;
        }
        if ((corto[lado] && !enCasa(kColumnaTorreCorta, Ficha::torre)) ||
            (largo[lado] && !enCasa(kColumnaTorreLarga, Ficha::torre))) {
            error = "castling needs the rook in its corner";
            return std::nullopt;
        }
    }
    // Every piece gets its flag set explicitly; queens, bishops and knights get false.
    for (int id = 0; id < tablero.NumPiezas(); ++id) {
        const Pieza& p = tablero.P(id);
        const int lado = p.numJugador == kJugador1 ? 0 : 1;
        bool sinMover = false;
        if (p.ficha == Ficha::peon) {
            sinMover = p.posY == (lado == 0 ? kFilaInicialPeonBlanco : kFilaInicialPeonNegro);
        } else if (p.ficha == Ficha::rey) {
            // The king counts as unmoved while one right remains, and each rook depends on its
            // own. With only "K" for white, the king and the h1 rook are marked unmoved and a rook
            // on a1 is not.
            sinMover = corto[lado] || largo[lado];
        } else if (p.ficha == Ficha::torre && p.posY == (lado == 0 ? kFilaReyBlanco : kFilaReyNegro)) {
            sinMover = (p.posX == kColumnaTorreCorta && corto[lado]) ||
                       (p.posX == kColumnaTorreLarga && largo[lado]);
        }
        tablero.MarcarSinMover(id, sinMover);
    }

    tablero.turnoAct = campos[1] == "w" ? kJugador1 : kJugador2;
    if (enPaso != "-") {
        // The length is tested first, so the two characters are read only when they exist.
        const bool valido = enPaso.size() == 2 && enPaso[0] >= 'a' && enPaso[0] <= 'h' &&
                            enPaso[1] == (tablero.turnoAct == kJugador1 ? '6' : '3');
        if (!valido) {
            error =
                "the en passant square must be - or a square on rank 6 (white to move) or 3 (black to move)";
            return std::nullopt;
        }
        const int x = enPaso[0] - 'a';
        const int y = tablero.turnoAct == kJugador1 ? kFilaEnPasoNegro : kFilaEnPasoBlanco;
        const int rival = tablero.turnoAct == kJugador1 ? kJugador2 : kJugador1;
        const int dir = tablero.turnoAct == kJugador1 ? 1 : -1;  // from the skipped square to the pawn
        // With white to move and "e6", x = 4, y = 2 and dir = 1: black's pawn must be on row 3
        // (e5), while e6 and row 1 (e7), where it came from, must be empty.
        const int peon = tablero.PiezaEn(x, y + dir);
        if (tablero.PiezaEn(x, y) != TableroAjedrez::kSinPieza ||
            tablero.PiezaEn(x, y - dir) != TableroAjedrez::kSinPieza || peon == TableroAjedrez::kSinPieza ||
            tablero.P(peon).ficha != Ficha::peon || tablero.P(peon).numJugador != rival) {
            error =
                "the en passant square needs the pawn that just skipped it and the two squares it crossed "
                "empty";
            return std::nullopt;
        }
        // The pawn and the square it skipped are set together, since one describes the other.
        tablero.fichaEnPaso = peon;
        tablero.casillaEnPaso = {x, y};
    }
    // Runs last because it needs all pieces in place. If the side that has just moved were in
    // check, its king could be taken at once.
    if (tablero.ComprobarJaqueRey(tablero.turnoAct == kJugador1 ? kJugador2 : kJugador1)) {
        error = "the side that is not to move is in check";
        return std::nullopt;
    }
    return tablero;
}

std::string FormatTablero(const TableroAjedrez& tablero) {
    std::string texto;
    for (int y = 0; y < kTam; ++y) {
        for (int x = 0; x < kTam; ++x) {
            const int id = tablero.PiezaEn(x, y);
            if (id == TableroAjedrez::kSinPieza) {
                texto += '.';
                continue;
            }
            const char letra = LetraDeFicha(tablero.P(id).ficha);
            texto += tablero.P(id).numJugador == kJugador1 ? static_cast<char>(std::toupper(letra)) : letra;
        }
        texto += '\n';
    }
    return texto;
}

}  // namespace chess
