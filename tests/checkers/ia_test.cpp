// The computer player: the points of the heuristic on small positions, the snapshot after a move,
// the tie-break draw, each level's share of random moves and the chained-capture choice.
#include <gtest/gtest.h>

#include "checkers/checkers_fixture.h"
#include "games/checkers/estado_damas.h"

namespace {

using checkers::EstadoDamas;
using checkers::kPlayer1;
using checkers::kPlayer2;
using checkers_test::BoardOf;
using checkers_test::kPlayer1Starts;
using checkers_test::Match;
using checkers_test::Pieces;

constexpr int kMusicDraw = 1;

TEST(CheckersIa, EachPieceScoresByEdgeCrownProtectionAndThreat) {
    struct Case {
        const char* what;
        const char* position;
        int x, y;
        int points;
    };
    const Case cases[] = {
        {"a lone man of player 2", "2@3,3", 3, 3, 1},
        {"a man of player 2 protected on both back diagonals", "2@3,3 2@2,2 2@4,2", 3, 3, 4},
        {"the same man with an opponent in front and one back square empty", "2@3,3 2@2,2 1@4,4", 3, 3, -10},
        {"a protected man is not threatened", "2@3,3 2@2,2 2@4,2 1@4,4", 3, 3, 4},
        {"a king of its own side in front threatens a man, by raw value", "2@3,3 B@4,4", 3, 3, -10},
        {"a man on its back row counts as protected", "2@2,0", 2, 0, 4},
        {"a man on an edge column is protected too", "2@0,2", 0, 2, 8},
        {"a king of player 2", "B@3,3", 3, 3, 16},
        {"a protected king", "B@3,3 1@2,2 1@4,2", 3, 3, 19},
        {"a king on an edge column", "B@7,3", 7, 3, 23},
        {"a man of player 1 counts against", "1@3,3", 3, 3, -1},
        {"player 1's protection looks toward larger y", "1@3,3 2@2,4 1@4,4", 3, 3, -4},
        {"player 1's pieces are never scored as threatened", "1@3,3 2@4,2", 3, 3, -1},
        {"player 1's king on the edge", "A@0,4", 0, 4, -23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EstadoDamas estado = EstadoDamas::DesdeTablero(BoardOf(Pieces(c.position)));
        EXPECT_EQ(estado.CalcularPuntosCasilla(c.x, c.y, estado.mEstado[c.x][c.y]), c.points);
    }
}

TEST(CheckersIa, TheSnapshotAfterAMoveCrownsPlayer2sManAndEmptiesWhatACaptureCrosses) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    m.Set(Pieces("2@2,6 B@0,0 1@3,3 1@7,5"), kPlayer2);
    const auto& game = m.Game();

    const EstadoDamas corona = EstadoDamas::ObtEstadoDedeGame(game, m.Sq(2, 6), m.Sq(3, 7));
    EXPECT_EQ(corona.mEstado[3][7], EstadoDamas::kReynaP2);
    EXPECT_EQ(corona.mEstado[2][6], EstadoDamas::kVacia);
    EXPECT_GE(corona.CalcularPuntosCasilla(3, 7, EstadoDamas::kReynaP2), 16);

    const EstadoDamas captura = EstadoDamas::ObtEstadoDedeGame(game, m.Sq(0, 0), m.Sq(4, 4));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(captura.mEstado[i][i], EstadoDamas::kVacia) << i;
    EXPECT_EQ(captura.mEstado[4][4], EstadoDamas::kReynaP2);
    // The sum over the pieces left: the king 16, the man on (2,6) 1, player 1's edge man -8.
    EXPECT_EQ(captura.ValorarEstado(), 16 + 1 - 8);
    EXPECT_EQ(m.Board(), Pieces("2@2,6 B@0,0 1@3,3 1@7,5")) << "snapshots leave the match alone";
}

// Player 2's man on (3,1) has two steps of equal score; the first found is kept unless the later
// one wins the draw.
TEST(CheckersIa, AnEqualLaterMoveReplacesTheChoiceOnADrawOf51OrMore) {
    struct Case {
        int draw;
        int toX;
    };
    for (const Case c : {Case{50, 4}, Case{51, 2}}) {
        SCOPED_TRACE(c.draw);
        Match m(tipoPartida::vsCpu, kPlayer1Starts);
        m.h.Random().PushInt(kMusicDraw);
        ASSERT_TRUE(m.ChooseLevel(3));
        m.Set(Pieces("2@3,1 1@7,7"), kPlayer2);
        const auto valores = m.Ia().ValorarCandidatos(kPlayer2);
        ASSERT_EQ(valores.size(), 2u);
        EXPECT_EQ(valores[0].valor, valores[1].valor);
        m.h.Random().PushInt(c.draw);
        const int callsBefore = m.h.Random().IntCalls();
        m.h.Advance(1.6);
        EXPECT_EQ(m.h.Random().IntCalls(), callsBefore + 1) << "level 3 draws only to break the tie";
        EXPECT_EQ(m.Sq(c.toX, 2).estado, kPlayer2);
    }
}

TEST(CheckersIa, Level3PlaysTheBestScoredMoveAndCapturesWhenItMust) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    m.h.Random().PushInt(kMusicDraw);
    ASSERT_TRUE(m.ChooseLevel(3));
    // Player 2's man on (2,4) can capture (3,5); every simple step is then refused.
    m.Set(Pieces("2@5,1 2@2,4 1@3,5 1@7,3 1@0,6"), kPlayer2);
    ASSERT_TRUE(m.Game().puedoComer);
    const auto valores = m.Ia().ValorarCandidatos(kPlayer2);
    ASSERT_EQ(valores.size(), 1u) << "with a capture available, only captures are candidates";
    m.h.Advance(1.6);
    EXPECT_EQ(m.Sq(4, 6).estado, kPlayer2);
    EXPECT_EQ(m.Sq(3, 5).estado, checkers::kEmpty);

    // Without a capture every step is scored: the list is in row-major order, so (1,1) comes
    // first. The edge square scores best; the step in front of (6,4) leaves a threatened man (-10).
    Match s(tipoPartida::vsCpu, kPlayer1Starts);
    s.h.Random().PushInt(kMusicDraw);
    ASSERT_TRUE(s.ChooseLevel(3));
    s.Set(Pieces("2@4,2 2@1,1 1@6,4 1@7,7"), kPlayer2);
    std::string seen;
    for (const auto& v : s.Ia().ValorarCandidatos(kPlayer2)) {
        seen += std::to_string(v.jugada.o->posX) + "," + std::to_string(v.jugada.o->posY) + ">" +
                std::to_string(v.jugada.d->posX) + "," + std::to_string(v.jugada.d->posY) + "=" +
                std::to_string(v.valor) + " ";
    }
    EXPECT_EQ(seen, "1,1>2,2=-7 1,1>0,2=0 4,2>5,3=-18 4,2>3,3=-7 ");
    s.h.Advance(1.6);
    EXPECT_EQ(s.Sq(0, 2).estado, kPlayer2);
}

TEST(CheckersIa, Level1GivesEveryMovablePieceTheSameChance) {
    // (3,1) has two steps, (7,1) one: the draws are one destination per movable piece in list
    // order, then one of the two pieces.
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    m.h.Random().PushInt(kMusicDraw);
    ASSERT_TRUE(m.ChooseLevel(1));
    m.Set(Pieces("2@3,1 2@7,1 1@0,6"), kPlayer2);
    for (const int draw : {1, 0, 1}) m.h.Random().PushInt(draw);
    const int callsBefore = m.h.Random().IntCalls();
    m.h.Advance(1.6);
    EXPECT_EQ(m.h.Random().IntCalls(), callsBefore + 3);
    EXPECT_EQ(m.Board(), Pieces("2@3,1 2@6,2 1@0,6")) << "the second piece, on its only destination";
}

TEST(CheckersIa, Level1CanPlayTheLastMovablePieceToItsLastDestination) {
    // In list order (1,1) steps to (2,2) or (0,2), (5,1) to (6,2) or (4,2), and (0,6) is blocked
    // by the man on (1,7): two movable pieces, each drawn its last destination, then the last one.
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    m.h.Random().PushInt(kMusicDraw);
    ASSERT_TRUE(m.ChooseLevel(1));
    m.Set(Pieces("2@1,1 2@5,1 2@0,6 1@1,7"), kPlayer2);
    for (const int draw : {1, 1, 1}) m.h.Random().PushInt(draw);
    const int callsBefore = m.h.Random().IntCalls();
    m.h.Advance(1.6);
    EXPECT_EQ(m.h.Random().IntCalls(), callsBefore + 3) << "no draw for the blocked man";
    EXPECT_EQ(m.Board(), Pieces("2@1,1 2@4,2 2@0,6 1@1,7"));
}

TEST(CheckersIa, Level2PlaysAtRandomOnADrawBelow30) {
    struct Case {
        int draw;
        const char* board;
    };
    // At random (draws: (1,1)'s first destination, (4,2)'s first, the first piece) the computer
    // plays (1,1) to (2,2); computed, it plays (1,1) to the edge at (0,2).
    const Case cases[] = {
        {29, "2@2,2 2@4,2 1@6,4 1@7,7"},
        {30, "2@4,2 2@0,2 1@6,4 1@7,7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        Match m(tipoPartida::vsCpu, kPlayer1Starts);
        m.h.Random().PushInt(kMusicDraw);
        ASSERT_TRUE(m.ChooseLevel(2));
        m.Set(Pieces("2@4,2 2@1,1 1@6,4 1@7,7"), kPlayer2);
        for (const int draw : {c.draw, 0, 0, 0}) m.h.Random().PushInt(draw);
        m.h.Advance(1.6);
        EXPECT_EQ(m.Board(), Pieces(c.board));
    }
}

TEST(CheckersIa, Player1sChoiceIsTheSameLogicSeenFromTheOtherSide) {
    // The position of the level 3 test turned half a circle with the sides swapped: player 1 picks
    // the mirror of player 2's choice there.
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    m.Set(Pieces("1@3,5 1@6,6 2@1,3 2@0,0"), kPlayer1);
    const auto jugada = m.Ia().JugadaCalculada(kPlayer1);
    ASSERT_TRUE(jugada);
    EXPECT_EQ(jugada.o, &m.Sq(6, 6));
    EXPECT_EQ(jugada.d, &m.Sq(7, 5));
}

}  // namespace
