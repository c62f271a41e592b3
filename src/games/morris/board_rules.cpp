/*
 * Answers rule questions from the board passed in, keeping no state. Hay3Iguales is the base:
 * PrimerMolino scans the mill table with it, and Removibles uses that to spare pieces in mills.
 * PuedeMover asks Destinos about one piece after another, so mobility and targets cannot disagree.
 */
#include "games/morris/board_rules.h"

namespace morris {

namespace {
constexpr int kMaxFichasVuelo = 3;
}

bool Hay3Iguales(const Tablero& t, const Molino& molino) {
    const int a = t[molino[0]];
    // Without the test for empty, three empty cells would count as a mill.
    return a != kVacio && t[molino[1]] == a && t[molino[2]] == a;
}

int PrimerMolino(const Tablero& t, int celda) {
    if (t[celda] == kVacio) return -1;
    for (int m = 0; m < kMolinos; ++m) {
        const Molino& molino = kMolinosTablero[m];
        if ((molino[0] == celda || molino[1] == celda || molino[2] == celda) && Hay3Iguales(t, molino))
            return m;
    }
    return -1;
}

int ContarFichas(const Tablero& t, int jugador) {
    int n = 0;
    for (const std::int8_t v : t) n += v == jugador;
    return n;
}

MascaraCeldas Removibles(const Tablero& t, int rival) {
    MascaraCeldas todas = 0;
    MascaraCeldas fuera = 0;
    for (int celda = 0; celda < kPuntos; ++celda) {
        if (t[celda] != rival) continue;
        todas |= Bit(celda);
        if (!EnMolino(t, celda)) fuera |= Bit(celda);
    }
    // Three pieces in a mill and one loose give only the loose one; without it, all three. A rival
    // with no pieces gives 0.
    return fuera != 0 ? fuera : todas;
}

bool PuedeVolar(int fichasEnTablero, int fichasPorColocar) {
    // Three pieces on the board with one still to place is not enough to fly.
    return fichasEnTablero <= kMaxFichasVuelo && fichasPorColocar == 0;
}

ListaCeldas Destinos(const Tablero& t, int celda, bool vuela) {
    ListaCeldas destinos;
    if (vuela) {
        for (const std::int8_t c : kRecorrido.celdas) {
            if (t[c] == kVacio) destinos.Add(c);
        }
        return destinos;
    }
    const Vecinos& v = kVecinosTablero[celda];
    for (int k = 0; k < v.n; ++k) {
        if (t[v.celdas[k]] == kVacio) destinos.Add(v.celdas[k]);
    }
    return destinos;
}

bool PuedeMover(const Tablero& t, int jugador, bool vuela) {
    for (int celda = 0; celda < kPuntos; ++celda) {
        // Stops at the first piece that can move; a player with no pieces gets false.
        if (t[celda] == jugador && !Destinos(t, celda, vuela).Empty()) return true;
    }
    return false;
}

}  // namespace morris
