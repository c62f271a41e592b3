/*
 * Chooses for player 2 when placing, moving and removing. Colocar, Mover and Eliminar each turn a
 * snapshot into candidate snapshots, value them with ValorarEstado and let Elegir pick an index
 * into that list. ValorarEstado alternates the players down to depth 0 and scores positions over
 * the lines in molinos_; a positive total favours player 2. The visiting order must stay stable,
 * because it fixes both the index and the random draws spent on ties.
 */
#pragma once

// The computer player's evaluation and look-ahead exactly as the player is defined: a fresh
// snapshot for every simulated move, every line searched to its depth, no pruning, no ordering.
// It is slow on purpose; the game's own search must give the same values and choices.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/random_source.h"
#include "games/morris/estado_molino.h"
#include "games/morris/geometry.h"

namespace morris_reference {

using morris::EstadoMolino;
using morris::PosAnillo;

class Referencia {
  public:
    static constexpr int kValorMolino = 1000000;
    static constexpr int kPenalizacionRonda = 90000;
    static constexpr int kValorMolino2 = 1000;

    // `fichasJug2`: player 2's pieces on the live board, which decide whether simulated moves
    // step or fly, and the move decision's depth.
    explicit Referencia(int fichasJug2) : fichasJug2_(fichasJug2) {
        // The last side wraps from square 7 to 0, so each ring gives four lines.
        for (int q = 0; q < 3; ++q) {
            for (const std::array<int, 3> lado :
                 {std::array<int, 3>{0, 1, 2}, {2, 3, 4}, {4, 5, 6}, {6, 7, 0}}) {
                molinos_.push_back({PosAnillo{q, lado[0]}, PosAnillo{q, lado[1]}, PosAnillo{q, lado[2]}});
            }
        }
        // Only the odd squares, the midpoints, join the rings; these four lines make 16 in all.
        for (int i = 1; i < 8; i += 2)
            molinos_.push_back({PosAnillo{0, i}, PosAnillo{1, i}, PosAnillo{2, i}});
    }

    // Counts ValorarEstado calls and is not reset between decisions, so one instance accumulates
    // over all of them.
    std::uint64_t nodos = 0;

    // A full line is a mill only if it holds the last move; an older one falls through to c - h,
    // which is 3 or -3. A pair with its third point empty scores 1000 for its owner, but an
    // opponent on that point flips the sign: two of player 2 and one of player 1 give -1000.
    int HeuristicoAPosMolinos(const EstadoMolino& e, const std::array<PosAnillo, 3>& molino) const {
        int c = 0;
        int h = 0;
        bool l = false;
        for (const PosAnillo p : molino) {
            c += e.ObtValorPos(p) == 2;
            h += e.ObtValorPos(p) == 1;
            l = l || p == e.ultimoMov;
        }
        if (l && h == 3) return -kValorMolino;
        if (c == 2) return h == 0 ? kValorMolino2 : -kValorMolino2;
        if (l && c == 3) return kValorMolino;
        if (h == 2) return c == 0 ? -kValorMolino2 : kValorMolino2;
        return c - h;
    }

    int HeuristicoEstado(const EstadoMolino& e) const {
        int total = 0;
        for (const auto& molino : molinos_) {
            const int v = HeuristicoAPosMolinos(e, molino);
            // Line order cannot change the result: every mill found holds the last move's point,
            // so all belong to one player.
            if (v == kValorMolino || v == -kValorMolino) return v;
            total += v;
        }
        return total;
    }

    std::vector<EstadoMolino> ObtMovimientosPosibles(const EstadoMolino& e, int turno) const {
        std::vector<EstadoMolino> lista;
        for (const PosAnillo p : e.lPosJugador(turno)) {
            for (const EstadoMolino& s : e.lEstadosMoviendoPieza(p, fichasJug2_)) lista.push_back(s);
        }
        return lista;
    }

    int ValorarEstado(const EstadoMolino& e, int turno, bool max, int profundidad) {
        ++nodos;
        const int h = HeuristicoEstado(e);
        // Depth is tested before the mill, so a mill on a leaf is worth 1000000 - 360000 = 640000,
        // while one higher up ends its line with the full value.
        if (profundidad == 0) return h - 4 * kPenalizacionRonda;
        if (h == kValorMolino || h == -kValorMolino) return h;
        const std::vector<EstadoMolino> hijos = ObtMovimientosPosibles(e, turno);
        const int siguiente = turno == 1 ? 2 : 1;
        if (max) {
            // Without moves this start value comes back less the penalty: at depth 3, -1000089999,
            // which still fits an int.
            int mejor = -999999999;
            for (const EstadoMolino& hijo : hijos) {
                const int v = ValorarEstado(hijo, siguiente, false, profundidad - 1);
                if (v > mejor) mejor = v;
            }
            // A search begun at 4 has its max levels at depths 3 and 1, costing 90000 and 270000.
            // Player 2's mill on a leaf can thus reach the top as 280000, and one made two moves
            // sooner as 910000.
            return mejor - kPenalizacionRonda * (4 - profundidad);
        }
        int mejor = 999999999;
        for (const EstadoMolino& hijo : hijos) {
            const int v = ValorarEstado(hijo, siguiente, true, profundidad - 1);
            if (v < mejor) mejor = v;
        }
        return mejor;
    }

    // One decision: the chosen candidate's index and every candidate's value, in visiting order.
    struct Decision {
        int indice = -1;
        std::vector<int> valores;
    };

    Decision Colocar(const EstadoMolino& s, engine::RandomSource& random) {
        Decision d;
        for (const EstadoMolino& c : s.ObtPosicionesInicialesPosibles(2))
            d.valores.push_back(ValorarEstado(c, 1, false, 0));
        d.indice = Elegir(d.valores, -999999999, random);
        return d;
    }

    // The candidates of a move decision, each as its snapshot (origin in ultimoDesde).
    std::vector<EstadoMolino> CandidatosMover(const EstadoMolino& s) const {
        return ObtMovimientosPosibles(s, 2);
    }

    Decision Mover(const EstadoMolino& s, engine::RandomSource& random) {
        Decision d;
        // The live count holds for the whole search, since simulated moves take no piece off.
        const int profundidad = fichasJug2_ < 4 ? 0 : 4;
        for (const EstadoMolino& c : CandidatosMover(s))
            d.valores.push_back(ValorarEstado(c, 1, false, profundidad));
        d.indice = Elegir(d.valores, -999999999, random);
        return d;
    }

    Decision Eliminar(const EstadoMolino& s, const std::vector<PosAnillo>& marcadas,
                      engine::RandomSource& random) {
        Decision d;
        for (const PosAnillo p : marcadas)
            d.valores.push_back(ValorarEstado(EstadoMolino::ObtEstadoBorrandoFicha(s, p), 1, false, 0));
        // The lowest value at depth 0 is -1360000, above this start, so an index of -1 means that
        // nothing was marked.
        d.indice = Elegir(d.valores, -9999999, random);
        return d;
    }

    // Returns -1 for an empty list or when every value is below `mejorInicial`. Randomness is
    // drawn only when a value equals the best so far: for {3, 7, 7} index 1 leads, then a draw of
    // 51 moves the choice to 2 and a draw of 50 keeps 1.
    static int Elegir(const std::vector<int>& valores, int mejorInicial, engine::RandomSource& random) {
        int mejor = mejorInicial;
        int indice = -1;
        for (int i = 0; i < static_cast<int>(valores.size()); ++i) {
            if (valores[i] > mejor) {
                mejor = valores[i];
                indice = i;
            } else if (valores[i] == mejor && random.Range(0, 100) >= 51) {
                indice = i;
            }
        }
        return indice;
    }

  private:
    int fichasJug2_;
    std::vector<std::array<PosAnillo, 3>> molinos_;
};

}  // namespace morris_reference
