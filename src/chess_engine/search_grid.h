#pragma once

#include <array>
#include <cstdint>

#include "chess_engine/piece.h"

// The search's own copy of the position: a 10×12 mailbox of one-byte piece codes with a frame of
// off-board squares, two masks of the pieces that move, and the four running sums of the
// evaluation. Moves are tried and undone on it in place; nothing here allocates.
namespace chess_engine::search_grid {

// Mailbox geometry: each row is 10 wide (one off-board column on either side) and two off-board
// rows lie above and below the board, so a knight's jump from any square lands inside the array.
inline constexpr int kWidth = 10;
inline constexpr int kSquareCount = 120;
inline constexpr int kBoardSquares = 64;

constexpr int MailboxIndex(int x, int y) {
    return (y + 2) * kWidth + x + 1;
}

// Piece codes. A code stands for kind, colour class and the has-moved flag; 0 is an empty square
// and kOffBoard the frame.
using Code = std::uint8_t;
inline constexpr Code kEmpty = 0;
inline constexpr Code kOffBoard = 63;
inline constexpr int kCodeCount = 64;

// Kinds 0-5 are the pieceType values; anything else is an unknown kind, which blocks and can be
// captured but neither moves nor counts.
inline constexpr int kUnknownKind = 6;
inline constexpr int kKindCount = 7;
// Colour classes: BLACK, WHITE, and any other colour, which plays on WHITE's side but treats
// every piece of another colour (WHITE's too) as an enemy.
inline constexpr int kBlackClass = 0;
inline constexpr int kWhiteClass = 1;
inline constexpr int kOtherClass = 2;
inline constexpr int kColourClassCount = 3;
// Sides of the evaluation and of the move lists: BLACK, and everything else.
inline constexpr int kBlackSide = 0;
inline constexpr int kWhiteSide = 1;

constexpr Code MakeCode(int kind, int colourClass, bool moved) {
    return static_cast<Code>(1 + kind + kKindCount * colourClass + kKindCount * kColourClassCount * moved);
}

// What a code stands for.
struct CodeInfo {
    std::uint8_t kind = kUnknownKind;
    std::uint8_t colourClass = kOtherClass;
    std::uint8_t side = kWhiteSide;
    bool moved = false;
    bool isPiece = false;
    bool counted = false;  // a known kind: it moves, and counts in material and position
};

// Per-code facts, computed once at compile time.
struct CodeTables {
    std::array<CodeInfo, kCodeCount> info{};
    // [colour class][code]: the square holds a piece of another colour class.
    std::array<std::array<bool, kCodeCount>, kColourClassCount> enemy{};
    // [colour class][code]: a mover may go there (empty or enemy).
    std::array<std::array<bool, kCodeCount>, kColourClassCount> canEnter{};
};

constexpr CodeTables MakeCodeTables() {
    CodeTables t{};
    for (int moved = 0; moved < 2; ++moved) {
        for (int colour = 0; colour < kColourClassCount; ++colour) {
            for (int kind = 0; kind < kKindCount; ++kind) {
                CodeInfo& info = t.info[MakeCode(kind, colour, moved != 0)];
                info.kind = static_cast<std::uint8_t>(kind);
                info.colourClass = static_cast<std::uint8_t>(colour);
                info.side = colour == kBlackClass ? kBlackSide : kWhiteSide;
                info.moved = moved != 0;
                info.isPiece = true;
                info.counted = kind != kUnknownKind;
            }
        }
    }
    for (int colour = 0; colour < kColourClassCount; ++colour) {
        for (int code = 0; code < kCodeCount; ++code) {
            const CodeInfo& info = t.info[code];
            t.enemy[colour][code] = info.isPiece && info.colourClass != colour;
            t.canEnter[colour][code] = code == kEmpty || t.enemy[colour][code];
        }
    }
    return t;
}

inline constexpr CodeTables kCodes = MakeCodeTables();

// The code of an engine piece (none for an empty tile).
constexpr Code CodeOf(const Piece* piece) {
    if (piece == nullptr) return kEmpty;
    const int type = static_cast<int>(piece->Type());
    const int kind = type >= 0 && type < kUnknownKind ? type : kUnknownKind;
    const Piece::playerColor player = piece->Player();
    const int colour = player == Piece::playerColor::BLACK   ? kBlackClass
                       : player == Piece::playerColor::WHITE ? kWhiteClass
                                                             : kOtherClass;
    return MakeCode(kind, colour, piece->HasMoved());
}

// Square numbering between the mailbox and the 64-bit masks (bit 8y + x, so that walking a mask
// from its lowest bit visits rows in order and, within a row, columns in order).
struct SquareMaps {
    std::array<std::uint8_t, kBoardSquares> toMailbox{};
    std::array<std::uint8_t, kSquareCount> toBit{};
};

constexpr SquareMaps MakeSquareMaps() {
    SquareMaps m{};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            m.toMailbox[y * 8 + x] = static_cast<std::uint8_t>(MailboxIndex(x, y));
            m.toBit[MailboxIndex(x, y)] = static_cast<std::uint8_t>(y * 8 + x);
        }
    }
    return m;
}

inline constexpr SquareMaps kSquares = MakeSquareMaps();

constexpr int ColumnOf(int mailbox) {
    return mailbox % kWidth - 1;
}
constexpr int RowOf(int mailbox) {
    return mailbox / kWidth - 2;
}

// The evaluation's running sums, per side: positional values and material.
struct Totals {
    std::array<int, 2> positional{};
    std::array<int, 2> material{};
};

// The whole searched position.
struct Position {
    std::array<Code, kSquareCount> squares{};
    std::array<std::uint64_t, 2> movers{};  // per side, the squares of its counted pieces
    Totals totals;
};

}  // namespace chess_engine::search_grid
