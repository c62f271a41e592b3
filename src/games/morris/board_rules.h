#pragma once

#include <array>
#include <cstdint>

#include "games/morris/geometry.h"

// The rules of the morris board, shared by the match (its mill test, removal marking, targets and
// mobility test come from here), perft, the computer player and the tools.
namespace morris {

// Cell states by cell number (square * 8 + ring index): 0 empty, 1 and 2 the players' pieces.
using Tablero = std::array<std::int8_t, kPuntos>;
// One bit per cell number.
using MascaraCeldas = std::uint32_t;

inline constexpr MascaraCeldas Bit(int celda) {
    return MascaraCeldas{1} << celda;
}

// A fixed-capacity list of cells: a piece's targets, at most every point of the board.
struct ListaCeldas {
    std::array<std::int8_t, kPuntos> celdas{};
    int n = 0;
    void Add(int celda) { celdas[n++] = static_cast<std::int8_t>(celda); }
    bool Empty() const { return n == 0; }
    const std::int8_t* begin() const { return celdas.data(); }
    const std::int8_t* end() const { return celdas.data() + n; }
};

// All three cells hold a piece of the same player.
bool Hay3Iguales(const Tablero& t, const Molino& molino);
// The first mill in the match's order that goes through `celda` and is complete, or -1.
int PrimerMolino(const Tablero& t, int celda);
inline bool EnMolino(const Tablero& t, int celda) {
    return PrimerMolino(t, celda) >= 0;
}
int ContarFichas(const Tablero& t, int jugador);

// The pieces of `rival` that may be taken after a mill: those outside complete mills, or all of
// them when every one stands in a mill.
MascaraCeldas Removibles(const Tablero& t, int rival);

// A player may fly with at most three pieces on the board and none left to place.
bool PuedeVolar(int fichasEnTablero, int fichasPorColocar);
// The targets of the piece on `celda`: its empty neighbours in the board's step order, or, when
// its owner may fly, every empty point in walk order.
ListaCeldas Destinos(const Tablero& t, int celda, bool vuela);
// Whether some piece of `jugador` has a target.
bool PuedeMover(const Tablero& t, int jugador, bool vuela);

}  // namespace morris
