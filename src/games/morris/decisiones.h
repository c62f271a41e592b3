#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/random_source.h"
#include "games/morris/board_rules.h"

// The computer player's heuristic decisions on a plain board, always for player 2: the
// candidates of each decision in the order the player visits them, their values, and the choice
// among them with its tie-break draws. IA_Molino asks these for the match; the tools, the
// self-play's player 1 (on a board with the colours swapped) and the benchmarks ask them too.
namespace morris {

// A placement (hasta), a removal (hasta, the cell emptied) or a move (desde to hasta).
struct Candidato {
    std::int8_t desde = -1;
    std::int8_t hasta = -1;
    friend bool operator==(Candidato, Candidato) = default;
};

struct ListaCandidatos {
    // Three flying pieces with 21 empty points each is the most.
    static constexpr int kMax = 64;
    std::array<Candidato, kMax> c{};
    int n = 0;
    void Add(int desde, int hasta) {
        c[n++] = {static_cast<std::int8_t>(desde), static_cast<std::int8_t>(hasta)};
    }
    const Candidato* begin() const { return c.data(); }
    const Candidato* end() const { return c.data() + n; }
};

inline constexpr int kUmbralEmpate = 51;  // an equal candidate replaces the best on 51 or more
inline constexpr int kSorteoEmpate = 100;
inline constexpr int kMejorInicial = -999999999;
inline constexpr int kMejorInicialEliminar = -9999999;
inline constexpr int kProfundidadMax = 4;
// Below this many pieces of player 2 on the board, its moves fly and are not looked ahead.
inline constexpr int kFichasParaBuscar = 4;

// The look-ahead depth of a move decision with `fichasJug2` pieces of player 2 on the board.
inline int ProfundidadMover(int fichasJug2) {
    return fichasJug2 < kFichasParaBuscar ? 0 : kProfundidadMax;
}

// Every placement of player 2 (empty points in walk order).
ListaCandidatos CandidatosColocar(const Tablero& t);
// Every move of player 2: its pieces in walk order, each to its empty neighbours in the
// snapshot's order, or, with fewer than four pieces, to every empty point in walk order.
ListaCandidatos CandidatosMover(const Tablero& t, int fichasJug2);

// What one decision did: the chosen candidate, its value, and the work of the look-ahead.
struct Eleccion {
    int indice = -1;
    int valor = 0;
    std::uint64_t nodos = 0;
};

// The exact value the player gives each candidate: a placement and a removal by the static
// evaluation less the full-depth penalty, a move by the look-ahead to `profundidad`.
int ValorColocar(const Tablero& t, int celda);
int ValorEliminar(const Tablero& t, int celda);
int ValorMover(const Tablero& t, Candidato m, int fichasJug2, int profundidad,
               std::uint64_t* nodos = nullptr);

// The choices. Candidates are walked in order from a best value that starts low: a greater value
// replaces the best, an equal one replaces it when a draw in [0, 100) is 51 or more. A move
// candidate below the best so far is only bounded, never searched to its exact value. A move
// decision in which no candidate reaches the starting best takes the best of them instead of none.
Eleccion ElegirColocar(const Tablero& t, engine::RandomSource& random, std::vector<int>* valores = nullptr);
Eleccion ElegirMover(const Tablero& t, int fichasJug2, engine::RandomSource& random,
                     std::vector<int>* valores = nullptr);
// `marcadas`: the rival pieces that carry the removal marker, in the order of the rival's list.
Eleccion ElegirEliminar(const Tablero& t, const std::vector<int>& marcadas, engine::RandomSource& random,
                        std::vector<int>* valores = nullptr);

// The board with the players' colours swapped, so that player 1 can be asked as player 2.
Tablero ColoresCambiados(const Tablero& t);

}  // namespace morris
