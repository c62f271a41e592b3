// The shared board rules, perft and the position files the tools read.
#include <gtest/gtest.h>

#include "games/morris/board_rules.h"
#include "games/morris/perft.h"
#include "games/morris/position_text.h"
#include "morris/morris_fixture.h"

namespace {

using morris_test::Board;
using morris_test::Cells;

TEST(MorrisRules, PerftFromTheEmptyBoard) {
    const morris::EstadoPartida inicio;
    const std::uint64_t esperado[] = {1, 24, 552, 12144, 255024};
    for (int n = 0; n < 5; ++n) EXPECT_EQ(morris::Perft(inicio, n), esperado[n]) << n;
}

TEST(MorrisRules, PerftCountsEachRemovableAndEndsMatchesLikeTheMatch) {
    // Player 1 closes the top row with (0,2): each of player 2's three pieces outside a mill is a
    // sequence; the one in player 2's mill is protected.
    morris::EstadoPartida e;
    e.t = Board(
        "11.....2"
        "222....."
        "2.......");
    e.faltan = {1, 0};
    e.turno = 1;
    ASSERT_EQ(morris::ProblemaPosicion(e), "");
    EXPECT_EQ(morris::Removibles(e.t, 2), Cells({{0, 7}, {2, 0}}));
    // Placements: 17 empty points; the mill on (0,2) takes one of two pieces.
    EXPECT_EQ(morris::Perft(e, 1), 16u + 2u);

    // Moving phase, player 2 down to three pieces. Player 1 has 12 moves; (1,1) to (0,1) closes
    // the top row and takes any of the three, which ends the match: those count at depth 1 and
    // never at depth 2.
    morris::EstadoPartida fin;
    fin.t = Board(
        "1.1....."
        ".1.1...."
        "2.2.2...");
    fin.faltan = {0, 0};
    fin.turno = 1;
    ASSERT_EQ(morris::ProblemaPosicion(fin), "");
    EXPECT_EQ(morris::Perft(fin, 1), 11u + 3u);
    std::uint64_t siguen = 0;
    for (const int desde :
         {morris::Celda(0, 0), morris::Celda(0, 2), morris::Celda(1, 1), morris::Celda(1, 3)}) {
        for (const std::int8_t hasta : morris::Destinos(fin.t, desde, false)) {
            morris::EstadoPartida hijo = fin;
            hijo.t[hasta] = 1;
            hijo.t[desde] = 0;
            hijo.turno = 2;
            if (!morris::EnMolino(hijo.t, hasta)) siguen += morris::Perft(hijo, 1);
        }
    }
    EXPECT_EQ(morris::Perft(fin, 2), siguen);
}

TEST(MorrisRules, ProtectionAndTheAllInMillsCase) {
    // Player 2 has a mill on the top row and one piece outside: only that one may go.
    const morris::Tablero t = Board(
        "222....2"
        "........"
        "........");
    EXPECT_EQ(morris::Removibles(t, 2), Cells({{0, 7}}));
    // Every piece in a mill: all may go.
    const morris::Tablero todas = Board(
        "222....."
        "........"
        "........");
    EXPECT_EQ(morris::Removibles(todas, 2), Cells({{0, 0}, {0, 1}, {0, 2}}));
}

TEST(MorrisRules, PositionFilesAreReadAndBadOnesExplained) {
    const auto ok =
        morris::ParsePosition("1......2\r\n........\n\n..2.....  \ntoplace 2 2\nturn 2\ndecide place\n");
    ASSERT_TRUE(ok.posicion) << ok.error;
    EXPECT_EQ(ok.posicion->estado.faltan, (std::array<int, 2>{2, 2}));
    EXPECT_EQ(ok.posicion->estado.turno, 2);
    EXPECT_EQ(ok.posicion->decidir, morris::Decision::colocar);
    EXPECT_EQ(morris::ParsePosition(morris::FormatPosition(*ok.posicion)).posicion->estado.t,
              ok.posicion->estado.t);

    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1.......\n........\n", "expected 3 lines of cells, found 2"},
        {"1......\n", "square 0 needs 8 cells"},
        {"1...x...\n", "line 1, column 5: unexpected 'x' (use . 1 2)"},
        {"\n........\n1......\n", "line 3: square 1 needs 8 cells"},
        {"........\n........\n........\nturn 1\n", "toplace A B\" is missing"},
        {"........\n........\n........\ntoplace 9 9\n", "turn P\" is missing"},
        {"........\n........\n........\ntoplace 9 9\nturn 3\n", "must be 1 or 2"},
        {"........\n........\n........\ntoplace 9 x\nturn 1\n", "two whole numbers"},
        {"........\n........\n........\ntoplace 9 9\ntoplace 9 9\nturn 1\n", "appears twice"},
        {"........\n........\n........\ntoplace 9 9\nturn 1\ndecide fly\n", "decide place"},
        {"........\n........\n........\ntoplace 9 9\nturn 1\nhello\n", "unknown line"},
        {"11111111\n11......\n........\ntoplace 0 9\nturn 2\n", "more than 9"},
        {"........\n........\n........\ntoplace 5 9\nturn 1\n", "cannot be to place"},
        {"11......\n222.....\n........\ntoplace 0 0\nturn 2\n", "fewer than 3 pieces"},
        // Player 1's four corners are shut in by player 2's four midpoints.
        {"12121212\n........\n........\ntoplace 0 0\nturn 1\n", "cannot move"},
    };
    for (const Case& c : cases) {
        const auto parsed = morris::ParsePosition(c.text);
        EXPECT_FALSE(parsed.posicion) << c.text;
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.text << " -> " << parsed.error;
    }
}

// A megabyte on one bad line: the message shows its start and where it was cut, not all of it.
TEST(MorrisRules, ALongBadLineInAPositionFileIsCutInItsMessage) {
    const std::string longLine = "hello" + std::string(1024 * 1024, 'x');
    const auto parsed = morris::ParsePosition("........\n........\n........\n" + longLine + "\n");
    ASSERT_FALSE(parsed.posicion);
    EXPECT_EQ(parsed.error, "line 4: unknown line \"hello" + std::string(55, 'x') +
                                "...\" (cut at column 61 of " + std::to_string(longLine.size()) + ")");
}

TEST(MorrisRules, AFinishedMatchIsAPositionWithNoSequenceToCount) {
    // The mover is shut in, or down to two pieces with none to place.
    for (const char* text : {"12121212\n........\n........\ntoplace 0 0\nturn 1\n",
                             "11......\n222.....\n2.......\ntoplace 0 0\nturn 1\n"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(morris::ParsePosition(text).posicion) << "no turn is left to play";
        const auto parsed = morris::ParsePosition(text, true);
        ASSERT_TRUE(parsed.posicion) << parsed.error;
        EXPECT_NE(morris::FinDePartida(parsed.posicion->estado), "");
        EXPECT_EQ(morris::Perft(parsed.posicion->estado, 0), 1u);
        EXPECT_EQ(morris::Perft(parsed.posicion->estado, 1), 0u);
    }
    // A beaten player who is not the one to move: no match gets there.
    const auto unreachable =
        morris::ParsePosition("11......\n222.....\n2.......\ntoplace 0 0\nturn 2\n", true);
    EXPECT_FALSE(unreachable.posicion);
    EXPECT_NE(unreachable.error.find("fewer than 3 pieces"), std::string::npos) << unreachable.error;
}

}  // namespace
