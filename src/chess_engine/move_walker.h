#pragma once

#include <array>

#include "chess_engine/search_grid.h"

// The search's move generator. It visits the targets of one piece in exactly the order of
// MoveFactory (the engine's reference rules), straight off the mailbox, and stops as soon as the
// visitor asks it to, so a cut-off also saves the generation of the moves it skips. Everything
// here is inlined into the search's loops: that takes about a third off the instructions per node.
namespace chess_engine::move_walker {

using search_grid::Code;
using search_grid::kCodes;
using search_grid::kEmpty;
using search_grid::kWidth;

inline constexpr int kNorth = -kWidth;  // toward row 0
inline constexpr int kSouth = kWidth;

constexpr int Offset(int dx, int dy) {
    return dx + kWidth * dy;
}

inline constexpr std::array<int, 4> kRookSteps = {Offset(0, 1), Offset(0, -1), Offset(1, 0), Offset(-1, 0)};
inline constexpr std::array<int, 4> kBishopSteps = {Offset(1, 1), Offset(-1, -1), Offset(1, -1),
                                                    Offset(-1, 1)};
inline constexpr std::array<int, 8> kKnightSteps = {Offset(2, 1),   Offset(2, -1), Offset(-2, 1),
                                                    Offset(-2, -1), Offset(1, -2), Offset(1, 2),
                                                    Offset(-1, 2),  Offset(-1, -2)};
inline constexpr std::array<int, 8> kKingSteps = {Offset(-1, -1), Offset(-1, 0), Offset(-1, 1), Offset(0, -1),
                                                  Offset(0, 1),   Offset(1, -1), Offset(1, 0),  Offset(1, 1)};

// Rays along `steps`: empty squares, then the first piece when it is an enemy.
template <std::size_t N, class Visit>
[[gnu::always_inline]] inline bool WalkRays(const Code* squares, int from,
                                            const std::array<bool, search_grid::kCodeCount>& canEnter,
                                            const std::array<int, N>& steps, Visit& visit) {
    for (const int step : steps) {
        int to = from + step;
        while (squares[to] == kEmpty) {
            if (!visit(to)) return false;
            to += step;
        }
        if (canEnter[squares[to]] && !visit(to)) return false;
    }
    return true;
}

// Single steps: each target that is empty or holds an enemy.
template <std::size_t N, class Visit>
[[gnu::always_inline]] inline bool WalkSteps(const Code* squares, int from,
                                             const std::array<bool, search_grid::kCodeCount>& canEnter,
                                             const std::array<int, N>& steps, Visit& visit) {
    for (const int step : steps) {
        const int to = from + step;
        if (canEnter[squares[to]] && !visit(to)) return false;
    }
    return true;
}

// Calls visit(to) for every target of the piece `code` on `from`, in the reference order; visit
// returns false to stop. Returns false when it was stopped. The visitor may try a move and undo it
// before returning: the squares are read again afterwards.
template <class Visit>
[[gnu::always_inline]] inline bool ForEachTarget(const Code* squares, int from, Code code, Visit&& visit) {
    const search_grid::CodeInfo& info = kCodes.info[code];
    const auto& canEnter = kCodes.canEnter[info.colourClass];
    switch (static_cast<Piece::pieceType>(info.kind)) {
        case Piece::pieceType::PAWN: {
            // Straight ahead over empty squares only (two while the pawn has not moved), then the
            // captures toward the lower column first.
            const int ahead = info.colourClass == search_grid::kBlackClass ? kSouth : kNorth;
            const int one = from + ahead;
            if (squares[one] == kEmpty) {
                if (!visit(one)) return false;
                if (!info.moved && squares[one + ahead] == kEmpty && !visit(one + ahead)) return false;
            }
            const auto& enemy = kCodes.enemy[info.colourClass];
            if (enemy[squares[one - 1]] && !visit(one - 1)) return false;
            if (enemy[squares[one + 1]] && !visit(one + 1)) return false;
            return true;
        }
        case Piece::pieceType::ROOK:
            return WalkRays(squares, from, canEnter, kRookSteps, visit);
        case Piece::pieceType::KNIGHT:
            return WalkSteps(squares, from, canEnter, kKnightSteps, visit);
        case Piece::pieceType::BISHOP:
            return WalkRays(squares, from, canEnter, kBishopSteps, visit);
        case Piece::pieceType::QUEEN:
            return WalkRays(squares, from, canEnter, kBishopSteps, visit) &&
                   WalkRays(squares, from, canEnter, kRookSteps, visit);
        case Piece::pieceType::KING:
            return WalkSteps(squares, from, canEnter, kKingSteps, visit);
        default:
            return true;
    }
}

}  // namespace chess_engine::move_walker
