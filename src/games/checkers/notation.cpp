/*
 * Converts checkers turns and positions to and from text, and replays recorded matches. Legal
 * turns are found by playing each one on the given game and restoring it, following chains
 * recursively. Written text is parsed into squares first and accepted only if it matches one of
 * those turns; replay repeats this for each recorded move and then plays it. The game is therefore
 * both the source of the rules and the working board, and it must not be used elsewhere meanwhile.
 */
#include "games/checkers/notation.h"

#include <charconv>
#include <cstdlib>

#include "games/checkers/ctrl_casilla_damas.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/position_text.h"
#include "games/common/turn_line.h"

namespace checkers {

namespace {

constexpr int kPorFila = kBoardSize / 2;
constexpr int kCasillasJugables = kSquareCount / 2;

Casilla De(const Ctrl_CasillaDamas& c) {
    return {c.posX, c.posY};
}

// Follows the chain of the piece that has just landed: one turn per way it can end.
void Seguir(Ctrl_GameDamas& game, TurnoDamas& turno, std::vector<TurnoDamas>& out) {
    // Once no further capture is due, the path is complete and becomes one turn.
    if (!game.seguirComiendo) {
        out.push_back(turno);
        return;
    }
    Ctrl_CasillaDamas& pieza = *game.CasillaSeguirComiendo();
    const Ctrl_GameDamas::Lista destinos = game.CasillasSeguirComiendo();
    // Each branch starts from this snapshot, and the path loses its last square in step with the
    // restore, so sibling branches do not mix.
    const Ctrl_GameDamas::Momento antes = game.Guardar();
    for (Ctrl_CasillaDamas* d : destinos) {
        turno.camino.push_back(De(*d));
        game.RealizarMovimiento(pieza, *d);
        Seguir(game, turno, out);
        game.Restaurar(antes);
        turno.camino.pop_back();
    }
}

// The numbers of a text such as "15x24x31" and whether its separators are 'x' (all of them must
// agree); nothing when it is not of that form.
std::optional<TurnoDamas> Leer(std::string_view text) {
    TurnoDamas turno;
    std::optional<char> separador;
    while (true) {
        int numero = 0;
        const auto [fin, ec] = std::from_chars(text.data(), text.data() + text.size(), numero);
        // This also refuses a trailing separator: after "15x" the remaining text is empty and
        // holds no number.
        if (ec != std::errc{}) return std::nullopt;
        // A doubled dash fails here: in "11--15" the second number reads as -15, which is no
        // square.
        const std::optional<Casilla> c = SquareOfNumber(numero);
        if (!c) return std::nullopt;
        turno.camino.push_back(*c);
        text.remove_prefix(static_cast<std::size_t>(fin - text.data()));
        if (text.empty()) break;
        if ((text.front() != '-' && text.front() != 'x') || (separador && *separador != text.front()))
            return std::nullopt;
        separador = text.front();
        text.remove_prefix(1);
    }
    // A lone number is no turn, and dashes join exactly two squares, so "11-15-18" is refused
    // while "15x24x31" passes.
    if (turno.camino.size() < 2 || (separador == '-' && turno.camino.size() != 2)) return std::nullopt;
    turno.captura = separador == 'x';
    return turno;
}

}  // namespace

int SquareNumber(Casilla c) {
    if (!OnBoard(c.x, c.y) || !PlayableSquare(c.x, c.y)) return 0;
    // Halving x works on both kinds of row, as playable squares alternate: (1, 1) gives 4 + 0 + 1
    // = 5 and (6, 2) gives 8 + 3 + 1 = 12.
    return c.y * kPorFila + c.x / 2 + 1;
}

std::optional<Casilla> SquareOfNumber(int number) {
    if (number < 1 || number > kCasillasJugables) return std::nullopt;
    const int y = (number - 1) / kPorFila;
    // Odd rows start one column in: number 5 gives y = 1 and x = 0 + 1, number 12 gives y = 2 and
    // x = 6.
    const int x = 2 * ((number - 1) % kPorFila) + y % 2;
    return Casilla{x, y};
}

std::string TurnText(const TurnoDamas& turno) {
    std::string texto;
    for (const Casilla c : turno.camino) {
        if (!texto.empty()) texto += turno.captura ? 'x' : '-';
        texto += std::to_string(SquareNumber(c));
    }
    return texto;
}

std::vector<TurnoDamas> LegalTurnos(Ctrl_GameDamas& game) {
    std::vector<TurnoDamas> out;
    if (game.terminado) return out;
    const bool registrar = game.registrarOpciones;
    // Switched off while moves are only being tried; the caller's value is put back at the end.
    game.registrarOpciones = false;
    const Ctrl_GameDamas::Momento antes = game.Guardar();
    // A copy, since the trial moves change the game's own pieces while the loop runs.
    const Ctrl_GameDamas::Lista movers = game.turnoAct == kPlayer1 ? game.lFichasP1 : game.lFichasP2;
    for (Ctrl_CasillaDamas* o : movers) {
        const Ctrl_GameDamas::Lista destinos = o->Destinos();
        for (Ctrl_CasillaDamas* d : destinos) {
            // A step goes one column; landing two or more columns away means a piece was jumped.
            TurnoDamas turno{{De(*o), De(*d)}, std::abs(o->posX - d->posX) >= 2};
            game.RealizarMovimiento(*o, *d);
            Seguir(game, turno, out);
            game.Restaurar(antes);
        }
    }
    // Taking the moves back cleared the capture markers; the player to move sees them again.
    if (!out.empty()) game.ComprobarOpcionesMovimiento();
    game.registrarOpciones = registrar;
    return out;
}

ReadTurno ReadTurnText(std::string_view text, Ctrl_GameDamas& game) {
    const std::optional<TurnoDamas> leido = Leer(text);
    if (!leido)
        return {std::nullopt,
                "not a move: squares 1-32, a step \"11-15\", a capture \"15x24\" or \"15x24x31\""};
    const std::vector<TurnoDamas> legales = LegalTurnos(game);
    if (legales.empty()) return {std::nullopt, "the match is over"};
    std::vector<const TurnoDamas*> abreviados;
    for (const TurnoDamas& t : legales) {
        // An exact match wins at once, even if the same text could also shorten a longer chain.
        if (t == *leido) return {t, {}};
        // "15x31" stands for 15x24x31 when that is the only chain with those ends; with several,
        // the error lists them all in full.
        if (leido->captura && t.captura && leido->camino.size() == 2 &&
            t.camino.front() == leido->camino.front() && t.camino.back() == leido->camino.back())
            abreviados.push_back(&t);
    }
    if (abreviados.size() == 1) return {*abreviados.front(), {}};
    if (abreviados.size() > 1) {
        std::string error = "ambiguous: ";
        for (std::size_t i = 0; i < abreviados.size(); ++i) {
            if (i > 0) error += " or ";
            error += TurnText(*abreviados[i]);
        }
        return {std::nullopt, error};
    }
    // Captures are forced, so if the first legal turn is a capture, the others are too.
    if (!leido->captura && legales.front().captura)
        return {std::nullopt, "illegal move: a capture is forced"};
    return {std::nullopt, "illegal move"};
}

void Play(Ctrl_GameDamas& game, const TurnoDamas& turno) {
    // A path of n squares is n - 1 moves. The squares are used without a check, so the turn must
    // come from the legal ones.
    for (std::size_t i = 0; i + 1 < turno.camino.size(); ++i) {
        const Casilla o = turno.camino[i];
        const Casilla d = turno.camino[i + 1];
        game.RealizarMovimiento(*game.mCasillas[o.x][o.y], *game.mCasillas[d.x][d.y]);
    }
    game.AdelantarCambioTurno();
}

std::string PositionText(const Board& board, int turn) {
    return FormatPosition(board) + games::TurnLine(turn);
}

ReadPosition ReadPositionText(std::string_view text) {
    const games::SplitPosition split = games::SplitTurnLine(text);
    // A turn of 0 marks a failed split; the board text is then not parsed at all.
    if (split.turn == 0) return {std::nullopt, 0, split.error};
    ParsedPosition parsed = ParsePosition(split.board);
    if (!parsed.board) return {std::nullopt, 0, parsed.error};
    return {parsed.board, split.turn, {}};
}

Replay ReplayMatch(const games::MatchRecord& record, Ctrl_GameDamas& game) {
    Replay replay;
    games::HeaderRead read = games::ReadMatchHeader(record, games::kGameCheckers, true);
    // A bad header returns before the game is touched.
    if (!read.header) {
        replay.problem = read.problem;
        return replay;
    }
    replay.header = read.header;
    const bool registrar = game.registrarOpciones;
    game.registrarOpciones = false;
    game.ColocarPosicion(StartBoard(), read.header->firstPlayer);
    for (const games::RecordedMove& move : record.moves) {
        // The text is judged against the game as it stands after the earlier moves, so the record
        // must be replayed in order.
        const ReadTurno turno = ReadTurnText(move.text, game);
        if (!turno.turno) {
            // Replay stops at the first bad move; the result keeps the moves played before it and
            // the board they led to.
            replay.problem = games::ReplayProblem{move.line, move.text, turno.error};
            break;
        }
        Play(game, *turno.turno);
        replay.moves.push_back(*turno.turno);
    }
    // Reached after a bad move as well, so the flag is restored either way.
    game.registrarOpciones = registrar;
    replay.board = game.ObtTablero();
    replay.turn = game.turnoAct;
    replay.over = game.terminado;
    return replay;
}

}  // namespace checkers
