// The game's search against the literal reference on positions from seeded self-play: every
// candidate's value (exact where it can change the choice, a bound below the best so far where
// it cannot), the exact value with an open window, and the chosen candidate with the same draws.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/morris/decisiones.h"
#include "games/morris/estado_molino.h"
#include "morris/differential_positions.h"
#include "morris/reference_search.h"

namespace {

using morris::Decision;
using morris::EstadoMolino;
using morris_reference::Referencia;

constexpr std::uint32_t kSemillaPosiciones = 20261223;
constexpr int kPorClase = 45;

const std::vector<morris_test::CasoDecision>& Casos() {
    static const std::vector<morris_test::CasoDecision> casos =
        morris_test::PosicionesDeAutojuego(kSemillaPosiciones, kPorClase);
    return casos;
}

// Checks one decision's values candidate by candidate: `rapidos` are what the game's choice saw.
void CompararValores(const std::vector<int>& referencia, const std::vector<int>& rapidos, int mejorInicial,
                     const std::string& donde) {
    ASSERT_EQ(rapidos.size(), referencia.size()) << donde;
    int mejor = mejorInicial;
    for (std::size_t i = 0; i < referencia.size(); ++i) {
        if (referencia[i] >= mejor) {
            EXPECT_EQ(rapidos[i], referencia[i]) << donde << ", candidate " << i;
        } else {
            EXPECT_LT(rapidos[i], mejor) << donde << ", candidate " << i << " must stay below the best";
        }
        mejor = std::max(mejor, referencia[i]);
    }
}

TEST(MorrisDifferential, TheGamesSearchChoosesAsTheReferenceOnEveryPositionCandidateByCandidate) {
    const auto& casos = Casos();
    ASSERT_GE(casos.size(), 200u);
    int conMolinos = 0;
    for (std::size_t k = 0; k < casos.size(); ++k) {
        const morris_test::CasoDecision& caso = casos[k];
        const std::string donde = "position " + std::to_string(k) + "\n" +
                                  morris::FormatPosition({{caso.t, {0, 0}, 2}, caso.decision});
        bool molino = false;
        for (int c = 0; c < morris::kPuntos; ++c) molino = molino || morris::EnMolino(caso.t, c);
        conMolinos += molino;

        const EstadoMolino s = EstadoMolino::DesdeTablero(caso.t);
        const int fichasJug2 = morris::ContarFichas(caso.t, morris::kJugador2);
        Referencia ref(fichasJug2);
        engine::SeededRandom ra(static_cast<std::uint32_t>(k));
        engine::SeededRandom rb(static_cast<std::uint32_t>(k));
        std::vector<int> rapidos;
        Referencia::Decision esperado;
        morris::Eleccion eleccion;
        int mejorInicial = morris::kMejorInicial;
        switch (caso.decision) {
            case Decision::colocar:
                esperado = ref.Colocar(s, ra);
                eleccion = morris::ElegirColocar(caso.t, rb, &rapidos);
                break;
            case Decision::mover: {
                esperado = ref.Mover(s, ra);
                eleccion = morris::ElegirMover(caso.t, fichasJug2, rb, &rapidos);
                // The same candidates in the same order, and each one's exact value.
                const auto candidatos = ref.CandidatosMover(s);
                const morris::ListaCandidatos lista = morris::CandidatosMover(caso.t, fichasJug2);
                ASSERT_EQ(static_cast<int>(candidatos.size()), lista.n) << donde;
                for (int i = 0; i < lista.n; ++i) {
                    ASSERT_EQ(morris::Celda(candidatos[i].ultimoDesde), lista.c[i].desde) << donde;
                    ASSERT_EQ(morris::Celda(candidatos[i].ultimoMov), lista.c[i].hasta) << donde;
                    EXPECT_EQ(morris::ValorMover(caso.t, lista.c[i], fichasJug2,
                                                 morris::ProfundidadMover(fichasJug2)),
                              esperado.valores[i])
                        << donde << ", candidate " << i;
                }
                break;
            }
            case Decision::eliminar: {
                std::vector<morris::PosAnillo> marcadas;
                for (const int c : caso.marcadas) marcadas.push_back(morris::PosDeCelda(c));
                esperado = ref.Eliminar(s, marcadas, ra);
                eleccion = morris::ElegirEliminar(caso.t, caso.marcadas, rb, &rapidos);
                mejorInicial = morris::kMejorInicialEliminar;
                break;
            }
        }
        CompararValores(esperado.valores, rapidos, mejorInicial, donde);
        if (esperado.indice < 0 && !esperado.valores.empty()) {
            // No candidate reached the starting best: the game plays the best, the first of equals.
            const auto mejor = std::max_element(esperado.valores.begin(), esperado.valores.end());
            esperado.indice = static_cast<int>(mejor - esperado.valores.begin());
        }
        EXPECT_EQ(eleccion.indice, esperado.indice) << donde;
        // Both drew the same numbers: the next draw of each source is the same.
        EXPECT_EQ(ra.Range(0, 1 << 30), rb.Range(0, 1 << 30)) << donde;
    }
    EXPECT_GE(conMolinos, 50);
}

}  // namespace
