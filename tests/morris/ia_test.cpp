// The computer player: its line rules and evaluation, the penalties of the look-ahead, nodes
// without children, its choices and their tie-break draws, and how often each level plays at
// random.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/morris/busqueda_molino.h"
#include "games/morris/decisiones.h"
#include "games/morris/estado_molino.h"
#include "morris/differential_positions.h"
#include "morris/morris_fixture.h"
#include "morris/reference_search.h"

namespace {

using morris::EstadoMolino;
using morris::kJugador1;
using morris::kJugador2;
using morris::PosAnillo;
using morris_test::Board;
using morris_test::kPlayer1Starts;
using morris_test::kPlayer2Starts;
using morris_test::Match;

constexpr int kLeaf = 360000;

TEST(MorrisComputer, EachLineRuleInItsOrder) {
    // The line is the outer top row; every other line through its cells holds only that cell's
    // piece, worth +1 for player 2 and -1 for player 1, unless a mill of the last move decides.
    struct Case {
        const char* cells;  // the line's three cells
        bool last;          // the last placement or move went into the line
        int value;
    };
    const Case cases[] = {
        {"111", true, -1000000}, {"111", false, -3},    {"222", true, 1000000}, {"222", false, 3},
        {"22.", true, 1000},     {"221", false, -1000}, {"221", true, -1000},   {"11.", false, -1000},
        {"112", true, 1000},     {"12.", false, 0},     {"2..", false, 1},      {".1.", false, -1},
        {"...", true, 0},
    };
    for (const Case& c : cases) {
        const morris::Tablero t = Board(std::string(c.cells) +
                                        "....."
                                        "........"
                                        "........");
        int otras = 0;
        for (const char* p = c.cells; *p; ++p) otras += *p == '2' ? 1 : *p == '1' ? -1 : 0;
        const bool molino = c.value == 1000000 || c.value == -1000000;
        const int ultimo = c.last ? morris::Celda(0, 1) : morris::Celda(2, 5);
        EXPECT_EQ(morris::BusquedaMolino(t, false).Estatico(ultimo), molino ? c.value : c.value + otras)
            << c.cells << " " << c.last;
    }
}

TEST(MorrisComputer, TheEvaluationStopsAtTheFirstMillOfTheLastMoveAndOtherwiseAddsTheLines) {
    // Player 2 just closed the top row with (0,1); player 1 holds two open twos elsewhere.
    EstadoMolino e =
        EstadoMolino::DesdeTablero(Board("222.11.."
                                         "........"
                                         "11......"));
    e.ultimoMov = {0, 1};
    morris::BusquedaMolino b(e.ObtTablero(), false);
    EXPECT_EQ(b.Estatico(morris::Celda(0, 1)), 1000000);
    // The same board after a move elsewhere: the mill is worth 3, the open twos -1000 each.
    e.ultimoMov = {2, 5};
    EXPECT_EQ(b.Estatico(morris::Celda(2, 5)), morris_reference::Referencia(4).HeuristicoEstado(e));
    // A removal's snapshot names (0,0) as its last move: a human row through that corner counts as
    // a fresh human mill, so every removal there is worth the same -1000000 less the leaf penalty.
    const morris::Tablero fila = Board(
        "111....."
        "2...1..."
        "22..2...");
    EXPECT_EQ(morris::ValorEliminar(fila, morris::Celda(1, 4)), -1000000 - kLeaf);
}

TEST(MorrisComputer, PlacementValuesAreTheStaticValueLessTheFullPenalty) {
    // Closing its own mill is worth 1000000 - 360000 and beats every other placement.
    const morris::Tablero propio = Board(
        "22......"
        "11......"
        "1.......");
    EXPECT_EQ(morris::ValorColocar(propio, morris::Celda(0, 2)), 640000);
    engine::SeededRandom r(3);
    const morris::Eleccion e = morris::ElegirColocar(propio, r);
    EXPECT_EQ(morris::CandidatosColocar(propio).c[e.indice].hasta, morris::Celda(0, 2));
    EXPECT_EQ(e.valor, 640000);

    // Player 1's open two (0,0)-(0,1) is -1000; player 2 on (0,2) turns it to +1000: the board
    // goes from -1002 to 999.
    const morris::Tablero abierta = Board(
        "11......"
        "........"
        "........");
    EXPECT_EQ(morris::BusquedaMolino(abierta, false).Estatico(morris::Celda(2, 5)), -1002);
    EXPECT_EQ(morris::ValorColocar(abierta, morris::Celda(0, 2)), 999 - kLeaf);
}

TEST(MorrisComputer, MovesEndTheirLineAtAMillAndLookFourMovesAheadOtherwise) {
    // Player 2 closes the middle top row by stepping (1,7) to (1,0): worth 1000000 at once.
    const morris::Tablero t = Board(
        "1.1.1.1."
        ".22....2"
        "1.....2.");
    const int fichas = morris::ContarFichas(t, 2);
    ASSERT_EQ(fichas, 4);
    EXPECT_EQ(morris::ValorMover(t, {morris::Celda(1, 7), morris::Celda(1, 0)}, fichas, 4), 1000000);
    // Every other step is searched four moves deep, to the reference's exact value.
    for (const morris::Candidato c : morris::CandidatosMover(t, fichas)) {
        morris_reference::Referencia ref(fichas);
        EXPECT_EQ(morris::ValorMover(t, c, fichas, 4),
                  ref.ValorarEstado(EstadoMolino::ObtEstadoJuegoMov(EstadoMolino::DesdeTablero(t),
                                                                    morris::PosDeCelda(c.desde),
                                                                    morris::PosDeCelda(c.hasta)),
                                    1, false, 4));
    }
}

TEST(MorrisComputer, AHumanMillInReplyIsWorthMinusAMilliontoTheMinimisingNode) {
    // Whatever player 2 steps, player 1 can close (0,0)-(0,1)-(0,2) by stepping (1,1) up.
    const morris::Tablero t = Board(
        "1.1....."
        ".1......"
        "2.2.2.2.");
    for (const morris::Candidato c : morris::CandidatosMover(t, 4)) {
        EXPECT_EQ(morris::ValorMover(t, c, 4, 4), -1000000) << int(c.desde) << "->" << int(c.hasta);
    }
}

TEST(MorrisComputer, NodesWithoutChildrenKeepTheirStartingBest) {
    // Player 2's step (1,7) out to (0,7) shuts player 1's three corners in: the minimising node
    // has no child and keeps 999999999.
    const morris::Tablero encierro = Board(
        ".212121."
        ".......2"
        "........");
    EXPECT_EQ(morris::ValorMover(encierro, {morris::Celda(1, 7), morris::Celda(0, 7)}, 4, 4), 999999999);
    // Player 2's two corner pieces are shut in: the maximising node at depth 3 is worth
    // -999999999 less one level's penalty.
    const morris::Tablero sinSalida = Board(
        "2121...1"
        "1......."
        "1.......");
    morris::BusquedaMolino b(sinSalida, false);
    EXPECT_EQ(b.Valorar(kJugador2, true, 3, morris::Celda(2, 5), -morris::BusquedaMolino::kInfinito,
                        morris::BusquedaMolino::kInfinito),
              -999999999 - 90000);
    morris_reference::Referencia ref(4);
    EstadoMolino s = EstadoMolino::DesdeTablero(sinSalida);
    s.ultimoMov = {2, 5};
    EXPECT_EQ(ref.ValorarEstado(s, kJugador2, true, 3), -999999999 - 90000);
    // A leaf is its static value less 360000 whatever the node.
    EXPECT_EQ(b.Valorar(kJugador2, true, 0, morris::Celda(2, 5), -morris::BusquedaMolino::kInfinito,
                        morris::BusquedaMolino::kInfinito),
              b.Estatico(morris::Celda(2, 5)) - kLeaf);
}

TEST(MorrisComputer, WithThreePiecesTheComputerFliesAndJudgesEachMoveByTheStaticValueAlone) {
    const morris::Tablero t = Board(
        "2.2....."
        "11.1...."
        ".2...11.");
    const morris::ListaCandidatos l = morris::CandidatosMover(t, 3);
    EXPECT_EQ(l.n, 3 * 16);
    EXPECT_EQ(morris::ProfundidadMover(3), 0);
    for (const morris::Candidato c : l) {
        morris::Tablero d = t;
        d[c.hasta] = 2;
        d[c.desde] = 0;
        EXPECT_EQ(morris::ValorMover(t, c, 3, 0), morris::BusquedaMolino(d, true).Estatico(c.hasta) - kLeaf);
    }
    // (2,1) to (0,1) closes the outer top row.
    engine::SeededRandom r(1);
    const morris::Eleccion e = morris::ElegirMover(t, 3, r);
    EXPECT_EQ(l.c[e.indice], (morris::Candidato{static_cast<std::int8_t>(morris::Celda(2, 1)),
                                                static_cast<std::int8_t>(morris::Celda(0, 1))}));
}

TEST(MorrisComputer, AFlyingLookAheadGivesTheHumanEveryFlightToo) {
    // With the computer at three pieces every simulated move flies, the human's five pieces too:
    // 80 replies to each candidate, more than the stepping limit of 64.
    const morris::Tablero t = Board(
        "1.1.1..."
        ".2.....1"
        "1.2.2...");
    morris_reference::Referencia ref(3);
    const EstadoMolino s = EstadoMolino::DesdeTablero(t);
    const auto candidatos = ref.CandidatosMover(s);
    const morris::ListaCandidatos lista = morris::CandidatosMover(t, 3);
    ASSERT_EQ(static_cast<int>(candidatos.size()), lista.n);
    for (int i = 0; i < lista.n; ++i) {
        EXPECT_EQ(morris::ValorMover(t, lista.c[i], 3, 2), ref.ValorarEstado(candidatos[i], 1, false, 2))
            << i;
    }
}

// Every move of player 2 lets player 1 shut it in: each is worth less than the starting best.
constexpr const char* kSinBuenaJugada =
    ".......1"
    ".1.11122"
    "...12211";

TEST(MorrisComputer, WhenEveryMoveIsWorseThanTheStartingBestTheComputerStillPlaysTheBestOfThem) {
    const morris::Tablero t = Board(kSinBuenaJugada);
    const int fichas = morris::ContarFichas(t, 2);
    morris_reference::Referencia ref(fichas);
    engine::SeededRandom ra(1);
    const auto literal = ref.Mover(EstadoMolino::DesdeTablero(t), ra);
    ASSERT_FALSE(literal.valores.empty());
    // Taken word for word, the walk would choose nothing.
    EXPECT_EQ(literal.indice, -1);
    const int mejor = *std::max_element(literal.valores.begin(), literal.valores.end());
    EXPECT_LT(mejor, morris::kMejorInicial);
    engine::SeededRandom rb(1);
    const morris::Eleccion e = morris::ElegirMover(t, fichas, rb);
    ASSERT_GE(e.indice, 0);
    EXPECT_EQ(e.valor, mejor);
    EXPECT_EQ(e.indice,
              std::find(literal.valores.begin(), literal.valores.end(), mejor) - literal.valores.begin());
}

TEST(MorrisComputer, WhenEveryMoveIsWorseThanTheStartingBestTheFirstOfTwoEqualBestIsPlayedWithoutADraw) {
    // Player 1 steps (0,6) to (0,7). The computer's two moves, (1,0) to (1,1) and (2,7) to (2,6),
    // each let player 1 shut it in: both are worth -999999999 less a level's penalty.
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    ASSERT_TRUE(m.ChooseLevel(3));
    m.SetPosition(
        ".11...1."
        "2..121.1"
        "21...1.2",
        0, 0, kJugador1);
    const morris::Tablero after = Board(
        ".11....1"
        "2..121.1"
        "21...1.2");
    for (const morris::Candidato c : morris::CandidatosMover(after, 4)) {
        EXPECT_EQ(morris::ValorMover(after, c, 4, 4), -999999999 - 90000)
            << int(c.desde) << "->" << int(c.hasta);
    }
    ASSERT_EQ(morris::CandidatosMover(after, 4).n, 2);
    morris::Ctrl_FichaMolino* first = m.PieceOn(1, 0);
    m.h.Random().PushFloat(1.0f);  // the wait
    m.h.Random().PushFloat(0.0f);  // no random choice
    m.DragTo(0, 6, 0, 7);
    ASSERT_EQ(m.Game().turnoJugador, kJugador2);
    const int calls = m.h.Random().IntCalls();
    m.h.Advance(1.1);
    ASSERT_EQ(m.Game().turnoJugador, kJugador1) << "the computer moved";
    EXPECT_EQ(m.PieceOn(1, 1), first);
    EXPECT_NE(m.PieceOn(2, 7), nullptr);
    EXPECT_EQ(m.h.Random().IntCalls(), calls) << "no draw between the equal values";
}

// After the person places on (0,3), the computer closes (2,0)-(2,1)-(2,2) and removes one of the
// person's two pieces: (1,5), placed first, or (0,3), placed second though earlier on the board's
// walk. The two removals are worth the same.
constexpr const char* kMillWithTwoToTake =
    "........"
    ".....1.."
    "22......";

// The piece the computer removes in that match, where `random` is its draw for a random removal
// (above 50 at level 1) and `draw` its one integer draw for the removal.
PosAnillo RemovalAfterTheComputersMill(float random, int draw) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    EXPECT_TRUE(m.ChooseLevel(1));
    m.SetPosition(kMillWithTwoToTake, 5, 5, kJugador1);
    for (const float f : {1.0f, 0.0f, 1.0f, random}) m.h.Random().PushFloat(f);  // waits and choices
    EXPECT_TRUE(m.TapPoint(0, 3));
    while (!m.Game().eliminandoFicha && m.h.App().AppTime() < 10.0) m.h.Frame();
    EXPECT_TRUE(m.Game().eliminandoFicha);
    EXPECT_EQ(m.RemovalMarked(), morris_test::Cells({{1, 5}, {0, 3}}));
    m.h.Random().PushInt(draw);
    m.h.Advance(1.1);
    EXPECT_FALSE(m.Game().eliminandoFicha);
    EXPECT_EQ(m.h.Random().PendingInts(), 0u);
    for (const PosAnillo p : {PosAnillo{1, 5}, PosAnillo{0, 3}}) {
        if (!m.PieceOn(p.x, p.y)) return p;
    }
    return {-1, -1};
}

TEST(MorrisComputer, RemovalCandidatesComeInTheRivalsPlacementOrder) {
    struct Case {
        const char* what;
        float random;
        int draw;
        PosAnillo removed;
    };
    const Case cases[] = {
        {"a tie kept on 50", 0.0f, 50, {1, 5}},
        {"a tie taken on 51", 0.0f, 51, {0, 3}},
        {"the first random candidate", 90.0f, 0, {1, 5}},
        {"the last random candidate", 90.0f, 1, {0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RemovalAfterTheComputersMill(c.random, c.draw), c.removed);
    }
}

TEST(MorrisComputer, EqualBestValuesAreBrokenByADrawOfFiftyOneOrMore) {
    // On the empty board every placement is worth the same: each later one draws.
    struct Case {
        int drawAt;  // the candidate whose draw is 51; every other draw is 50
        PosAnillo placed;
    };
    for (const Case c : {Case{-1, {0, 0}}, Case{4, {1, 1}}, Case{23, {2, 7}}}) {
        Match m(tipoPartida::vsCpu, kPlayer2Starts);
        m.h.Random().PushInt(1);       // the match music's track
        m.h.Random().PushFloat(1.5f);  // the wait
        m.h.Random().PushFloat(0.0f);  // no random choice
        for (int k = 1; k < 24; ++k) m.h.Random().PushInt(k == c.drawAt ? 51 : 50);
        ASSERT_TRUE(m.ChooseLevel(2));
        m.h.Advance(1.6);
        ASSERT_EQ(m.Game().lFichasJug2.size(), 1u) << c.drawAt;
        EXPECT_EQ(m.PieceOn(c.placed.x, c.placed.y), m.Game().lFichasJug2[0]) << c.drawAt;
        EXPECT_EQ(m.h.Random().PendingInts(), 0u);
    }
}

TEST(MorrisComputer, EachLevelsShareOfRandomChoices) {
    struct Case {
        int level;
        float draw;
        bool random;
    };
    const Case cases[] = {{1, 50.0f, false}, {1, 50.5f, true},   {2, 75.0f, false},
                          {2, 75.5f, true},  {3, 100.0f, false}, {5, 100.0f, false}};
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    for (const Case& c : cases) {
        m.Ia().nivelCPU = c.level;
        m.h.Random().PushFloat(c.draw);
        EXPECT_EQ(m.Ia().AccionAleatoria(), c.random) << c.level << " " << c.draw;
    }
    // Over many decisions the shares are a half, a quarter and none.
    for (const auto& [level, share] : {std::pair{1, 0.5}, std::pair{2, 0.25}, std::pair{3, 0.0}}) {
        m.Ia().nivelCPU = level;
        int aleatorias = 0;
        for (int i = 0; i < 4000; ++i) aleatorias += m.Ia().AccionAleatoria();
        EXPECT_NEAR(aleatorias / 4000.0, share, 0.03) << level;
    }
}

TEST(MorrisComputer, RandomChoicesPickUniformlyAmongLegalActions) {
    // A random placement: the draw counts the empty points in walk order.
    Match m(tipoPartida::vsCpu, kPlayer2Starts);
    m.h.Random().PushInt(1);        // the match music's track
    m.h.Random().PushFloat(1.0f);   // the wait
    m.h.Random().PushFloat(90.0f);  // above 50: random at level 1
    m.h.Random().PushInt(5);        // the sixth empty point in walk order: (2,1)
    ASSERT_TRUE(m.ChooseLevel(1));
    m.h.Advance(1.1);
    EXPECT_NE(m.PieceOn(2, 1), nullptr);

    // The last empty point in walk order, with the last point of all taken: (1,7), where the
    // squares one by one would end on (2,5).
    Match last(tipoPartida::vsCpu, kPlayer1Starts);
    ASSERT_TRUE(last.ChooseLevel(1));
    last.SetPosition(
        "........"
        "........"
        "......1.",
        8, 9, kJugador1);
    for (const float f : {1.0f, 90.0f}) last.h.Random().PushFloat(f);
    ASSERT_TRUE(last.TapPoint(2, 7));
    last.h.Random().PushInt(21);  // the last of the 22 empty points
    last.h.Advance(1.1);
    ASSERT_EQ(last.Game().lFichasJug2.size(), 1u);
    EXPECT_EQ(last.PieceOn(1, 7), last.Game().lFichasJug2[0]);

    // A random move: one draw per movable piece for its target, then one among the pieces.
    Match mv(tipoPartida::multiLocal, kPlayer1Starts);
    mv.SetPosition(
        "1.1.1..."
        ".......1"
        "2222....",
        0, 0, kJugador2);
    mv.Ia().nivelCPU = 1;
    mv.h.Random().PushFloat(99.0f);
    // Player 2's pieces in list order: (2,0) has one target, (2,1) one, (2,2) none (no draw), (2,3)
    // two, of which the second, (1,3); then the third of the three movable pieces.
    for (const int d : {0, 0, 1, 2}) mv.h.Random().PushInt(d);
    const morris::Movimiento mov = mv.Ia().ObtMovHFaseMover();
    ASSERT_NE(mov.ficha, nullptr);
    EXPECT_EQ(mov.ficha->posAct, &mv.Point(2, 3));
    EXPECT_EQ(mov.posicion, &mv.Point(1, 3));
    EXPECT_EQ(mv.h.Random().PendingInts(), 0u);
}

TEST(MorrisComputer, TheGamesHeuristicsAgreeWithTheReferenceOnSelfPlayBoards) {
    morris_reference::Referencia ref(4);
    for (const auto& caso : morris_test::PosicionesDeAutojuego(7, 10)) {
        for (int ultimo = 0; ultimo < morris::kPuntos; ultimo += 5) {
            EstadoMolino e = EstadoMolino::DesdeTablero(caso.t);
            e.ultimoMov = morris::PosDeCelda(ultimo);
            EXPECT_EQ(morris::BusquedaMolino(caso.t, false).Estatico(ultimo), ref.HeuristicoEstado(e));
        }
    }
}

TEST(MorrisComputer, SnapshotsMapBackToTheBoardAndTheMovesSearchExactly) {
    morris_test::Match m(tipoPartida::multiLocal, morris_test::kPlayer1Starts);
    m.SetPosition(
        "1.1.1..."
        ".2.1...."
        "2.2.2...",
        0, 0, morris::kJugador2);
    morris::IA_Molino& ia = m.Ia();
    EXPECT_EQ(ia.ObtPosFicha(*m.PieceOn(1, 3)), (morris::PosAnillo{1, 3}));
    const morris::EstadoMolino s = morris::EstadoMolino::ObtEstadoJuego(m.Game());
    const morris::Tablero t = s.ObtTablero();
    const morris::ListaCandidatos lista = morris::CandidatosMover(t, 4);
    morris_reference::Referencia ref(4);
    const auto candidatos = ref.CandidatosMover(s);
    ASSERT_EQ(static_cast<int>(candidatos.size()), lista.n);
    for (int i = 0; i < lista.n; ++i) {
        EXPECT_EQ(morris::PosDeCelda(lista.c[i].desde), candidatos[i].ultimoDesde) << i;
        EXPECT_EQ(morris::PosDeCelda(lista.c[i].hasta), candidatos[i].ultimoMov) << i;
        EXPECT_EQ(morris::ValorMover(t, lista.c[i], 4, 4), ref.ValorarEstado(candidatos[i], 1, false, 4))
            << i;
    }
    // The chosen move comes back as the piece and the point: (1,1) steps into (2,1) and closes the
    // inner top row.
    ia.nivelCPU = 3;
    m.h.Random().PushFloat(0.0f);  // no random choice
    const morris::Movimiento mov = ia.ObtMovHFaseMover();
    EXPECT_EQ(mov.ficha, m.PieceOn(1, 1));
    EXPECT_EQ(mov.posicion, &m.Point(2, 1));
}

}  // namespace
