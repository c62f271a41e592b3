#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "games/morris/board_rules.h"

namespace morris {

// A player left with fewer pieces than this, and none to place, has lost.
inline constexpr int kFichasParaSeguir = 3;

// A match position between two turns: the board, the pieces each player still has to place and
// the player to move. The match is in its placing phase while someone still has a piece to place.
struct EstadoPartida {
    Tablero t{};
    std::array<int, 2> faltan{kFichasPorJugador, kFichasPorJugador};
    int turno = kJugador1;

    int Faltan(int jugador) const { return faltan[jugador - 1]; }
    bool Colocando() const { return faltan[0] + faltan[1] > 0; }
    bool Vuela(int jugador) const { return PuedeVolar(ContarFichas(t, jugador), Faltan(jugador)); }
};

// Why the match is already over in `e` ("" while it goes on): the player to move is down to two
// pieces with none to place, or cannot move.
std::string FinDePartida(const EstadoPartida& e);

// Why `e` is not a position a match can reach ("" when it is one): more pieces than a player
// owns, a placing turn for a player with nothing left to place, a beaten player who is not the one
// to move. Unless `aceptarTerminada`, a finished match (FinDePartida) is refused too, since no
// turn is left to play in it. With `eliminando` the player to move has just completed a mill and
// is to remove a piece.
std::string ProblemaPosicion(const EstadoPartida& e, bool eliminando = false, bool aceptarTerminada = false);

}  // namespace morris
