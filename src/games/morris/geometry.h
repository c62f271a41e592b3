#pragma once

#include <array>
#include <cstdint>

// The morris board's geometry in one place: 24 points on three concentric squares, their two
// numberings, the links along which pieces move and the 16 mills. The match, the snapshot, the
// computer player and the tools all read these tables, so that they agree on the board.
namespace morris {

inline constexpr int kCuadrados = 3;  // 0 outer, 1 middle, 2 inner
inline constexpr int kPuntosPorCuadrado = 8;
inline constexpr int kPuntos = kCuadrados * kPuntosPorCuadrado;
inline constexpr int kMolinos = 16;
inline constexpr int kPuntosPorMolino = 3;
inline constexpr int kMaxVecinos = 4;
inline constexpr int kVacio = 0;
inline constexpr int kJugador1 = 1;
inline constexpr int kJugador2 = 2;
inline constexpr int kFichasPorJugador = 9;

inline constexpr int Rival(int jugador) {
    return jugador == kJugador1 ? kJugador2 : kJugador1;
}

// Ring coordinates: x the square, y the ring index 0-7, clockwise from the top-left corner.
struct PosAnillo {
    int x = 0;
    int y = 0;
    friend bool operator==(PosAnillo, PosAnillo) = default;
};

// A compact cell number for the tables: square * 8 + ring index.
inline constexpr int Celda(int cuadrado, int indice) {
    return cuadrado * kPuntosPorCuadrado + indice;
}
inline constexpr int Celda(PosAnillo p) {
    return Celda(p.x, p.y);
}
inline constexpr PosAnillo PosDeCelda(int celda) {
    return {celda / kPuntosPorCuadrado, celda % kPuntosPorCuadrado};
}
inline constexpr bool EnTablero(PosAnillo p) {
    return p.x >= 0 && p.x < kCuadrados && p.y >= 0 && p.y < kPuntosPorCuadrado;
}

// The grid column and row (0-2, row 0 at the top) of each ring index.
struct PuntoRejilla {
    int posX = 0;
    int posY = 0;
};
inline constexpr std::array<PuntoRejilla, kPuntosPorCuadrado> kRejillaDeIndice{
    {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}};
// The ring index at a grid place, -1 at the centre (1, 1), which is no point.
int IndiceDeRejilla(int posX, int posY);

// Every walk over all points: ring index 0 to 7 and, for each index, square 0, 1, 2.
struct Recorrido {
    std::array<std::int8_t, kPuntos> celdas{};
};
extern const Recorrido kRecorrido;

// A list of at most four neighbouring cells.
struct Vecinos {
    std::array<std::int8_t, kMaxVecinos> celdas{};
    int n = 0;
};
// The neighbours in the board's own step order (up, down, right, left), which is the order in
// which the match lists a piece's targets.
extern const std::array<Vecinos, kPuntos> kVecinosTablero;
// The same links in the snapshot's order (along the ring first, then outward and inward), which
// is the order of the computer player's look-ahead.
extern const std::array<Vecinos, kPuntos> kVecinosEstado;

using Molino = std::array<std::int8_t, kPuntosPorMolino>;
// The mills in the match's order: the first one a new piece completes is the one that counts.
extern const std::array<Molino, kMolinos> kMolinosTablero;
// The mills in the computer player's order (each square's four sides, then the four lines
// through the side midpoints), the order of its evaluation.
extern const std::array<Molino, kMolinos> kMolinosIa;
// For each cell, the indices into kMolinosIa of the two mills through it, in that order.
extern const std::array<std::array<std::int8_t, 2>, kPuntos> kMolinosIaDeCelda;

}  // namespace morris
