// The computer player: values of its moves, the weight table, the tie-break draw and each level's
// share of random moves, with the random source scripted.
#include <gtest/gtest.h>

#include <vector>

#include "games/reversi/estado_reversi.h"
#include "reversi/reversi_fixture.h"

namespace {

using reversi::Cell;
using reversi::Ctrl_GameReversi;
using reversi::EstadoReversi;
using reversi::IA_Reversi;
using reversi::kPlayer1;
using reversi::kPlayer2;
using reversi_test::kPlayer1Starts;
using reversi_test::kPlayer2Starts;
using reversi_test::Match;

// Player 2 may take the border cell (2,0), first in visiting order and worth 20 afterwards, or
// the corner (7,7), last and worth 25.
constexpr const char* kCornerOrBorder =
    "21......\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    ".....21.\n";

// Player 2's only move is (1,0).
constexpr const char* kSingleMove =
    "..12....\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n";

// The cell player 2 placed a disc on since `before`.
std::vector<Cell> NewDiscs(const reversi::Grid& before, const reversi::Grid& after) {
    std::vector<Cell> cells;
    for (int y = 0; y < reversi::kBoardSize; ++y) {
        for (int x = 0; x < reversi::kBoardSize; ++x) {
            if (before[x][y] == reversi::kEmpty && after[x][y] != reversi::kEmpty) cells.push_back({x, y});
        }
    }
    return cells;
}

// A vs-computer match in which the computer, at `level`, is about to choose from `position`,
// with `draws` scripted for its choice. Returns the cell it played.
Cell ComputerMoveFrom(const char* position, int level, const std::vector<int>& draws) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    EXPECT_TRUE(m.ChooseLevel(1));
    m.Ia().nivelIA = level;
    m.BeginPlayer2TurnFrom(position);
    const reversi::Grid before = m.Game().ObtTablero();
    for (int d : draws) m.h.Random().PushInt(d);
    m.h.Advance(Ctrl_GameReversi::kEsperaCpu);
    EXPECT_EQ(m.h.Random().PendingInts(), 0u) << "every scripted draw is used";
    const auto placed = NewDiscs(before, m.Game().ObtTablero());
    EXPECT_EQ(placed.size(), 1u);
    return placed.empty() ? Cell{-1, -1} : placed.front();
}

TEST(ReversiComputer, EachOpeningMoveOfPlayer2IsWorthSix) {
    const EstadoReversi start(reversi::StartGrid());
    const auto values =
        IA_Reversi::ValorarPosibles(start, reversi::LegalMoves(start.matriz, kPlayer2), kPlayer2);
    ASSERT_EQ(values.size(), 4u);
    const Cell order[] = {{3, 2}, {2, 3}, {5, 4}, {4, 5}};
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(values[i].cell, order[i]) << i;
        EXPECT_EQ(values[i].valor, 6) << i;
    }
}

TEST(ReversiComputer, EqualValuesAreSettledByA49In100DrawForEachLaterCell) {
    // The four opening moves tie at 6; (3,2) comes first and stays unless a later cell wins its
    // draw (51 or more). Levels 3 and 5 play alike (4 is the expert's search).
    struct Case {
        int level;
        std::vector<int> draws;  // one per later tied cell: (2,3), (5,4), (4,5)
        Cell chosen;
    };
    const Case cases[] = {
        {3, {50, 50, 50}, {3, 2}}, {3, {51, 0, 0}, {2, 3}}, {3, {51, 51, 0}, {5, 4}},
        {3, {0, 0, 51}, {4, 5}},   {5, {51, 0, 0}, {2, 3}}, {5, {0, 0, 51}, {4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", first draw " << c.draws[0]);
        Match m(tipoPartida::vsCpu, kPlayer2Starts);
        ASSERT_TRUE(m.ChooseLevel(3));
        m.Ia().nivelIA = c.level;
        for (int d : c.draws) m.h.Random().PushInt(d);
        m.h.Advance(Ctrl_GameReversi::kEsperaCpu);
        EXPECT_EQ(m.Cell(c.chosen.x, c.chosen.y).estadoAct, kPlayer2);
        EXPECT_EQ(m.h.Random().PendingInts(), 0u);
        EXPECT_TRUE(m.h.Log().Contains("ClickIaCalculado --> 6"));
    }
}

TEST(ReversiComputer, Level1IsRandomAndLevel2IsRandomOn33In100) {
    struct Case {
        int level;
        std::vector<int> draws;
        Cell chosen;
    };
    const Case cases[] = {
        {1, {0}, {2, 0}},      // the first marked cell, though the corner is worth more
        {1, {1}, {7, 7}},      // the second marked cell
        {2, {32, 0}, {2, 0}},  // 32 or less: a random cell
        {2, {33}, {7, 7}},     // 33 or more: the calculated move, no draw needed between unequal values
        {3, {}, {7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        EXPECT_EQ(ComputerMoveFrom(kCornerOrBorder, c.level, c.draws), c.chosen);
    }
}

TEST(ReversiComputer, TheRandomCellCanBeTheLastMarkedOneInVisitingOrder) {
    // Player 2's marked cells are (7,0) and (0,7): rows first, so (0,7) is the last of the two,
    // though it comes first by columns.
    constexpr const char* kTwoCorners =
        ".....21.\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "2.......\n"
        "1.......\n"
        "........\n";
    EXPECT_EQ(ComputerMoveFrom(kTwoCorners, 1, {0}), (Cell{7, 0}));
    EXPECT_EQ(ComputerMoveFrom(kTwoCorners, 1, {1}), (Cell{0, 7}));
}

TEST(ReversiComputer, ASingleMarkedCellIsPlayedAtEveryLevel) {
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        // Level 2 draws its random share first; 0 sends it to the random pick.
        const std::vector<int> draws = level == 2   ? std::vector<int>{0, 0}
                                       : level == 1 ? std::vector<int>{0}
                                                    : std::vector<int>{};
        EXPECT_EQ(ComputerMoveFrom(kSingleMove, level, draws), (Cell{1, 0}));
    }
}

TEST(ReversiComputer, TheEvaluationWeighsEachCellForItsOwnerAndAgainstTheOther) {
    struct Case {
        Cell cell;
        int weight;
    };
    const Case cases[] = {
        {{0, 0}, 10}, {{7, 0}, 10}, {{0, 7}, 10}, {{7, 7}, 10}, {{3, 0}, 5}, {{0, 4}, 5}, {{7, 1}, 5},
        {{1, 1}, 1},  {{6, 3}, 1},  {{4, 6}, 1},  {{2, 2}, 2},  {{5, 5}, 2}, {{3, 4}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell.x << "," << c.cell.y);
        EstadoReversi estado;
        estado.matriz[c.cell.x][c.cell.y] = kPlayer2;
        EXPECT_EQ(estado.ValorarH(kPlayer2), c.weight);
        EXPECT_EQ(estado.ValorarH(kPlayer1), -c.weight);
    }
    EXPECT_EQ(EstadoReversi().ValorarH(kPlayer1), 0);
}

}  // namespace
