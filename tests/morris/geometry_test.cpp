// The board's geometry as the scene lays it out: point lookup, the links in their step orders,
// the two mill orders, and where the points are on screen.
#include "games/morris/geometry.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "games/morris/estado_molino.h"
#include "morris/morris_fixture.h"

namespace {

using morris::PosAnillo;
using morris_test::Match;

// A point by square (0 is the outermost), column from the left and row from the top. On the board
// each runs from 0 to 2; the lookup test also uses -1 and 3 to step outside.
struct Grid {
    int q, x, y;
};

TEST(MorrisGeometry, LookupFindsEveryPointAndNothingOffTheBoard) {
    Match m(tipoPartida::multiLocal, morris_test::kPlayer1Starts);
    morris::Ctrl_GameMolino& g = m.Game();
    // {0, 1, 1} has every coordinate in range, yet it is the middle of a square, where no point
    // exists. The others are one step out of range in a single coordinate.
    for (const Grid off : {Grid{3, 0, 0}, Grid{0, 1, 1}, Grid{0, 0, 3}, Grid{-1, 0, 0}, Grid{0, -1, 0},
                           Grid{0, 3, 0}, Grid{1, 0, -1}}) {
        EXPECT_EQ(g.ObtPos(off.q, off.x, off.y), nullptr) << off.q << "," << off.x << "," << off.y;
    }
    EXPECT_EQ(g.ObtPos(2, 2, 1), &m.Point(2, 3));  // the inner square's right midpoint
    for (int q = 0; q < morris::kCuadrados; ++q) {
        for (int i = 0; i < morris::kPuntosPorCuadrado; ++i) {
            // Translates the place around the ring into column and row, so that both ways of
            // naming a point must lead to the same object.
            const morris::PuntoRejilla r = morris::kRejillaDeIndice[i];
            EXPECT_EQ(g.ObtPos(q, r.posX, r.posY), &m.Point(q, i)) << q << "," << i;
        }
    }
}

TEST(MorrisGeometry, NeighboursComeInStepOrderAndFormTheBoardsThirtyTwoLinks) {
    Match m(tipoPartida::multiLocal, morris_test::kPlayer1Starts);
    morris::Ctrl_GameMolino& g = m.Game();
    // Plain tuples in a vector make the comparison depend on order as well as content.
    auto grids = [](const std::vector<morris::Ctrl_PosicionMolino*>& v) {
        std::vector<std::tuple<int, int, int>> out;
        for (auto* p : v) out.emplace_back(p->iCuadrado, p->posX, p->posY);
        return out;
    };
    using T = std::vector<std::tuple<int, int, int>>;
    // The order differs by point: here the step to the next square comes first, while the inner
    // square's left midpoint lists its own square's points before the step outward.
    EXPECT_EQ(grids(g.ObtPos(0, 1, 0)->ObtPosicionesVInculadas()), (T{{1, 1, 0}, {0, 2, 0}, {0, 0, 0}}));
    EXPECT_EQ(grids(g.ObtPos(1, 1, 2)->ObtPosicionesVInculadas()),
              (T{{2, 1, 2}, {0, 1, 2}, {1, 2, 2}, {1, 0, 2}}));
    EXPECT_EQ(grids(g.ObtPos(2, 0, 1)->ObtPosicionesVInculadas()), (T{{2, 0, 0}, {2, 0, 2}, {1, 0, 1}}));

    // Each link is stored with its smaller cell first, so its two ends yield one entry. The
    // expected total is 8 links in each of 3 squares plus 4 midpoints times 2 gaps between
    // squares: 24 + 8 = 32.
    std::set<std::pair<int, int>> enlaces;
    for (int c = 0; c < morris::kPuntos; ++c) {
        morris::Ctrl_PosicionMolino& p = *g.PuntoDeCelda(c);
        const auto vecinos = p.ObtPosicionesVInculadas();
        // The widgets' steps and the shared table the rules use are the same list.
        const morris::Vecinos& tabla = morris::kVecinosTablero[c];
        ASSERT_EQ(static_cast<int>(vecinos.size()), tabla.n) << c;
        for (int k = 0; k < tabla.n; ++k) EXPECT_EQ(vecinos[k]->Celda(), tabla.celdas[k]) << c;
        // With neither coordinate at 1 the point is a corner, which has no link to another square.
        if (p.posX != 1 && p.posY != 1) {
            EXPECT_EQ(vecinos.size(), 2u);
            for (auto* v : vecinos) EXPECT_EQ(v->iCuadrado, p.iCuadrado);
        }
        for (auto* v : vecinos) enlaces.insert({std::min(c, v->Celda()), std::max(c, v->Celda())});
        // Every link is found from both ends.
        for (auto* v : vecinos) {
            const auto vuelta = v->ObtPosicionesVInculadas();
            // The set of links would hide a link known from one end only, so the way back is
            // checked here.
            EXPECT_NE(std::find(vuelta.begin(), vuelta.end(), &p), vuelta.end()) << c << " <- " << v->Celda();
        }
    }
    EXPECT_EQ(enlaces.size(), 32u);

    // The snapshot lists the same links in its own order.
    std::set<std::pair<int, int>> enlacesEstado;
    for (int c = 0; c < morris::kPuntos; ++c) {
        for (const PosAnillo v : morris::EstadoMolino::ObtPosVecinosMov(morris::PosDeCelda(c))) {
            enlacesEstado.insert({std::min(c, morris::Celda(v)), std::max(c, morris::Celda(v))});
        }
    }
    // Comparing sets leaves the order out, since the snapshot is free to list neighbours
    // differently.
    EXPECT_EQ(enlacesEstado, enlaces);
}

TEST(MorrisGeometry, TheControllersMillsAreTheSixteenLinesInTableOrderAndTheComputersTheSameInItsOrder) {
    Match m(tipoPartida::multiLocal, morris_test::kPlayer1Starts);
    // Each mill by its three grid points, and its place in the computer player's list.
    struct Row {
        Grid a, b, c;
        int placeForComputer;
    };
    // Row order is the controller's order, and the last number is the place in the computer's list
    // counted from 1. The fourth row, the left midpoints across the squares, is the controller's
    // index 3 and the computer's index 15.
    const Row rows[] = {
        {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, 1},  {{1, 0, 0}, {1, 1, 0}, {1, 2, 0}, 5},
        {{2, 0, 0}, {2, 1, 0}, {2, 2, 0}, 9},  {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, 16},
        {{0, 2, 1}, {1, 2, 1}, {2, 2, 1}, 14}, {{0, 0, 2}, {0, 1, 2}, {0, 2, 2}, 3},
        {{1, 0, 2}, {1, 1, 2}, {1, 2, 2}, 7},  {{2, 0, 2}, {2, 1, 2}, {2, 2, 2}, 11},
        {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, 4},  {{1, 0, 0}, {1, 0, 1}, {1, 0, 2}, 8},
        {{2, 0, 0}, {2, 0, 1}, {2, 0, 2}, 12}, {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, 13},
        {{0, 1, 2}, {1, 1, 2}, {2, 1, 2}, 15}, {{0, 2, 0}, {0, 2, 1}, {0, 2, 2}, 2},
        {{1, 2, 0}, {1, 2, 1}, {1, 2, 2}, 6},  {{2, 2, 0}, {2, 2, 1}, {2, 2, 2}, 10},
    };
    const auto& molinos = m.Game().lPosiblesMolinos;
    ASSERT_EQ(molinos.size(), 16u);
    const auto& ia = morris::kMolinosIa;
    for (int k = 0; k < 16; ++k) {
        // Sets are used because only the position of a mill in its list matters here, not the
        // order of its three points.
        std::set<std::tuple<int, int, int>> esperado, controlador, computadora;
        for (const Grid p : {rows[k].a, rows[k].b, rows[k].c}) esperado.insert({p.q, p.x, p.y});
        for (auto* p : molinos[k]) controlador.insert({p->iCuadrado, p->posX, p->posY});
        for (const std::int8_t celda : ia[rows[k].placeForComputer - 1]) {
            const PosAnillo p = morris::PosDeCelda(celda);
            const morris::PuntoRejilla r = morris::kRejillaDeIndice[p.y];
            // In this type x is the square and y the place around the ring, so y has to go through
            // the grid table before it can be compared with columns and rows.
            computadora.insert({p.x, r.posX, r.posY});
        }
        EXPECT_EQ(controlador, esperado) << "mill " << k + 1;
        EXPECT_EQ(computadora, esperado) << "mill " << k + 1;
    }
}

// Ring places 0, 1, 4 and 7 are the top-left corner, top midpoint, bottom-right corner and left
// midpoint. Screen y grows downwards, so a smaller y means higher up.
TEST(MorrisGeometry, OnScreenSquareZeroIsOutermostAndRowZeroOnTop) {
    Match m(tipoPartida::multiLocal, morris_test::kPlayer1Starts);
    for (int q = 0; q < morris::kCuadrados; ++q) {
        const auto topLeft = m.CentreOf(q, 0);
        const auto top = m.CentreOf(q, 1);
        const auto bottomRight = m.CentreOf(q, 4);
        const auto left = m.CentreOf(q, 7);
        EXPECT_LT(topLeft.x, top.x);
        EXPECT_LT(top.y, left.y);
        EXPECT_GT(bottomRight.y, left.y);
        // Each square's corners must lie strictly inside those of the square before it, which
        // gives the nesting from outermost to innermost.
        if (q > 0) {
            EXPECT_GT(topLeft.x, m.CentreOf(q - 1, 0).x);
            EXPECT_GT(topLeft.y, m.CentreOf(q - 1, 0).y);
            EXPECT_LT(bottomRight.x, m.CentreOf(q - 1, 4).x);
        }
    }
    // The closest neighbours are 88 px apart, the inner square's side and the step between squares.
    EXPECT_FLOAT_EQ(m.CentreOf(2, 1).x - m.CentreOf(2, 0).x, 88.0f);
    EXPECT_FLOAT_EQ(m.CentreOf(2, 1).y - m.CentreOf(1, 1).y, 88.0f);
}

}  // namespace
