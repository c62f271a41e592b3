#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/morris/position.h"

namespace morris {

// The computer player's three kinds of decision.
enum class Decision { colocar, mover, eliminar };

// A position file: three lines of 8 characters, the cells of squares 0, 1 and 2 by ring index
// ('.' empty, '1' and '2' the players' pieces), then the lines "toplace A B" (pieces still to
// place by players 1 and 2), "turn P" and, optionally, "decide place|move|remove". Blank lines
// and trailing spaces or carriage returns are ignored; each keyword line appears once.
// A fault is reported at its line (and column, in a line of cells) in the text, from 1.
struct PosicionArchivo {
    EstadoPartida estado;
    std::optional<Decision> decidir;
};
struct ParsedPosition {
    std::optional<PosicionArchivo> posicion;
    std::string error;  // why the text is not a position file, when posicion is empty
};
// A position where the match is already over is refused unless `aceptarTerminada`.
ParsedPosition ParsePosition(std::string_view text, bool aceptarTerminada = false);

// The same format back (without the decide line when there is none).
std::string FormatPosition(const PosicionArchivo& posicion);

}  // namespace morris
