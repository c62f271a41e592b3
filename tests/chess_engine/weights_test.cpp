// Material values, the positional tables, their mirrors and the square look-up the search uses.

#include "chess_engine/weights.h"

#include <gtest/gtest.h>

namespace chess_engine {
namespace {

using Type = Piece::pieceType;
using Color = Piece::playerColor;

// The king outweighs the rest of a starting side by far: 9 + 2 * 3 + 2 * 5 + 2 * 3 + 8 * 1 = 39.
// An unknown kind yields -1, not zero.
TEST(Weights, MaterialValues) {
    const Weights w;
    EXPECT_EQ(w.GetPieceWeight(Type::KING), 1000000);
    EXPECT_EQ(w.GetPieceWeight(Type::QUEEN), 9);
    EXPECT_EQ(w.GetPieceWeight(Type::BISHOP), 3);
    EXPECT_EQ(w.GetPieceWeight(Type::ROOK), 5);
    EXPECT_EQ(w.GetPieceWeight(Type::KNIGHT), 3);
    EXPECT_EQ(w.GetPieceWeight(Type::PAWN), 1);
    EXPECT_EQ(w.GetPieceWeight(Type::UNKNOWN), -1);
}

// For {3, 1}, WHITE reads the plain pawn table at [3][1], which is 5; BLACK reads the mirror at
// [3][1], which is the plain [4][1], 0. A piece of unknown colour takes the mirror as BLACK does.
TEST(Weights, BoardWeightReadsFirstIndexFromXAndMirrorsForEveryColourButWhite) {
    const Weights w;
    EXPECT_EQ(w.GetBoardWeight(Type::PAWN, {3, 1}, Color::WHITE), 5);
    EXPECT_EQ(w.GetBoardWeight(Type::PAWN, {3, 1}, Color::BLACK), 0);
    // Fractional coordinates are cut, not rounded: 3.9 and 1.9 still read [3][1].
    EXPECT_EQ(w.GetBoardWeight(Type::PAWN, {3.9f, 1.9f}, Color::WHITE), 5);
    EXPECT_EQ(w.GetBoardWeight(Type::KING, {0, 0}, Color::BLACK), 20);
    EXPECT_EQ(w.GetBoardWeight(Type::KING, {0, 0}, Color::UNKNOWN), 20);
    EXPECT_EQ(w.GetBoardWeight(Type::KING, {0, 0}, Color::WHITE), -30);
    // An unknown kind gives -1 whatever the square or colour.
    EXPECT_EQ(w.GetBoardWeight(Type::UNKNOWN, {0, 0}, Color::WHITE), -1);
    EXPECT_EQ(w.GetBoardWeight(Type::UNKNOWN, {4, 4}, Color::BLACK), -1);
}

TEST(Weights, EveryMirrorReversesTheFirstIndex) {
    const Weights w;
    const std::pair<const Weights::Table*, const Weights::Table*> pairs[] = {
        {&w.PawnBoardWeight, &w.PawnMirrorBoardWeight},
        {&w.KnightBoardWeight, &w.KnightMirrorBoardWeight},
        {&w.BishopBoardWeight, &w.BishopMirrowBoardWeight},
        {&w.RookBoardWeight, &w.RookMirrorBoardWeight},
        {&w.QueenBoardWeight, &w.QueenMirrorBoardWeight},
        {&w.KingBoardWeight, &w.KingMirrorBoardWeight},
        {&w.KingEndBoardWeight, &w.KingEndMirrorBoardWeight},
    };
    for (const auto& [plain, mirror] : pairs) {
        for (int a = 0; a < 8; ++a) {
            // Row a of the mirror is row 7 - a of the plain table, with the second index kept as
            // it is.
            for (int b = 0; b < 8; ++b) EXPECT_EQ((*mirror)[a][b], (*plain)[7 - a][b]);
        }
    }
    // The loop only relates the tables to each other, so this pins actual numbers: mirror row 6 is
    // plain row 1, the row of 50s.
    EXPECT_EQ(w.PawnMirrorBoardWeight[6], (std::array<int, 8>{50, 50, 50, 50, 50, 50, 50, 50}));
}

// For the six tables listed, reversing the columns changes nothing, so a test on them cannot
// notice a left-right flip. The queen's row 4 can show one: it starts with 0 and ends with -5.
TEST(Weights, OnlyTheQueenTableChangesWhenTheSecondIndexIsReversed) {
    const Weights w;
    const Weights::Table* symmetric[] = {&w.PawnBoardWeight, &w.KnightBoardWeight, &w.BishopBoardWeight,
                                         &w.RookBoardWeight, &w.KingBoardWeight,   &w.KingEndBoardWeight};
    for (const Weights::Table* table : symmetric) {
        for (int a = 0; a < 8; ++a) {
            for (int b = 0; b < 8; ++b) EXPECT_EQ((*table)[a][b], (*table)[a][7 - b]);
        }
    }
    EXPECT_EQ(w.QueenBoardWeight[4], (std::array<int, 8>{0, 0, 5, 5, 5, 5, 0, -5}));
}

// The search reads a piece at its own square with the row as first index, so the tables mean what
// their layout shows: WHITE's pawn gains 50 on row 1, just before promotion, BLACK's on row 6.
TEST(Weights, SquareWeightReadsTheRowFirst) {
    // GetSquareWeight takes the same {x, y} as GetBoardWeight but reads [y][x]: a WHITE pawn on
    // {3, 1} is worth 50 here and 5 there.
    const Weights w;
    for (int x = 0; x < 8; ++x) {
        const float column = static_cast<float>(x);
        EXPECT_EQ(w.GetSquareWeight(Type::PAWN, {column, 1}, Color::WHITE), 50);
        EXPECT_EQ(w.GetSquareWeight(Type::PAWN, {column, 6}, Color::BLACK), 50);
        EXPECT_EQ(w.GetSquareWeight(Type::PAWN, {column, 6}, Color::WHITE), w.PawnBoardWeight[6][x]);
    }
    EXPECT_EQ(w.GetSquareWeight(Type::KNIGHT, {0, 3}, Color::WHITE), w.KnightBoardWeight[3][0]);
    EXPECT_EQ(w.GetSquareWeight(Type::KING, {6, 7}, Color::WHITE), 30);
    // BLACK's row 0 maps to plain row 7, so both kings get the same 30 on column 6 of their home
    // row.
    EXPECT_EQ(w.GetSquareWeight(Type::KING, {6, 0}, Color::BLACK), 30);
    // The queen's uneven row 4 proves that columns are not reversed: column 7 gives -5 and column
    // 0 gives 0. For BLACK, row 3 mirrors to that same row 4, and column 7 again gives -5.
    EXPECT_EQ(w.GetSquareWeight(Type::QUEEN, {7, 4}, Color::WHITE), -5);
    EXPECT_EQ(w.GetSquareWeight(Type::QUEEN, {0, 4}, Color::WHITE), 0);
    EXPECT_EQ(w.GetSquareWeight(Type::QUEEN, {7, 3}, Color::BLACK), -5);
    EXPECT_EQ(w.GetSquareWeight(Type::UNKNOWN, {3, 3}, Color::BLACK), -1);
}

}  // namespace
}  // namespace chess_engine
