/*
 * Converts between cells, written turns and positions, and lists the legal turns that written ones
 * are checked against. ReadTurnText parses a text, then looks for it in LegalTurnos, so the rules
 * live in one place and the reader only has to explain a mismatch. ReplayMatch chains that reader
 * with Play to rebuild a saved match. The functions keep no state: each position is passed in and
 * a new one returned.
 */
#include "games/morris/notation.h"

#include <bit>
#include <cctype>

#include "games/morris/board_rules.h"
#include "games/morris/position_text.h"

namespace morris {

namespace {

constexpr int kLado = 7;  // the board drawn as seven columns and seven rows

// Column from the left and row from the top of a cell on the 7 x 7 drawing.
struct Lugar {
    int columna;
    int filaDesdeArriba;
};

// A step within square p.x spans kCuadrados - p.x lattice lines: for square 1 that is 2, so posX
// 0, 1, 2 give columns 1, 3, 5, which PointText writes as b, d, f.
Lugar LugarDe(int celda) {
    const PosAnillo p = PosDeCelda(celda);
    const PuntoRejilla r = kRejillaDeIndice[p.y];
    const int paso = kCuadrados - p.x;
    return {p.x + r.posX * paso, p.x + r.posY * paso};
}

// Expects the board after the step but with the turn still on the player who made it, since the
// removable pieces are those of the rival of tras.turno. The flag mueve is needed because 0,
// passed for a placement, is also a real cell.
std::vector<TurnoMolino> ConQuitada(const EstadoPartida& tras, int desdeOrNada, bool mueve, int hasta) {
    std::vector<TurnoMolino> out;
    TurnoMolino base;
    if (mueve) base.desde = desdeOrNada;
    base.hasta = hasta;
    if (!EnMolino(tras.t, hasta)) {
        out.push_back(base);
        return out;
    }
    // Walks the set bits from the lowest up: m &= m - 1 clears the bit just used, so binary 10100
    // yields cells 2 and 4. An empty mask leaves the list empty.
    for (MascaraCeldas m = Removibles(tras.t, Rival(tras.turno)); m != 0; m &= m - 1) {
        TurnoMolino t = base;
        t.quitada = std::countr_zero(m);
        out.push_back(t);
    }
    return out;
}

// Leaves the removal out, so ReadTurnText can tell a wrong step from a wrong removal.
bool Coincide(const TurnoMolino& leido, const TurnoMolino& legal) {
    return leido.desde == legal.desde && leido.hasta == legal.hasta;
}

}  // namespace

// Rows are written from the bottom, so column 3 and row 1 from the top give 'd' and '0' + 7 - 1 =
// '6'.
std::string PointText(int celda) {
    const Lugar l = LugarDe(celda);
    return {static_cast<char>('a' + l.columna), static_cast<char>('0' + kLado - l.filaDesdeArriba)};
}

std::optional<int> CellOfPoint(std::string_view text) {
    if (text.size() != 2) return std::nullopt;
    // Searching with PointText keeps the two directions in agreement. Only lower case is found,
    // which is why ReadTurnText lowers its text first.
    for (int celda = 0; celda < kPuntos; ++celda) {
        if (PointText(celda) == text) return celda;
    }
    return std::nullopt;
}

std::string TurnText(const TurnoMolino& turno) {
    std::string texto;
    if (turno.desde) texto = PointText(*turno.desde) + "-";
    texto += PointText(turno.hasta);
    if (turno.quitada) texto += "x" + PointText(*turno.quitada);
    return texto;
}

bool MatchOver(const EstadoPartida& e) {
    if (e.Faltan(e.turno) == 0 && ContarFichas(e.t, e.turno) < kFichasParaSeguir) return true;
    return !e.Colocando() && !PuedeMover(e.t, e.turno, e.Vuela(e.turno));
}

std::vector<TurnoMolino> LegalTurnos(const EstadoPartida& e) {
    std::vector<TurnoMolino> out;
    if (MatchOver(e)) return out;
    const auto agregar = [&out](const std::vector<TurnoMolino>& turnos) {
        out.insert(out.end(), turnos.begin(), turnos.end());
    };
    if (e.Colocando()) {
        for (const std::int8_t celda : kRecorrido.celdas) {
            if (e.t[celda] != kVacio) continue;
            // Only the board and the turn matter to ConQuitada, so the count of pieces to place is
            // left as it was in this scratch copy.
            EstadoPartida tras = e;
            tras.t[celda] = static_cast<std::int8_t>(e.turno);
            agregar(ConQuitada(tras, 0, false, celda));
        }
        return out;
    }
    const bool vuela = e.Vuela(e.turno);
    for (const std::int8_t desde : kRecorrido.celdas) {
        if (e.t[desde] != e.turno) continue;
        for (const std::int8_t hasta : Destinos(e.t, desde, vuela)) {
            EstadoPartida tras = e;
            // Copy before clearing: the other way round the moved piece would be lost.
            tras.t[hasta] = tras.t[desde];
            tras.t[desde] = kVacio;
            agregar(ConQuitada(tras, desde, true, hasta));
        }
    }
    return out;
}

ReadTurno ReadTurnText(std::string_view text, const EstadoPartida& e) {
    TurnoMolino leido;
    std::string minusculas(text);
    // The cast to unsigned char is required, as tolower is undefined for negative values other
    // than EOF.
    for (char& c : minusculas) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string_view resto = minusculas;
    const auto punto = [&resto]() -> std::optional<int> {
        if (resto.size() < 2) return std::nullopt;
        const std::optional<int> celda = CellOfPoint(resto.substr(0, 2));
        resto.remove_prefix(2);
        return celda;
    };
    const char* kFormato =
        "not a move: write a placement \"d6\", a move \"d6-d5\", a removal after either (\"d6xa1\")";
    std::optional<int> primero = punto();
    if (!primero) return {std::nullopt, kFormato};
    // Taken as a placement until a dash follows; then this point becomes desde and the second one
    // hasta.
    leido.hasta = *primero;
    if (!resto.empty() && resto.front() == '-') {
        resto.remove_prefix(1);
        const std::optional<int> segundo = punto();
        if (!segundo) return {std::nullopt, kFormato};
        leido.desde = *primero;
        leido.hasta = *segundo;
    }
    if (!resto.empty() && resto.front() == 'x') {
        resto.remove_prefix(1);
        const std::optional<int> quitada = punto();
        if (!quitada) return {std::nullopt, kFormato};
        leido.quitada = *quitada;
    }
    if (!resto.empty()) return {std::nullopt, kFormato};

    const std::vector<TurnoMolino> legales = LegalTurnos(e);
    if (legales.empty()) return {std::nullopt, "the match is over"};
    bool mismoPaso = false;
    bool pideQuitar = false;
    for (const TurnoMolino& t : legales) {
        if (t == leido) return {leido, {}};
        if (Coincide(leido, t)) {
            mismoPaso = true;
            // It does not matter which match sets this last: ConQuitada gives a step either one
            // turn without a removal or turns that all have one.
            pideQuitar = t.quitada.has_value();
        }
    }
    if (!mismoPaso) {
        if (e.Colocando() && leido.desde)
            return {std::nullopt, "illegal move: pieces are still to be placed"};
        if (!e.Colocando() && !leido.desde) return {std::nullopt, "illegal move: every piece is placed"};
        return {std::nullopt, "illegal move"};
    }
    if (pideQuitar && !leido.quitada) return {std::nullopt, "mill: name the piece to remove (\"xa1\")"};
    // Here the step itself is legal and makes no mill, so the text must have named a removal;
    // without one it would have matched above.
    if (!pideQuitar) return {std::nullopt, "illegal move: no mill, nothing to remove"};
    return {std::nullopt, "illegal move: that piece cannot be removed"};
}

// Applies the turn without checking it, so callers pass one that LegalTurnos or ReadTurnText has
// accepted.
EstadoPartida Play(const EstadoPartida& e, const TurnoMolino& turno) {
    EstadoPartida sig = e;
    if (turno.desde) {
        sig.t[turno.hasta] = sig.t[*turno.desde];
        sig.t[*turno.desde] = kVacio;
    } else {
        sig.t[turno.hasta] = static_cast<std::int8_t>(e.turno);
        --sig.faltan[e.turno - 1];
    }
    if (turno.quitada) sig.t[*turno.quitada] = kVacio;
    sig.turno = Rival(e.turno);
    return sig;
}

std::string PositionText(const EstadoPartida& e) {
    return FormatPosition(PosicionArchivo{e, std::nullopt});
}

Replay ReplayMatch(const games::MatchRecord& record) {
    Replay replay;
    games::HeaderRead read = games::ReadMatchHeader(record, games::kGameMorris, true);
    if (!read.header) {
        replay.problem = read.problem;
        return replay;
    }
    replay.header = read.header;
    replay.estado.turno = read.header->firstPlayer;
    for (const games::RecordedMove& move : record.moves) {
        // Each text is read against the position reached so far. At the first that fails, the
        // result keeps the turns before it and their position, and over stays false.
        const ReadTurno turno = ReadTurnText(move.text, replay.estado);
        if (!turno.turno) {
            replay.problem = games::ReplayProblem{move.line, move.text, turno.error};
            return replay;
        }
        replay.estado = Play(replay.estado, *turno.turno);
        replay.moves.push_back(*turno.turno);
    }
    replay.over = MatchOver(replay.estado);
    return replay;
}

}  // namespace morris
