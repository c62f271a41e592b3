/*
 * Turns a piece kind, a square and a colour into evaluation numbers. Constant tables laid out from
 * WHITE's side are copied into each Weights object when it is built, next to row-reversed copies
 * that serve the other side. Material lookups depend on the kind alone, while positional lookups
 * pick a table by kind and colour and then index it by row and column. The lookups change nothing,
 * so a built object can be queried in any order.
 */
#include "chess_engine/weights.h"

#include <cassert>

namespace chess_engine {

namespace {

using Table = Weights::Table;

// Each table in reading order: the first eight values are [0][0] … [0][7], and so on.
constexpr Table kPawn = {{
    {0, 0, 0, 0, 0, 0, 0, 0},
    {50, 50, 50, 50, 50, 50, 50, 50},
    {10, 10, 20, 30, 30, 20, 10, 10},
    {5, 5, 10, 25, 25, 10, 5, 5},
    {0, 0, 0, 20, 20, 0, 0, 0},
    {5, -5, -10, 0, 0, -10, -5, 5},
    {5, 10, 10, -20, -20, 10, 10, 5},
    {0, 0, 0, 0, 0, 0, 0, 0},
}};

constexpr Table kKnight = {{
    {-50, -40, -30, -30, -30, -30, -40, -50},
    {-40, -20, 0, 0, 0, 0, -20, -40},
    {-30, 0, 10, 15, 15, 10, 0, -30},
    {-30, 5, 15, 20, 20, 15, 5, -30},
    {-30, 0, 15, 20, 20, 15, 0, -30},
    {-30, 5, 10, 15, 15, 10, 5, -30},
    {-40, -20, 0, 5, 5, 0, -20, -40},
    {-50, -40, -30, -30, -30, -30, -40, -50},
}};

constexpr Table kBishop = {{
    {-20, -10, -10, -10, -10, -10, -10, -20},
    {-10, 0, 0, 0, 0, 0, 0, -10},
    {-10, 0, 5, 10, 10, 5, 0, -10},
    {-10, 5, 5, 10, 10, 5, 5, -10},
    {-10, 0, 10, 10, 10, 10, 0, -10},
    {-10, 10, 10, 10, 10, 10, 10, -10},
    {-10, 5, 0, 0, 0, 0, 5, -10},
    {-20, -10, -10, -10, -10, -10, -10, -20},
}};

constexpr Table kRook = {{
    {0, 0, 0, 0, 0, 0, 0, 0},
    {5, 10, 10, 10, 10, 10, 10, 5},
    {-5, 0, 0, 0, 0, 0, 0, -5},
    {-5, 0, 0, 0, 0, 0, 0, -5},
    {-5, 0, 0, 0, 0, 0, 0, -5},
    {-5, 0, 0, 0, 0, 0, 0, -5},
    {-5, 0, 0, 0, 0, 0, 0, -5},
    {0, 0, 0, 5, 5, 0, 0, 0},
}};

// The one table that is not symmetric from left to right: its fifth row starts with 0 and ends
// with -5. Reversing the columns as well in Mirror would therefore change queen scores, though no
// others.
constexpr Table kQueen = {{
    {-20, -10, -10, -5, -5, -10, -10, -20},
    {-10, 0, 0, 0, 0, 0, 0, -10},
    {-10, 0, 5, 5, 5, 5, 0, -10},
    {-5, 0, 5, 5, 5, 5, 0, -5},
    {0, 0, 5, 5, 5, 5, 0, -5},
    {-10, 5, 5, 5, 5, 5, 0, -10},
    {-10, 0, 5, 0, 0, 0, 0, -10},
    {-20, -10, -10, -5, -5, -10, -10, -20},
}};

constexpr Table kKing = {{
    {-30, -40, -40, -50, -50, -40, -40, -30},
    {-30, -40, -40, -50, -50, -40, -40, -30},
    {-30, -40, -40, -50, -50, -40, -40, -30},
    {-30, -40, -40, -50, -50, -40, -40, -30},
    {-20, -30, -30, -40, -40, -30, -30, -20},
    {-10, -20, -20, -20, -20, -20, -20, -10},
    {20, 20, 0, 0, 0, 0, 20, 20},
    {20, 30, 10, 0, 0, 10, 30, 20},
}};

constexpr Table kKingEnd = {{
    {-50, -40, -30, -20, -20, -30, -40, -50},
    {-30, -20, -10, 0, 0, -10, -20, -30},
    {-30, -10, 20, 30, 30, 20, -10, -30},
    {-30, -10, 30, 40, 40, 30, -10, -30},
    {-30, -10, 30, 40, 40, 30, -10, -30},
    {-30, -10, 20, 30, 30, 20, -10, -30},
    {-30, -30, 0, 0, 0, 0, -30, -30},
    {-50, -30, -30, -30, -30, -30, -30, -50},
}};

// Outweighs all other material: a full side without its king adds up to 9 + 2*5 + 2*3 + 2*3 + 8 =
// 39. Even multiplied by 100 to match the tables' unit it is 100000000, which still fits a 32-bit
// int.
constexpr int kKingValue = 1000000;
constexpr int kQueenValue = 9;
constexpr int kBishopValue = 3;
constexpr int kRookValue = 5;
constexpr int kKnightValue = 3;
constexpr int kPawnValue = 1;
// Cannot be mistaken for a table entry, since those are all multiples of 5, nor for a material
// value, since those are all positive.
constexpr int kUnknownWeight = -1;

// The plain table with its first index reversed.
Table Mirror(const Table& plain) {
    Table mirror{};
    // Copies whole rows, so the columns keep their order: mirror[6] is plain[1], which puts the
    // pawns' row of 50 at row 6.
    for (int a = 0; a < 8; ++a) mirror[a] = plain[7 - a];
    return mirror;
}

}  // namespace

Weights::Weights()
    : PawnBoardWeight(kPawn),
      PawnMirrorBoardWeight(Mirror(kPawn)),
      KnightBoardWeight(kKnight),
      KnightMirrorBoardWeight(Mirror(kKnight)),
      BishopBoardWeight(kBishop),
      BishopMirrowBoardWeight(Mirror(kBishop)),
      RookBoardWeight(kRook),
      RookMirrorBoardWeight(Mirror(kRook)),
      QueenBoardWeight(kQueen),
      QueenMirrorBoardWeight(Mirror(kQueen)),
      KingBoardWeight(kKing),
      KingMirrorBoardWeight(Mirror(kKing)),
      KingEndBoardWeight(kKingEnd),
      KingEndMirrorBoardWeight(Mirror(kKingEnd)) {}

int Weights::GetPieceWeight(Piece::pieceType type) const {
    switch (type) {
        case Piece::pieceType::KING:
            return kKingValue;
        case Piece::pieceType::QUEEN:
            return kQueenValue;
        case Piece::pieceType::BISHOP:
            return kBishopValue;
        case Piece::pieceType::ROOK:
            return kRookValue;
        case Piece::pieceType::KNIGHT:
            return kKnightValue;
        case Piece::pieceType::PAWN:
            return kPawnValue;
        default:
            return kUnknownWeight;
    }
}

int Weights::GetBoardWeight(Piece::pieceType type, Vector2 position, Piece::playerColor color) const {
    const bool plain = color == Piece::playerColor::WHITE;
    const Table* table = nullptr;
    switch (type) {
        case Piece::pieceType::KING:
            table = plain ? &KingBoardWeight : &KingMirrorBoardWeight;
            break;
        case Piece::pieceType::QUEEN:
            table = plain ? &QueenBoardWeight : &QueenMirrorBoardWeight;
            break;
        case Piece::pieceType::BISHOP:
            table = plain ? &BishopBoardWeight : &BishopMirrowBoardWeight;
            break;
        case Piece::pieceType::ROOK:
            table = plain ? &RookBoardWeight : &RookMirrorBoardWeight;
            break;
        case Piece::pieceType::KNIGHT:
            table = plain ? &KnightBoardWeight : &KnightMirrorBoardWeight;
            break;
        case Piece::pieceType::PAWN:
            table = plain ? &PawnBoardWeight : &PawnMirrorBoardWeight;
            break;
        default:
            return kUnknownWeight;
    }
    // The cast cuts toward zero, so 3.9 gives 3, and -0.5 gives 0 and passes the range check
    // below. That check vanishes when NDEBUG is defined and operator[] makes none of its own, so
    // the range is the caller's duty.
    const int first = static_cast<int>(position.x);
    const int second = static_cast<int>(position.y);
    assert(first >= 0 && first < 8 && second >= 0 && second < 8);
    return (*table)[first][second];
}

// Swaps the pair because GetBoardWeight takes the row first. A WHITE pawn on column 3, row 1
// becomes {1, 3} and reads plain[1][3] = 50. A BLACK pawn on column 3, row 6 becomes {6, 3} and
// reads mirror[6][3], the same entry. Unswapped, the WHITE pawn would read plain[3][1] = 5.
int Weights::GetSquareWeight(Piece::pieceType type, Vector2 square, Piece::playerColor color) const {
    return GetBoardWeight(type, Vector2{square.y, square.x}, color);
}

}  // namespace chess_engine
