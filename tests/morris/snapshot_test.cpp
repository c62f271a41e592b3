// The position snapshot the computer player looks ahead from: taken from the live board, its
// queries, and the placements, moves and removals derived from it.
#include <gtest/gtest.h>

#include "games/morris/estado_molino.h"
#include "morris/morris_fixture.h"

namespace {

using morris::EstadoMolino;
using morris::PosAnillo;
using morris_test::Board;
using P = std::vector<PosAnillo>;

// A placement's index on the empty board is ring + 3 * square, so index 3 is back on ring 0 at
// square 1 and index 23 is ring 2, square 7.
TEST(MorrisSnapshot, TheEmptyBoardHasNoPiecesAndTwentyFourPlacements) {
    morris_test::Match m(tipoPartida::multiLocal, morris_test::kPlayer1Starts);
    const EstadoMolino e = EstadoMolino::ObtEstadoJuego(m.Game());
    EXPECT_EQ(e.ObtTablero(), morris::Tablero{});
    EXPECT_TRUE(e.lPosJugador(1).empty());
    EXPECT_TRUE(e.lPosJugador(2).empty());
    const auto placements = e.ObtPosicionesInicialesPosibles(2);
    ASSERT_EQ(placements.size(), 24u);
    // Walk order: ring index first, then the square.
    EXPECT_EQ(placements[0].ultimoMov, (PosAnillo{0, 0}));
    EXPECT_EQ(placements[1].ultimoMov, (PosAnillo{1, 0}));
    EXPECT_EQ(placements[3].ultimoMov, (PosAnillo{0, 1}));
    EXPECT_EQ(placements[23].ultimoMov, (PosAnillo{2, 7}));
    // Index 5 is 2 + 3 * 1, the point (2,1), and it holds the player passed to the call.
    EXPECT_EQ(placements[5].ObtValorPos({2, 1}), 2);
    EXPECT_EQ(placements[5].profundidad, 0);
    EXPECT_EQ(placements[5].hPuntos, EstadoMolino::kSinPuntos);
}

// Read ring by ring, (0,7) would come before (1,3); the expected list has it last because the walk
// finishes a square on all three rings before going on to the next.
TEST(MorrisSnapshot, TakesTheLiveBoardAndListsAPlayersPiecesInWalkOrder) {
    morris_test::Match m(tipoPartida::multiLocal, morris_test::kPlayer1Starts);
    // Player 1 on (1,3) and (0,7), player 2 on (2,0).
    m.PlaceInTurn({{1, 3}, {2, 0}, {0, 7}});
    const EstadoMolino e = EstadoMolino::ObtEstadoJuego(m.Game());
    EXPECT_EQ(e.lPosJugador(1), (P{{1, 3}, {0, 7}}));
    EXPECT_EQ(e.lPosJugador(2), (P{{2, 0}}));
    // Player 1's last placement was on (0,7), yet a snapshot of the live board starts with (0,0)
    // as its last move.
    EXPECT_EQ(e.ultimoMov, (PosAnillo{0, 0}));
    EXPECT_EQ(e.ObtValorPos({1, 3}), 1);
}

// The order is pinned as well as the set, since it decides the order of candidates and so how ties
// between them fall. Squares 6 and 7 list the following square first, with 7 wrapping to 0, while
// 1 and 3 list the preceding one first. Corners have no neighbour on another ring, and a square
// outside 0 to 7 has none at all.
TEST(MorrisSnapshot, NeighboursInTheSnapshotsOwnOrder) {
    EXPECT_EQ(EstadoMolino::ObtPosVecinosMov({0, 1}), (P{{0, 0}, {0, 2}, {1, 1}}));
    EXPECT_EQ(EstadoMolino::ObtPosVecinosMov({1, 3}), (P{{1, 2}, {1, 4}, {0, 3}, {2, 3}}));
    EXPECT_EQ(EstadoMolino::ObtPosVecinosMov({2, 7}), (P{{2, 0}, {2, 6}, {1, 7}}));
    EXPECT_EQ(EstadoMolino::ObtPosVecinosMov({0, 6}), (P{{0, 7}, {0, 5}}));
    EXPECT_TRUE(EstadoMolino::ObtPosVecinosMov({0, 8}).empty());
}

TEST(MorrisSnapshot, MovesGoToEmptyNeighboursOrEverywhereBelowFourComputerPieces) {
    // The piece on (0,1) has (0,0) free, (0,2) taken and (1,1) free; the one on (0,3) is shut in.
    const EstadoMolino e =
        EstadoMolino::DesdeTablero(Board("12121..."
                                         "...1...."
                                         "...2...."));
    // The board holds three pieces of player 2, but the count passed in decides between stepping
    // and flying, so 4 means steps here.
    const auto pasos = e.lEstadosMoviendoPieza({0, 1}, 4);
    ASSERT_EQ(pasos.size(), 1u);  // (0,0) is taken by player 1 too: only (1,1)
    EXPECT_EQ(pasos[0].ultimoMov, (PosAnillo{1, 1}));
    EXPECT_EQ(pasos[0].ultimoDesde, (PosAnillo{0, 1}));
    EXPECT_EQ(pasos[0].ObtValorPos({1, 1}), 2);
    EXPECT_EQ(pasos[0].ObtValorPos({0, 1}), 0);
    EXPECT_TRUE(e.lEstadosMoviendoPieza({0, 3}, 4).empty());
    // With three computer pieces every piece, whoever owns it, may go to any empty point.
    const auto vuelos = e.lEstadosMoviendoPieza({0, 3}, 3);
    // 24 points less the 7 pieces on the board leave 17 to fly to.
    EXPECT_EQ(vuelos.size(), 17u);
    for (const EstadoMolino& s : vuelos) EXPECT_EQ(e.ObtValorPos(s.ultimoMov), 0);
}

// Each snapshot derives from the one before, so a change that wrote into its source would show up
// in the checks on `e` and `uno` at the end.
TEST(MorrisSnapshot, DerivedSnapshotsCountMovesResetOnPlacementsAndRemovalsAndLeaveTheSourceAlone) {
    const morris::Tablero t = Board(
        "2......."
        "1......."
        "........");
    const EstadoMolino e = EstadoMolino::DesdeTablero(t);
    const EstadoMolino uno = EstadoMolino::ObtEstadoJuegoMov(e, {0, 0}, {0, 1});
    // (1,3) is not next to (1,0): deriving a move does not check adjacency, which is left to the
    // code that lists the moves.
    const EstadoMolino dos = EstadoMolino::ObtEstadoJuegoMov(uno, {1, 0}, {1, 3});
    EXPECT_EQ(dos.profundidad, 2);
    EXPECT_EQ(EstadoMolino::ObtEstadoJuegoColocar(dos, {2, 2}, 1).profundidad, 0);
    const EstadoMolino quitada = EstadoMolino::ObtEstadoBorrandoFicha(dos, {1, 3});
    // A removal clears both ends of the last move to (0,0), which is also a real point on the
    // board.
    EXPECT_EQ(quitada.ultimoMov, (PosAnillo{0, 0}));
    EXPECT_EQ(quitada.ultimoDesde, (PosAnillo{0, 0}));
    EXPECT_EQ(quitada.profundidad, 0);
    EXPECT_EQ(quitada.ObtValorPos({1, 3}), 0);
    // There is no ring 3, so this removal leaves the board as it was.
    EXPECT_EQ(EstadoMolino::ObtEstadoBorrandoFicha(dos, {3, 0}).ObtTablero(), dos.ObtTablero());
    EXPECT_EQ(e.ObtTablero(), t);
    EXPECT_EQ(uno.ObtValorPos({1, 0}), 1);
}

// X fills the 25 cells of the 7 by 7 grid that are not points, and 0 is an empty point. The middle
// row reads square 7 from the outer ring inwards, the centre, then square 3 from the inner ring
// outwards: 2 on (0,7) comes first and 1 on (2,3) follows the X. The text ends without a line
// break.
TEST(MorrisSnapshot, ThePictureDrawsTheBoardAsSevenRows) {
    const EstadoMolino e =
        EstadoMolino::DesdeTablero(Board("1......2"
                                         "..2....."
                                         "...1...."));
    EXPECT_EQ(e.ImprimirMatriz(),
              "---- EstadoMolino ----\n"
              "1XX0XX0\n"
              "X0X0X2X\n"
              "XX000XX\n"
              "200X100\n"
              "XX000XX\n"
              "X0X0X0X\n"
              "0XX0XX0\n"
              "----------------------");
}

}  // namespace
