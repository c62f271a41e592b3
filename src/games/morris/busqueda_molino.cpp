#include "games/morris/busqueda_molino.h"

#include <algorithm>

namespace morris {

namespace {

// The most moves one side can have: while simulated moves fly, every piece of either side goes to
// every empty point, at most 12 pieces times 12 points; stepping along the 32 links gives 64.
constexpr int kMaxMovimientos = (kPuntos / 2) * (kPuntos / 2);
constexpr int kLleno = kPuntosPorMolino;
constexpr int kDos = 2;

struct Movimiento {
    std::int8_t desde;
    std::int8_t hasta;
};

}  // namespace

BusquedaMolino::BusquedaMolino(const Tablero& t, bool vuelo) : vuelo_(vuelo) {
    for (int m = 0; m < kMolinos; ++m) suma_ += ValorLinea(0, 0);
    for (int celda = 0; celda < kPuntos; ++celda) {
        if (t[celda] != kVacio) Poner(celda, t[celda]);
    }
}

int BusquedaMolino::ValorLinea(int c, int h) {
    if (c == kDos) return h == 0 ? kValorMolino2 : -kValorMolino2;
    if (h == kDos) return c == 0 ? -kValorMolino2 : kValorMolino2;
    return c - h;
}

void BusquedaMolino::Cambiar(int celda, int jugador, int signo) {
    for (const std::int8_t m : kMolinosIaDeCelda[celda]) {
        suma_ -= ValorLinea(c_[m], h_[m]);
        if (jugador == kJugador2) {
            c_[m] = static_cast<std::int8_t>(c_[m] + signo);
        } else {
            h_[m] = static_cast<std::int8_t>(h_[m] + signo);
        }
        suma_ += ValorLinea(c_[m], h_[m]);
    }
}

void BusquedaMolino::Poner(int celda, int jugador) {
    t_[celda] = static_cast<std::int8_t>(jugador);
    Cambiar(celda, jugador, 1);
}

void BusquedaMolino::Quitar(int celda) {
    Cambiar(celda, t_[celda], -1);
    t_[celda] = kVacio;
}

void BusquedaMolino::Mover(int desde, int hasta) {
    const int jugador = t_[desde];
    Quitar(desde);
    Poner(hasta, jugador);
}

int BusquedaMolino::Estatico(int ultimo) const {
    // A complete line counts as a mill only when the last placement or move went into it, and
    // then the first such line in the evaluation's order is the whole result.
    for (const std::int8_t m : kMolinosIaDeCelda[ultimo]) {
        if (h_[m] == kLleno) return -kValorMolino;
        if (c_[m] == kLleno) return kValorMolino;
    }
    return suma_;
}

int BusquedaMolino::Valorar(int turno, bool max, int profundidad, int ultimo, int alpha, int beta) {
    ++nodos;
    // A leaf is its static value less the penalty of the full depth.
    const int h = Estatico(ultimo);
    if (profundidad == 0) return h - kRondas * kPenalizacionRonda;
    // A completed mill ends this line of play.
    if (h == kValorMolino || h == -kValorMolino) return h;

    // The mover's moves, those that complete a mill first (they decide the most).
    std::array<Movimiento, kMaxMovimientos> movs;
    int n = 0;
    int primeros = 0;
    const std::array<std::int8_t, kMolinos>& propias = turno == kJugador2 ? c_ : h_;
    auto anadir = [&](int desde, int hasta) {
        bool molino = false;
        for (const std::int8_t m : kMolinosIaDeCelda[hasta]) {
            const Molino& linea = kMolinosIa[m];
            if (propias[m] == kDos && linea[0] != desde && linea[1] != desde && linea[2] != desde)
                molino = true;
        }
        movs[n] = {static_cast<std::int8_t>(desde), static_cast<std::int8_t>(hasta)};
        if (molino) std::swap(movs[n], movs[primeros++]);
        ++n;
    };
    for (const std::int8_t desde : kRecorrido.celdas) {
        if (t_[desde] != turno) continue;
        if (vuelo_) {
            for (const std::int8_t hasta : kRecorrido.celdas) {
                if (t_[hasta] == kVacio) anadir(desde, hasta);
            }
        } else {
            const Vecinos& v = kVecinosEstado[desde];
            for (int k = 0; k < v.n; ++k) {
                if (t_[v.celdas[k]] == kVacio) anadir(desde, v.celdas[k]);
            }
        }
    }
    const int siguiente = Rival(turno);

    if (max) {
        // The best child less this level's penalty; the children's window moves with it.
        const int penalizacion = kPenalizacionRonda * (kRondas - profundidad);
        int mejor = kMejorInicialMax;
        int a = alpha + penalizacion;
        const int b = beta + penalizacion;
        for (int k = 0; k < n && a < b; ++k) {
            Mover(movs[k].desde, movs[k].hasta);
            const int v = Valorar(siguiente, false, profundidad - 1, movs[k].hasta, a, b);
            Mover(movs[k].hasta, movs[k].desde);
            mejor = std::max(mejor, v);
            a = std::max(a, v);
        }
        return mejor - penalizacion;
    }
    // The smallest child, with no penalty.
    int mejor = kMejorInicialMin;
    int b = beta;
    for (int k = 0; k < n && alpha < b; ++k) {
        Mover(movs[k].desde, movs[k].hasta);
        const int v = Valorar(siguiente, true, profundidad - 1, movs[k].hasta, alpha, b);
        Mover(movs[k].hasta, movs[k].desde);
        mejor = std::min(mejor, v);
        b = std::min(b, v);
    }
    return mejor;
}

}  // namespace morris
