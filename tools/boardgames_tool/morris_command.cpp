// boardgames-tool morris: perft counts and the computer player's candidate values.
#include <ostream>
#include <string>

#include "commands.h"
#include "games/morris/decisiones.h"
#include "games/morris/perft.h"
#include "games/morris/position_text.h"
#include "tool_input.h"

namespace tool {

namespace {

// Depth 6 from the empty board takes about 2.6 s and each turn multiplies it by about 20: depth 8
// finishes in minutes, depth 9 would take hours.
constexpr int kMaxPerftDepth = 8;
constexpr const char* kUsage =
    "usage: boardgames-tool morris perft N [FILE] | morris values FILE | morris think FILE [--millis M | "
    "--depth "
    "D]\n";

morris::ParsedPosition ParseAnyPosition(std::string_view text) {
    return morris::ParsePosition(text, true);
}
morris::ParsedPosition ParsePositionToPlay(std::string_view text) {
    return morris::ParsePosition(text);
}

// Perft counts a finished match as it counts any other position (no sequence from it), while the
// computer's values need a turn to play.
std::optional<morris::PosicionArchivo> ReadPosition(const std::string& path, std::string_view command,
                                                    std::ostream& err, bool aceptarTerminada = false) {
    return ReadPositionFile(path, command, err, aceptarTerminada ? ParseAnyPosition : ParsePositionToPlay,
                            &morris::ParsedPosition::posicion);
}

// From the empty board with player 1 to move, or from FILE.
int RunPerft(const Args& args, std::ostream& out, std::ostream& err) {
    const auto depth = ParsePerftDepth(args[1], kMaxPerftDepth, "morris perft", err);
    if (!depth) return 2;
    morris::EstadoPartida start;
    if (args.size() == 3) {
        const auto pos = ReadPosition(args[2], "morris perft", err, true);
        if (!pos) return 1;
        if (pos->decidir == morris::Decision::eliminar) {
            err << "boardgames-tool: morris perft: " << args[2]
                << ": perft starts between turns, not at a removal\n";
            return 1;
        }
        start = pos->estado;
    }
    out << morris::Perft(start, *depth) << "\n";
    return 0;
}

void PrintCell(std::ostream& out, int celda) {
    const morris::PosAnillo p = morris::PosDeCelda(celda);
    out << p.x << " " << p.y;
}

// Every candidate of player 2's decision in the computer player's visiting order, each with its
// exact value (the game itself may bound those below its best).
int RunValues(const Args& args, std::ostream& out, std::ostream& err) {
    const auto pos = ReadPosition(args[1], "morris values", err);
    if (!pos) return 1;
    const morris::EstadoPartida& e = pos->estado;
    const auto fail = [&](const std::string& why) {
        err << "boardgames-tool: morris values: " << args[1] << ": " << why << "\n";
        return 1;
    };
    if (!pos->decidir) return fail("the line \"decide place|move|remove\" is missing");
    if (e.turno != morris::kJugador2)
        return fail("the values are the computer's, so player 2 must be on turn");
    const int fichasJug2 = morris::ContarFichas(e.t, morris::kJugador2);
    switch (*pos->decidir) {
        case morris::Decision::colocar:
            if (!e.Colocando()) return fail("every piece is placed: decide move or remove");
            for (const morris::Candidato c : morris::CandidatosColocar(e.t)) {
                PrintCell(out, c.hasta);
                out << " " << morris::ValorColocar(e.t, c.hasta) << "\n";
            }
            break;
        case morris::Decision::mover:
            if (e.Colocando()) return fail("pieces are still to place: decide place or remove");
            for (const morris::Candidato c : morris::CandidatosMover(e.t, fichasJug2)) {
                PrintCell(out, c.desde);
                out << " ";
                PrintCell(out, c.hasta);
                out << " " << morris::ValorMover(e.t, c, fichasJug2, morris::ProfundidadMover(fichasJug2))
                    << "\n";
            }
            break;
        case morris::Decision::eliminar: {
            const morris::MascaraCeldas marcadas = morris::Removibles(e.t, morris::kJugador1);
            for (const std::int8_t celda : morris::kRecorrido.celdas) {
                if (!(marcadas & morris::Bit(celda))) continue;
                PrintCell(out, celda);
                out << " " << morris::ValorEliminar(e.t, celda) << "\n";
            }
            break;
        }
    }
    return 0;
}

}  // namespace

int RunMorris(const Args& args, std::ostream& out, std::ostream& err) {
    if ((args.size() == 2 || args.size() == 3) && args[0] == "perft") return RunPerft(args, out, err);
    if (args.size() == 2 && args[0] == "values") return RunValues(args, out, err);
    if (args.size() >= 2 && args[0] == "think") return RunMorrisThink(args, out, err);
    err << kUsage;
    return 2;
}

}  // namespace tool
