#pragma once

// Positions for comparing the game's search with the reference, from seeded self-play of the
// shared rules: both players mix random and computer-player choices, so the matches go through
// both phases, mills, removals and flying on either side.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/random_source.h"
#include "games/morris/board_rules.h"
#include "games/morris/decisiones.h"
#include "games/morris/position.h"
#include "games/morris/position_text.h"

namespace morris_test {

struct CasoDecision {
    morris::Tablero t{};
    morris::Decision decision = morris::Decision::colocar;
    // For a removal: the marked pieces of player 1, in the order the player walks them.
    std::vector<int> marcadas;
};

// Collects player 2's decisions until each kind has at least `minimo` cases: placements,
// looked-ahead moves, moves with player 2 flying, moves with player 1 down to three, removals.
inline std::vector<CasoDecision> PosicionesDeAutojuego(std::uint32_t seed, int minimo) {
    engine::SeededRandom r(seed);
    std::vector<CasoDecision> casos;
    int colocar = 0, buscar = 0, vueloP2 = 0, vueloP1 = 0, eliminar = 0;
    auto completo = [&] {
        return colocar >= minimo && buscar >= minimo && vueloP2 >= minimo && vueloP1 >= minimo &&
               eliminar >= minimo;
    };
    for (int partida = 0; partida < 2000 && !completo(); ++partida) {
        morris::EstadoPartida e;
        e.turno = r.Range(0, 2) == 0 ? 1 : 2;
        for (int turno = 0; turno < 200; ++turno) {
            const int j = e.turno;
            const int rival = morris::Rival(j);
            // The player's own view: it is always "player 2" to the computer player's logic.
            const morris::Tablero vista = j == 2 ? e.t : morris::ColoresCambiados(e.t);
            const int propias = morris::ContarFichas(e.t, j);
            const bool azar = r.Range(0, 100) < 40;
            int hasta = -1;
            if (e.Colocando()) {
                if (j == 2 && colocar < minimo) {
                    casos.push_back({e.t, morris::Decision::colocar, {}});
                    ++colocar;
                }
                const morris::ListaCandidatos l = morris::CandidatosColocar(vista);
                hasta = azar ? l.c[r.Range(0, l.n)].hasta : l.c[morris::ElegirColocar(vista, r).indice].hasta;
                e.t[hasta] = static_cast<std::int8_t>(j);
                --e.faltan[j - 1];
            } else {
                const bool p2Vuela = j == 2 && propias < 4;
                const bool p1Vuela = j == 2 && propias >= 4 && morris::ContarFichas(e.t, 1) <= 3;
                if (j == 2 && ((p2Vuela && vueloP2 < minimo) || (p1Vuela && vueloP1 < minimo) ||
                               (!p2Vuela && !p1Vuela && buscar < minimo))) {
                    casos.push_back({e.t, morris::Decision::mover, {}});
                    (p2Vuela ? vueloP2 : p1Vuela ? vueloP1 : buscar)++;
                }
                // The match's own flying rule for the player's real move.
                morris::ListaCandidatos l;
                for (const std::int8_t desde : morris::kRecorrido.celdas) {
                    if (e.t[desde] != j) continue;
                    for (const std::int8_t d : morris::Destinos(e.t, desde, e.Vuela(j))) l.Add(desde, d);
                }
                morris::Candidato m = l.c[r.Range(0, l.n)];
                if (!azar) {
                    const morris::Eleccion el = morris::ElegirMover(vista, propias, r);
                    if (el.indice >= 0) m = morris::CandidatosMover(vista, propias).c[el.indice];
                }
                e.t[m.hasta] = e.t[m.desde];
                e.t[m.desde] = morris::kVacio;
                hasta = m.hasta;
            }
            if (morris::EnMolino(e.t, hasta)) {
                std::vector<int> marcadas;
                const morris::MascaraCeldas mask = morris::Removibles(e.t, rival);
                for (const std::int8_t c : morris::kRecorrido.celdas) {
                    if (mask & morris::Bit(c)) marcadas.push_back(c);
                }
                if (j == 2 && eliminar < minimo) {
                    casos.push_back({e.t, morris::Decision::eliminar, marcadas});
                    ++eliminar;
                }
                const morris::Tablero vistaRival = j == 2 ? e.t : morris::ColoresCambiados(e.t);
                int quitar = marcadas[r.Range(0, static_cast<int>(marcadas.size()))];
                if (!azar) {
                    const morris::Eleccion el = morris::ElegirEliminar(vistaRival, marcadas, r);
                    if (el.indice >= 0) quitar = marcadas[el.indice];
                }
                e.t[quitar] = morris::kVacio;
                if (morris::ContarFichas(e.t, rival) < 3 && e.Faltan(rival) == 0) break;
            }
            if (!e.Colocando() && !morris::PuedeMover(e.t, rival, e.Vuela(rival))) break;
            e.turno = rival;
        }
    }
    return casos;
}

}  // namespace morris_test
