/*
 * Translates between moves and their text, and plays moves on a position. Reading goes through the
 * legal moves: ReadMoveText turns the text into a Pedido, as coordinates first and then as SAN,
 * and keeps the legal moves that fit it, so the move it returns is one of LegalMovimientos.
 * Writing SAN tries moves on copies of the board to learn about captures, rival pieces of the same
 * type and check. ReplayMatch chains reading and Play from the start position, each move being
 * read against the board the previous one left.
 */
#include "games/chess/notation.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "games/chess/fen.h"

namespace chess {

namespace {

constexpr Ficha kPromociones[] = {Ficha::reina, Ficha::torre, Ficha::alfil, Ficha::caballo};

int Rival(int jugador) {
    return jugador == kJugador1 ? kJugador2 : kJugador1;
}

char Columna(int x) {
    return static_cast<char>('a' + x);
}
// Row 0 gives '8' and row 7 gives '1'.
char Fila(int y) {
    return static_cast<char>('0' + kTam - y);
}
std::string Casilla(Pos p) {
    return {Columna(p.x), Fila(p.y)};
}

char LetraSan(Ficha f) {
    switch (f) {
        case Ficha::caballo:
            return 'N';
        case Ficha::torre:
            return 'R';
        case Ficha::alfil:
            return 'B';
        case Ficha::reina:
            return 'Q';
        case Ficha::rey:
            return 'K';
        case Ficha::peon:
            break;
    }
    return 'P';
}

// Either case is accepted, but 'P' is not a piece letter here, so "Pe4" is refused by LeerSan.
std::optional<Ficha> FichaDeLetra(char c) {
    switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'N':
            return Ficha::caballo;
        case 'R':
            return Ficha::torre;
        case 'B':
            return Ficha::alfil;
        case 'Q':
            return Ficha::reina;
        case 'K':
            return Ficha::rey;
        default:
            return std::nullopt;
    }
}

bool EsColumna(char c) {
    return c >= 'a' && c <= 'h';
}
bool EsFila(char c) {
    return c >= '1' && c <= '8';
}
// The inverse of Casilla: 'e' and '4' give x = 4, y = 4. Both characters must have passed
// EsColumna and EsFila.
Pos PosDe(char columna, char fila) {
    return {columna - 'a', kTam - (fila - '0')};
}

// Castling is told by the king's step of two or more columns, since an ordinary king move covers
// one at most.
bool EsEnroque(const TableroAjedrez& t, const MovimientoAjedrez& m) {
    return t.P(m.ficha).ficha == Ficha::rey && std::abs(m.destino.x - m.origen.x) >= 2;
}

// The move is made on a copy and Mover's own report is used, so the answer does not depend on a
// piece standing on the target square.
bool EsCaptura(const TableroAjedrez& t, const MovimientoAjedrez& m) {
    TableroAjedrez copia = t;
    return copia.Mover(m.ficha, m.destino).comida != TableroAjedrez::kSinPieza;
}

// The board after the move, with the turn passed on. The promotion is done here too, because the
// new piece may be the one giving check.
TableroAjedrez Tras(const TableroAjedrez& t, const MovimientoAjedrez& m) {
    TableroAjedrez copia = t;
    copia.Mover(m.ficha, m.destino);
    if (m.promocion) copia.Promocionar(m.ficha, *m.promocion);
    copia.turnoAct = Rival(t.turnoAct);
    return copia;
}

// The SAN without its check mark. The file, the rank or both of the origin are added when another
// piece of the same type may go to the same square.
std::string SanSinJaque(const TableroAjedrez& t, const MovimientoAjedrez& m) {
    // A king going right castles short and one going left castles long, for both colours.
    if (EsEnroque(t, m)) return m.destino.x > m.origen.x ? "O-O" : "O-O-O";
    const Ficha tipo = t.P(m.ficha).ficha;
    const bool captura = EsCaptura(t, m);
    std::string san;
    if (tipo == Ficha::peon) {
        // A pawn's capture names its file, as in "exd5"; Coincide relies on the same rule when
        // reading.
        if (captura) san += Columna(m.origen.x);
    } else {
        san += LetraSan(tipo);
        bool otra = false;
        bool mismaColumna = false;
        bool mismaFila = false;
        std::optional<TableroAjedrez> copia;
        for (const int id : t.Lista(t.turnoAct)) {
            if (id == m.ficha || t.P(id).ficha != tipo) continue;
            if (!copia) copia = t;
            if (!copia->ComprobarMovPosible(id, m.destino)) continue;
            otra = true;
            mismaColumna = mismaColumna || t.P(id).posX == m.origen.x;
            mismaFila = mismaFila || t.P(id).posY == m.origen.y;
        }
        if (otra) {
            // The file is preferred, then the rank, then both. Knights on b1 and f3 that can both
            // reach d2 give "Nbd2"; rooks on a1 and a5 that can both reach a3 share the file, so
            // the first gives "R1a3".
            if (!mismaColumna) {
                san += Columna(m.origen.x);
            } else if (!mismaFila) {
                san += Fila(m.origen.y);
            } else {
                san += Casilla(m.origen);
            }
        }
    }
    if (captura) san += 'x';
    san += Casilla(m.destino);
    if (m.promocion) {
        san += '=';
        san += LetraSan(*m.promocion);
    }
    return san;
}

// Check is tested first, so stalemate gets no mark; '#' needs both a check and no legal reply.
std::string MarcaJaque(const TableroAjedrez& t, const MovimientoAjedrez& m) {
    TableroAjedrez despues = Tras(t, m);
    const int rival = despues.turnoAct;
    if (!despues.ComprobarJaqueRey(rival)) return "";
    return despues.HayMovimientoLegal(rival) ? "+" : "#";
}

// Trailing marks are dropped without being verified, so "e4#" reads the same as "e4".
std::string_view SinAnotaciones(std::string_view texto) {
    while (!texto.empty() &&
           (texto.back() == '+' || texto.back() == '#' || texto.back() == '!' || texto.back() == '?'))
        texto.remove_suffix(1);
    return texto;
}

// What a text asks for; empty fields match anything.
struct Pedido {
    // Stays empty for coordinates, which name squares and not a piece.
    std::optional<Ficha> tipo;
    std::optional<int> columnaOrigen;
    std::optional<int> filaOrigen;
    Pos destino;
    std::optional<Ficha> promocion;
    // When either castling flag is set, Coincide ignores the squares and the piece type.
    bool enroqueCorto = false;
    bool enroqueLargo = false;
};

// Reads "e2e4", "e2-e4", "e7e8q" and "e7-e8=Q". The last loses its dash and becomes six
// characters, the longest form allowed.
std::optional<Pedido> LeerCoordenadas(std::string_view s) {
    std::string t(s);
    if (t.size() >= 5 && t[2] == '-') t.erase(2, 1);
    if (t.size() < 4 || t.size() > 6) return std::nullopt;
    if (!EsColumna(t[0]) || !EsFila(t[1]) || !EsColumna(t[2]) || !EsFila(t[3])) return std::nullopt;
    Pedido p;
    const Pos origen = PosDe(t[0], t[1]);
    p.columnaOrigen = origen.x;
    p.filaOrigen = origen.y;
    p.destino = PosDe(t[2], t[3]);
    std::string_view resto = std::string_view(t).substr(4);
    if (!resto.empty() && resto.front() == '=') resto.remove_prefix(1);
    if (resto.size() > 1) return std::nullopt;
    if (resto.size() == 1) {
        p.promocion = FichaDeLetra(resto[0]);
        // FichaDeLetra knows 'K', but a pawn cannot become a king.
        if (!p.promocion || *p.promocion == Ficha::rey) return std::nullopt;
    }
    return p;
}

// Strips the text from both ends: promotion, target square and capture mark from the back, then
// piece letter, origin file and origin rank from the front. "Nbxd2" gives target d2, a knight and
// origin column 1.
std::optional<Pedido> LeerSan(std::string_view s) {
    Pedido p;
    if (s == "O-O" || s == "0-0") {
        p.enroqueCorto = true;
        return p;
    }
    if (s == "O-O-O" || s == "0-0-0") {
        p.enroqueLargo = true;
        return p;
    }
    // Promotion at the end: "=Q" or "Q".
    if (!s.empty() && FichaDeLetra(s.back()) && s.back() != 'K' &&
        std::isupper(static_cast<unsigned char>(s.back()))) {
        p.promocion = FichaDeLetra(s.back());
        s.remove_suffix(1);
        if (!s.empty() && s.back() == '=') s.remove_suffix(1);
    }
    // The length test comes first because size() - 2 would wrap around on a shorter text.
    if (s.size() < 2 || !EsColumna(s[s.size() - 2]) || !EsFila(s.back())) return std::nullopt;
    p.destino = PosDe(s[s.size() - 2], s.back());
    s.remove_suffix(2);
    if (!s.empty() && (s.back() == 'x' || s.back() == ':')) s.remove_suffix(1);
    // A piece letter; typed in lower case too, except 'b', which is the b-file's pawn.
    const bool pieza =
        !s.empty() && (std::isupper(static_cast<unsigned char>(s.front())) || s.front() == 'n' ||
                       s.front() == 'r' || s.front() == 'q' || s.front() == 'k');
    if (pieza) {
        p.tipo = FichaDeLetra(s.front());
        if (!p.tipo) return std::nullopt;
        s.remove_prefix(1);
    } else {
        p.tipo = Ficha::peon;
    }
    if (!s.empty() && EsColumna(s.front())) {
        p.columnaOrigen = s.front() - 'a';
        s.remove_prefix(1);
    }
    if (!s.empty() && EsFila(s.front())) {
        // For "R1a3" the remaining "1" becomes row 7 (8 - 1).
        p.filaOrigen = kTam - (s.front() - '0');
        s.remove_prefix(1);
    }
    // Whatever is left over fits no part of a move, so the whole text is refused.
    if (!s.empty()) return std::nullopt;
    // Only a pawn may promote, so "Nf8=Q" is refused here.
    if (p.promocion && p.tipo != Ficha::peon) return std::nullopt;
    return p;
}

// The castling comparison covers both sides: for "O-O-O" enroqueCorto is false, so only a king
// going left matches.
bool Coincide(const TableroAjedrez& t, const Pedido& p, const MovimientoAjedrez& m) {
    if (p.enroqueCorto || p.enroqueLargo)
        return EsEnroque(t, m) && (m.destino.x > m.origen.x) == p.enroqueCorto && !m.promocion;
    if (p.tipo && t.P(m.ficha).ficha != *p.tipo) return false;
    if (p.columnaOrigen && m.origen.x != *p.columnaOrigen) return false;
    // A pawn's capture always names the pawn's file: "b5" is never axb5.
    if (p.tipo == Ficha::peon && !p.columnaOrigen && m.origen.x != p.destino.x) return false;
    if (p.filaOrigen && m.origen.y != *p.filaOrigen) return false;
    if (m.destino != p.destino) return false;
    // A promotion without its piece matches every choice, and is then refused as ambiguous.
    return !p.promocion || m.promocion == p.promocion;
}

}  // namespace

// Lists the legal moves of the side to move, working on a copy of the board. The result is ordered
// by piece and then by target square, which ReadMoveText relies on to recognise an unfinished
// promotion.
std::vector<MovimientoAjedrez> LegalMovimientos(const TableroAjedrez& tablero) {
    TableroAjedrez t = tablero;
    std::vector<MovimientoAjedrez> out;
    const std::vector<int> piezas = t.Lista(t.turnoAct);
    for (const int id : piezas) {
        const Pos origen = t.P(id).Posicion();
        for (const Pos destino : t.LPosPosibles(id, true)) {
            // Testing both end rows is enough for either colour, as a pawn moves in one direction
            // only.
            const bool corona = t.P(id).ficha == Ficha::peon && (destino.y == 0 || destino.y == kTam - 1);
            if (!corona) {
                out.push_back({id, origen, destino, std::nullopt});
                continue;
            }
            // A promoting move is listed once per piece, so the four entries differ only in
            // promocion.
            for (const Ficha f : kPromociones) out.push_back({id, origen, destino, f});
        }
    }
    return out;
}

std::string San(const TableroAjedrez& tablero, const MovimientoAjedrez& mov) {
    return SanSinJaque(tablero, mov) + MarcaJaque(tablero, mov);
}

std::string SquareText(Pos p) {
    return Casilla(p);
}

// Gives "e7e8q" for a promotion; castling appears as the king's two squares, such as "e1g1".
// ReadMoveText reads both forms.
std::string Coordinates(const MovimientoAjedrez& mov) {
    std::string texto = Casilla(mov.origen) + Casilla(mov.destino);
    if (mov.promocion)
        texto += static_cast<char>(std::tolower(static_cast<unsigned char>(LetraSan(*mov.promocion))));
    return texto;
}

ReadMovimiento ReadMoveText(std::string_view text, const TableroAjedrez& tablero) {
    const std::string_view limpio = SinAnotaciones(text);
    std::optional<Pedido> pedido = LeerCoordenadas(limpio);
    if (!pedido) pedido = LeerSan(limpio);
    if (!pedido)
        return {std::nullopt, "not a move: write SAN (\"Nf3\", \"exd5\", \"O-O\") or coordinates (\"e2e4\")"};
    const std::vector<MovimientoAjedrez> legales = LegalMovimientos(tablero);
    // Tested before matching, so a finished match is not reported as an illegal move.
    if (legales.empty()) return {std::nullopt, "the match is over"};
    std::vector<MovimientoAjedrez> candidatos;
    for (const MovimientoAjedrez& m : legales) {
        if (Coincide(tablero, *pedido, m)) candidatos.push_back(m);
    }
    if (candidatos.empty()) return {std::nullopt, "illegal move"};
    if (candidatos.size() == 1) return {candidatos.front(), {}};
    // Candidates keep the order of the legal list, so when the first and last share piece and
    // target, those between do too and only the promotion piece is undecided.
    if (candidatos.front().promocion && candidatos.front().destino == candidatos.back().destino &&
        candidatos.front().ficha == candidatos.back().ficha)
        return {std::nullopt, "a promotion needs its piece (e8=Q or e7e8q)"};
    std::string error = "ambiguous: ";
    for (std::size_t i = 0; i < candidatos.size(); ++i) {
        if (i > 0) error += " or ";
        // Each candidate is written in full, so "Nd2" with knights on b1 and f3 answers
        // "ambiguous: Nbd2 or Nfd2".
        error += SanSinJaque(tablero, candidatos[i]);
    }
    return {std::nullopt, error};
}

// Expects a legal move of the side to move. The piece type and the player are read before the
// move, because a promotion changes the type and the turn is then passed on.
void Play(PosicionAjedrez& posicion, const MovimientoAjedrez& mov) {
    TableroAjedrez& t = posicion.tablero;
    const bool peon = t.P(mov.ficha).ficha == Ficha::peon;
    const int jugador = t.turnoAct;
    const Jugada jugada = t.Mover(mov.ficha, mov.destino);
    // A promotion that comes without its piece becomes a queen.
    if (jugada.promocion) t.Promocionar(mov.ficha, mov.promocion.value_or(Ficha::reina));
    t.turnoAct = Rival(jugador);
    posicion.reloj = peon || jugada.comida != TableroAjedrez::kSinPieza ? 0 : posicion.reloj + 1;
    if (jugador == kJugador2) ++posicion.numeroJugada;
}

// Only the lack of a legal move ends the match here, by mate or stalemate; the clock in
// PosicionAjedrez plays no part.
bool MatchOver(const TableroAjedrez& tablero) {
    TableroAjedrez t = tablero;
    return !t.HayMovimientoLegal(t.turnoAct);
}

// On a bad move the replay returns early with the problem, the moves played so far and the
// position before that move; over is worked out only when all moves were read.
Replay ReplayMatch(const games::MatchRecord& record) {
    Replay replay;
    games::HeaderRead read = games::ReadMatchHeader(record, games::kGameChess, false);
    if (!read.header) {
        replay.problem = read.problem;
        return replay;
    }
    if (const games::MatchTag* fen = record.Tag("FEN")) {
        replay.problem =
            games::ReplayProblem{fen->line, {}, "a saved match starts from the start position (no FEN tag)"};
        return replay;
    }
    replay.header = read.header;
    std::string error;
    // Dereferenced without a test because kFenInicial is a constant that passes the checks of
    // ReadFen.
    replay.posicion = *ReadFen(kFenInicial, error);
    for (const games::RecordedMove& move : record.moves) {
        const ReadMovimiento mov = ReadMoveText(move.text, replay.posicion.tablero);
        if (!mov.mov) {
            replay.problem = games::ReplayProblem{move.line, move.text, mov.error};
            return replay;
        }
        Play(replay.posicion, *mov.mov);
        replay.moves.push_back(*mov.mov);
    }
    replay.over = MatchOver(replay.posicion.tablero);
    return replay;
}

}  // namespace chess
