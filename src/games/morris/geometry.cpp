/*
 * Builds the board's link and mill tables once at start-up, from compact descriptions in (square,
 * ring index) form. Each of the two step tables goes through VecinosDe, which drops the steps that
 * leave the board and keeps the rest in order. The mills are written out by hand in one order and
 * generated in the other, and the per-cell index is derived from the generated list. Because these
 * tables are filled at run time, static initialisers in other files can't count on them.
 */
#include "games/morris/geometry.h"

namespace morris {

namespace {

// Ring-index steps of each point, as (square offset, ring index) pairs; a step whose square falls
// outside the board adds nothing.
struct Paso {
    int dq;
    // The target's ring index itself, not a change to the current one, unlike dq, which is added
    // to the square.
    int indice;
};
using Pasos = std::array<Paso, kMaxVecinos>;
// Fills the spare slots of the corners (even ring indices), which have two links and none to
// another square.
constexpr int kSinPaso = -1;

// Up, down, right, left on the grid, per ring index.
constexpr std::array<Pasos, kPuntosPorCuadrado> kPasosTablero{{
    {{{0, 7}, {0, 1}, {0, kSinPaso}, {0, kSinPaso}}},
    {{{-1, 1}, {1, 1}, {0, 2}, {0, 0}}},
    {{{0, 3}, {0, 1}, {0, kSinPaso}, {0, kSinPaso}}},
    {{{0, 2}, {0, 4}, {-1, 3}, {1, 3}}},
    {{{0, 3}, {0, 5}, {0, kSinPaso}, {0, kSinPaso}}},
    {{{1, 5}, {-1, 5}, {0, 4}, {0, 6}}},
    {{{0, 7}, {0, 5}, {0, kSinPaso}, {0, kSinPaso}}},
    {{{0, 0}, {0, 6}, {1, 7}, {-1, 7}}},
}};

// Along the ring first, then the next square outward and inward.
constexpr std::array<Pasos, kPuntosPorCuadrado> kPasosEstado{{
    {{{0, 1}, {0, 7}, {0, kSinPaso}, {0, kSinPaso}}},
    {{{0, 0}, {0, 2}, {-1, 1}, {1, 1}}},
    {{{0, 1}, {0, 3}, {0, kSinPaso}, {0, kSinPaso}}},
    {{{0, 2}, {0, 4}, {-1, 3}, {1, 3}}},
    {{{0, 3}, {0, 5}, {0, kSinPaso}, {0, kSinPaso}}},
    {{{0, 4}, {0, 6}, {-1, 5}, {1, 5}}},
    {{{0, 7}, {0, 5}, {0, kSinPaso}, {0, kSinPaso}}},
    {{{0, 0}, {0, 6}, {-1, 7}, {1, 7}}},
}};

// Cell 1 is square 0, index 1. With kPasosTablero, {-1, 1} falls off the board and the others give
// 9, 2, 0 with n = 3; kPasosEstado gives the same cells as 0, 2, 9. Skipped steps leave no gap,
// but the unused tail stays 0, which is also a real cell, so readers must stop at n.
std::array<Vecinos, kPuntos> VecinosDe(const std::array<Pasos, kPuntosPorCuadrado>& pasos) {
    std::array<Vecinos, kPuntos> vecinos{};
    for (int celda = 0; celda < kPuntos; ++celda) {
        const PosAnillo p = PosDeCelda(celda);
        Vecinos& v = vecinos[celda];
        for (const Paso paso : pasos[p.y]) {
            const PosAnillo destino{p.x + paso.dq, paso.indice};
            if (paso.indice == kSinPaso || !EnTablero(destino)) continue;
            v.celdas[v.n++] = static_cast<std::int8_t>(Celda(destino));
        }
    }
    return vecinos;
}

Molino M(PosAnillo a, PosAnillo b, PosAnillo c) {
    return {static_cast<std::int8_t>(Celda(a)), static_cast<std::int8_t>(Celda(b)),
            static_cast<std::int8_t>(Celda(c))};
}

// The eight horizontal lines come first, then the eight vertical ones. Moving a row changes which
// mill is found first by code that scans the table.
std::array<Molino, kMolinos> MolinosTablero() {
    return {{
        M({0, 0}, {0, 1}, {0, 2}),
        M({1, 0}, {1, 1}, {1, 2}),
        M({2, 0}, {2, 1}, {2, 2}),
        M({0, 7}, {1, 7}, {2, 7}),
        M({0, 3}, {1, 3}, {2, 3}),
        M({0, 4}, {0, 5}, {0, 6}),
        M({1, 4}, {1, 5}, {1, 6}),
        M({2, 4}, {2, 5}, {2, 6}),
        M({0, 6}, {0, 7}, {0, 0}),
        M({1, 6}, {1, 7}, {1, 0}),
        M({2, 6}, {2, 7}, {2, 0}),
        M({0, 1}, {1, 1}, {2, 1}),
        M({0, 5}, {1, 5}, {2, 5}),
        M({0, 2}, {0, 3}, {0, 4}),
        M({1, 2}, {1, 3}, {1, 4}),
        M({2, 2}, {2, 3}, {2, 4}),
    }};
}

// The sides start at the even indices 0, 2, 4 and 6, and the modulo wraps the last one back to the
// corner at 0. Side `lado` of square q is mill 4q + lado: q = 1, lado = 3 gives mill 7 with cells
// 14, 15, 8. Mills 12 to 15 are the lines across the squares.
std::array<Molino, kMolinos> MolinosIa() {
    std::array<Molino, kMolinos> molinos{};
    int k = 0;
    for (int q = 0; q < kCuadrados; ++q) {
        for (int lado = 0; lado < 4; ++lado) {
            const int i = 2 * lado;
            molinos[k++] = M({q, i}, {q, i + 1}, {q, (i + 2) % kPuntosPorCuadrado});
        }
    }
    for (int i = 1; i < kPuntosPorCuadrado; i += 2) molinos[k++] = M({0, i}, {1, i}, {2, i});
    return molinos;
}

// Mills are visited in rising order, so the lower index lands in slot 0: cell 0 gets 0 and 3. Two
// slots are enough because 16 mills of three cells cover each of the 24 points exactly twice.
std::array<std::array<std::int8_t, 2>, kPuntos> MolinosDeCelda(const std::array<Molino, kMolinos>& molinos) {
    std::array<std::array<std::int8_t, 2>, kPuntos> deCelda{};
    std::array<int, kPuntos> n{};
    for (int m = 0; m < kMolinos; ++m) {
        for (const std::int8_t celda : molinos[m]) deCelda[celda][n[celda]++] = static_cast<std::int8_t>(m);
    }
    return deCelda;
}

// Squares change fastest, so the walk starts 0, 8, 16, 1, 9, 17.
Recorrido HacerRecorrido() {
    Recorrido r;
    int k = 0;
    for (int i = 0; i < kPuntosPorCuadrado; ++i) {
        for (int q = 0; q < kCuadrados; ++q) r.celdas[k++] = static_cast<std::int8_t>(Celda(q, i));
    }
    return r;
}

}  // namespace

// Places outside the 3 by 3 grid also give -1, so test the result before using it as an index.
int IndiceDeRejilla(int posX, int posY) {
    for (int i = 0; i < kPuntosPorCuadrado; ++i) {
        if (kRejillaDeIndice[i].posX == posX && kRejillaDeIndice[i].posY == posY) return i;
    }
    return -1;
}

// Initialised from top to bottom within this file, so kMolinosIa must stay above
// kMolinosIaDeCelda, which reads it.
const Recorrido kRecorrido = HacerRecorrido();
const std::array<Vecinos, kPuntos> kVecinosTablero = VecinosDe(kPasosTablero);
const std::array<Vecinos, kPuntos> kVecinosEstado = VecinosDe(kPasosEstado);
const std::array<Molino, kMolinos> kMolinosTablero = MolinosTablero();
const std::array<Molino, kMolinos> kMolinosIa = MolinosIa();
const std::array<std::array<std::int8_t, 2>, kPuntos> kMolinosIaDeCelda = MolinosDeCelda(kMolinosIa);

}  // namespace morris
