#include "games/morris/decisiones.h"

#include "games/morris/busqueda_molino.h"

namespace morris {

namespace {

constexpr int kPenalizacionHoja = BusquedaMolino::kRondas * BusquedaMolino::kPenalizacionRonda;
// The removal's snapshot names the outer top-left corner as its last move.
constexpr int kUltimoSinMovimiento = 0;

// Walks `n` candidates from `mejorInicial`. `valor(i, mejor)` must be exact when the candidate's
// value is `mejor` or more; below it, any value below `mejor` will do.
template <class Valor>
Eleccion Elegir(int n, int mejorInicial, engine::RandomSource& random, Valor valor) {
    Eleccion e;
    e.valor = mejorInicial;
    for (int i = 0; i < n; ++i) {
        const int v = valor(i, e.valor);
        if (v > e.valor) {
            e.valor = v;
            e.indice = i;
        } else if (v == e.valor && random.Range(0, kSorteoEmpate) >= kUmbralEmpate) {
            e.indice = i;
        }
    }
    return e;
}

}  // namespace

ListaCandidatos CandidatosColocar(const Tablero& t) {
    ListaCandidatos lista;
    for (const std::int8_t celda : kRecorrido.celdas) {
        if (t[celda] == kVacio) lista.Add(-1, celda);
    }
    return lista;
}

ListaCandidatos CandidatosMover(const Tablero& t, int fichasJug2) {
    ListaCandidatos lista;
    const bool vuelo = fichasJug2 < kFichasParaBuscar;
    for (const std::int8_t desde : kRecorrido.celdas) {
        if (t[desde] != kJugador2) continue;
        if (vuelo) {
            for (const std::int8_t hasta : kRecorrido.celdas) {
                if (t[hasta] == kVacio) lista.Add(desde, hasta);
            }
            continue;
        }
        const Vecinos& v = kVecinosEstado[desde];
        for (int k = 0; k < v.n; ++k) {
            if (t[v.celdas[k]] == kVacio) lista.Add(desde, v.celdas[k]);
        }
    }
    return lista;
}

int ValorColocar(const Tablero& t, int celda) {
    BusquedaMolino b(t, false);
    b.Poner(celda, kJugador2);
    return b.Estatico(celda) - kPenalizacionHoja;
}

int ValorEliminar(const Tablero& t, int celda) {
    BusquedaMolino b(t, false);
    if (t[celda] != kVacio) b.Quitar(celda);
    return b.Estatico(kUltimoSinMovimiento) - kPenalizacionHoja;
}

int ValorMover(const Tablero& t, Candidato m, int fichasJug2, int profundidad, std::uint64_t* nodos) {
    BusquedaMolino b(t, fichasJug2 < kFichasParaBuscar);
    b.Mover(m.desde, m.hasta);
    const int v = b.Valorar(kJugador1, false, profundidad, m.hasta, -BusquedaMolino::kInfinito,
                            BusquedaMolino::kInfinito);
    if (nodos) *nodos += b.nodos;
    return v;
}

Eleccion ElegirColocar(const Tablero& t, engine::RandomSource& random, std::vector<int>* valores) {
    const ListaCandidatos lista = CandidatosColocar(t);
    BusquedaMolino b(t, false);
    return Elegir(lista.n, kMejorInicial, random, [&](int i, int) {
        const int celda = lista.c[i].hasta;
        b.Poner(celda, kJugador2);
        const int v = b.Estatico(celda) - kPenalizacionHoja;
        b.Quitar(celda);
        if (valores) valores->push_back(v);
        return v;
    });
}

Eleccion ElegirMover(const Tablero& t, int fichasJug2, engine::RandomSource& random,
                     std::vector<int>* valores) {
    const ListaCandidatos lista = CandidatosMover(t, fichasJug2);
    const int profundidad = ProfundidadMover(fichasJug2);
    BusquedaMolino b(t, fichasJug2 < kFichasParaBuscar);
    Eleccion e = Elegir(lista.n, kMejorInicial, random, [&](int i, int mejor) {
        const Candidato m = lista.c[i];
        b.Mover(m.desde, m.hasta);
        // Only a value of `mejor` or more changes the choice: below it a bound is enough.
        const int v = b.Valorar(kJugador1, false, profundidad, m.hasta, mejor - 1, BusquedaMolino::kInfinito);
        b.Mover(m.hasta, m.desde);
        if (valores) valores->push_back(v);
        return v;
    });
    // When every move loses worse than the starting best (each lets player 1 shut player 2 in), the
    // walk keeps none, and a computer without a move would stall the match for good. It then plays
    // the best of them, the first of equals, with no further draw.
    if (e.indice < 0 && lista.n > 0) {
        for (int i = 0; i < lista.n; ++i) {
            const Candidato m = lista.c[i];
            b.Mover(m.desde, m.hasta);
            const int v = b.Valorar(kJugador1, false, profundidad, m.hasta, -BusquedaMolino::kInfinito,
                                    BusquedaMolino::kInfinito);
            b.Mover(m.hasta, m.desde);
            if (e.indice < 0 || v > e.valor) {
                e.indice = i;
                e.valor = v;
            }
        }
    }
    e.nodos = b.nodos;
    return e;
}

Eleccion ElegirEliminar(const Tablero& t, const std::vector<int>& marcadas, engine::RandomSource& random,
                        std::vector<int>* valores) {
    BusquedaMolino b(t, false);
    return Elegir(static_cast<int>(marcadas.size()), kMejorInicialEliminar, random, [&](int i, int) {
        const int celda = marcadas[i];
        const int jugador = b.ObtTablero()[celda];
        if (jugador != kVacio) b.Quitar(celda);
        const int v = b.Estatico(kUltimoSinMovimiento) - kPenalizacionHoja;
        if (jugador != kVacio) b.Poner(celda, jugador);
        if (valores) valores->push_back(v);
        return v;
    });
}

Tablero ColoresCambiados(const Tablero& t) {
    Tablero s = t;
    for (std::int8_t& v : s) {
        if (v != kVacio) v = static_cast<std::int8_t>(Rival(v));
    }
    return s;
}

}  // namespace morris
