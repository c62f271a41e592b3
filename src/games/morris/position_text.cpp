/*
 * Turns the text of a match position into a board with its counts and player to move, and writes
 * such a position back as text. Reading goes line by line: the first three lines fill the squares,
 * and later ones are split into words and handled by their keyword. The first fault ends the
 * reading with a message and no position. Only when all the lines are in does ProblemaPosicion
 * judge whether they make a position a match can reach.
 */
#include "games/morris/position_text.h"

#include <charconv>
#include <vector>

#include "games/common/position_lines.h"

namespace morris {

namespace {

// Indexed by the value stored in a cell, so an empty cell must hold 0 and a player's piece that
// player's number.
constexpr char kSimbolos[] = {'.', '1', '2'};

// The words are views into `line`, so they must not outlive the text it points to. Runs of blanks
// count as one separator.
std::vector<std::string_view> Palabras(std::string_view line) {
    std::vector<std::string_view> palabras;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t inicio = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // After trailing blanks `i` equals `inicio` at the end of the line, and no empty word is
        // added.
        if (i > inicio) palabras.push_back(line.substr(inicio, i - inicio));
    }
    return palabras;
}

// The whole word must be a number: "9x" stops at the x and is refused, as is a value too large for
// an int. A minus sign is accepted, so ranges are left to ProblemaPosicion.
bool Entero(std::string_view palabra, int& valor) {
    const auto [end, ec] = std::from_chars(palabra.data(), palabra.data() + palabra.size(), valor);
    return ec == std::errc{} && end == palabra.data() + palabra.size();
}

ParsedPosition Error(int linea, const std::string& mensaje) {
    return {std::nullopt, games::AtLine(linea) + ": " + mensaje};
}

// A line quoted in a message: a long one (a damaged or foreign file may hold megabytes on one
// line) is cut after its start, and the message says where.
constexpr std::size_t kMaxQuotedLine = 60;
std::string Quoted(std::string_view line) {
    if (line.size() <= kMaxQuotedLine) return "\"" + std::string(line) + "\"";
    return "\"" + std::string(line.substr(0, kMaxQuotedLine)) + "...\" (cut at column " +
           std::to_string(kMaxQuotedLine + 1) + " of " + std::to_string(line.size()) + ")";
}

}  // namespace

ParsedPosition ParsePosition(std::string_view text, bool aceptarTerminada) {
    PosicionArchivo pos;
    int cuadrados = 0;
    bool hayColocar = false;
    bool hayTurno = false;
    for (const games::PositionLine& leida : games::ReadPositionLines(text)) {
        const int linea = leida.number;
        const std::string_view line = leida.text;
        // `cuadrados` is both the count of rows read and the square the next one fills. A keyword
        // line that comes too early is therefore read as cells: "turn 1" gives "needs 8 cells,
        // found 6 characters".
        if (cuadrados < kCuadrados) {
            if (line.size() != kPuntosPorCuadrado) {
                return Error(linea, "square " + std::to_string(cuadrados) + " needs 8 cells, found " +
                                        std::to_string(line.size()) + " characters");
            }
            for (int i = 0; i < kPuntosPorCuadrado; ++i) {
                const char c = line[i];
                if (c != '.' && c != '1' && c != '2') {
                    return {std::nullopt,
                            games::AtColumn(linea, i + 1) + ": " + games::Unexpected(c, "use . 1 2")};
                }
                pos.estado.t[Celda(cuadrados, i)] = static_cast<std::int8_t>(c == '.' ? kVacio : c - '0');
            }
            ++cuadrados;
            continue;
        }
        const std::vector<std::string_view> w = Palabras(line);
        if (w[0] == "toplace") {
            if (hayColocar) return Error(linea, "toplace appears twice");
            if (w.size() != 3 || !Entero(w[1], pos.estado.faltan[0]) || !Entero(w[2], pos.estado.faltan[1]))
                return Error(linea, "expected \"toplace A B\" with two whole numbers");
            hayColocar = true;
        } else if (w[0] == "turn") {
            if (hayTurno) return Error(linea, "turn appears twice");
            if (w.size() != 2 || !Entero(w[1], pos.estado.turno))
                return Error(linea, "expected \"turn 1\" or \"turn 2\"");
            hayTurno = true;
        } else if (w[0] == "decide") {
            // `decidir` needs no flag of its own, since it stays empty until a decide line is
            // accepted.
            if (pos.decidir) return Error(linea, "decide appears twice");
            if (w.size() == 2 && w[1] == "place") {
                pos.decidir = Decision::colocar;
            } else if (w.size() == 2 && w[1] == "move") {
                pos.decidir = Decision::mover;
            } else if (w.size() == 2 && w[1] == "remove") {
                pos.decidir = Decision::eliminar;
            } else {
                return Error(linea, "expected \"decide place\", \"decide move\" or \"decide remove\"");
            }
        } else {
            return Error(linea, "unknown line " + Quoted(line));
        }
    }
    if (cuadrados < kCuadrados)
        return {std::nullopt, "expected 3 lines of cells, found " + std::to_string(cuadrados)};
    if (!hayColocar) return {std::nullopt, "the line \"toplace A B\" is missing"};
    if (!hayTurno) return {std::nullopt, "the line \"turn P\" is missing"};
    // This runs after the loop because the keyword lines may come in any order. Its messages
    // concern the position as a whole and carry no line number.
    if (std::string problema =
            ProblemaPosicion(pos.estado, pos.decidir == Decision::eliminar, aceptarTerminada);
        !problema.empty())
        return {std::nullopt, problema};
    return {pos, {}};
}

std::string FormatPosition(const PosicionArchivo& pos) {
    std::string out;
    for (int q = 0; q < kCuadrados; ++q) {
        for (int i = 0; i < kPuntosPorCuadrado; ++i) out += kSimbolos[pos.estado.t[Celda(q, i)]];
        out += '\n';
    }
    out +=
        "toplace " + std::to_string(pos.estado.faltan[0]) + " " + std::to_string(pos.estado.faltan[1]) + "\n";
    out += "turn " + std::to_string(pos.estado.turno) + "\n";
    if (pos.decidir) {
        // In the order of Decision's enumerators, whose values are the indices: eliminar is 2 and
        // gives "remove".
        static constexpr const char* kNombres[] = {"place", "move", "remove"};
        out += std::string("decide ") + kNombres[static_cast<int>(*pos.decidir)] + "\n";
    }
    return out;
}

}  // namespace morris
