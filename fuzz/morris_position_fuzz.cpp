// Fuzzes the morris position-file reader with arbitrary bytes: it must never crash, hang or read
// out of bounds, and a file it accepts must be a position the rules can play from: it writes back
// to the same position, perft 1 runs on it and the computer player can value its decision.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/random_source.h"
#include "games/morris/decisiones.h"
#include "games/morris/perft.h"
#include "games/morris/position_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const morris::ParsedPosition parsed = morris::ParsePosition(text);
    if (!parsed.posicion) return 0;
    const morris::PosicionArchivo& pos = *parsed.posicion;
    const morris::ParsedPosition again = morris::ParsePosition(morris::FormatPosition(pos));
    if (!again.posicion || again.posicion->estado.t != pos.estado.t ||
        again.posicion->estado.faltan != pos.estado.faltan ||
        again.posicion->estado.turno != pos.estado.turno || again.posicion->decidir != pos.decidir) {
        std::abort();
    }
    const morris::EstadoPartida& e = pos.estado;
    if (pos.decidir != morris::Decision::eliminar) (void)morris::Perft(e, 1);
    // The computer's view of the same board, whichever player is on turn.
    const morris::Tablero vista = e.turno == morris::kJugador2 ? e.t : morris::ColoresCambiados(e.t);
    engine::SeededRandom random(1);
    if (pos.decidir == morris::Decision::eliminar) {
        std::vector<int> marcadas;
        const morris::MascaraCeldas m = morris::Removibles(vista, morris::kJugador1);
        for (int c = 0; c < morris::kPuntos; ++c) {
            if (m & morris::Bit(c)) marcadas.push_back(c);
        }
        (void)morris::ElegirEliminar(vista, marcadas, random);
    } else if (e.Colocando()) {
        (void)morris::ElegirColocar(vista, random);
    } else {
        // A shallow look-ahead keeps each input fast.
        const int fichas = morris::ContarFichas(vista, morris::kJugador2);
        for (const morris::Candidato c : morris::CandidatosMover(vista, fichas))
            (void)morris::ValorMover(vista, c, fichas, 1);
    }
    return 0;
}
