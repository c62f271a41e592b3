#include "games/reversi/expert/evaluation.h"

#include <algorithm>
#include <array>

namespace reversi::expert {

namespace {

constexpr Bits kColumn0 = 0x0101010101010101ULL;
constexpr Bits kColumn7 = 0x8080808080808080ULL;
constexpr Bits kRow0 = 0x00000000000000FFULL;
constexpr Bits kRow7 = 0xFF00000000000000ULL;
constexpr Bits kBorder = kColumn0 | kColumn7 | kRow0 | kRow7;
constexpr Bits kNotColumn0 = ~kColumn0;
constexpr Bits kNotColumn7 = ~kColumn7;

constexpr Bits Bit(int x, int y) {
    return Bits{1} << (y * 8 + x);
}

// The diagonals (x - y constant) and anti-diagonals (x + y constant), 15 of each.
struct Lines {
    std::array<Bits, 15> diagonal{};
    std::array<Bits, 15> antiDiagonal{};
};
constexpr Lines MakeLines() {
    Lines lines;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            lines.diagonal[x - y + 7] |= Bit(x, y);
            lines.antiDiagonal[x + y] |= Bit(x, y);
        }
    }
    return lines;
}
constexpr Lines kLines = MakeLines();

// Each corner with the cell diagonally inside it (X) and the two edge cells beside it (C).
struct CornerZone {
    Bits corner;
    Bits x;
    Bits c;
};
constexpr std::array<CornerZone, 4> kCornerZones{{
    {Bit(0, 0), Bit(1, 1), Bit(1, 0) | Bit(0, 1)},
    {Bit(7, 0), Bit(6, 1), Bit(6, 0) | Bit(7, 1)},
    {Bit(0, 7), Bit(1, 6), Bit(1, 7) | Bit(0, 6)},
    {Bit(7, 7), Bit(6, 6), Bit(6, 7) | Bit(7, 6)},
}};

constexpr int kCornerWeight = 350;
constexpr int kXWeight = 150;  // a disc on an X cell of an empty corner
constexpr int kCWeight = 50;   // a disc on a C cell of an empty corner
constexpr int kStableWeight = 60;
constexpr int kMobilityWeight = 60;
constexpr int kFrontierWeight = 25;
// The disc balance counts only once this few cells are empty, more as the end nears.
constexpr int kDiscBalanceFrom = 20;
constexpr int kDiscBalanceWeight = 4;

struct FullLines {
    Bits rows = 0;
    Bits columns = 0;
    Bits diagonals = 0;
    Bits antiDiagonals = 0;
};

FullLines FullLinesOf(Bits filled) {
    FullLines full;
    for (int i = 0; i < 8; ++i) {
        const Bits row = kRow0 << (8 * i);
        const Bits column = kColumn0 << i;
        if ((filled & row) == row) full.rows |= row;
        if ((filled & column) == column) full.columns |= column;
    }
    for (int i = 0; i < 15; ++i) {
        if ((filled & kLines.diagonal[i]) == kLines.diagonal[i]) full.diagonals |= kLines.diagonal[i];
        if ((filled & kLines.antiDiagonal[i]) == kLines.antiDiagonal[i])
            full.antiDiagonals |= kLines.antiDiagonal[i];
    }
    return full;
}

Bits StableFrom(Bits discs, const FullLines& full) {
    // Grows from nothing: each round keeps the discs that every direction holds, counting the
    // cells whose neighbour on one side or the other was kept in the round before.
    Bits stable = 0;
    for (;;) {
        const Bits alongX =
            full.rows | kColumn0 | kColumn7 | ((stable << 1) & kNotColumn0) | ((stable >> 1) & kNotColumn7);
        const Bits alongY = full.columns | kRow0 | kRow7 | (stable << 8) | (stable >> 8);
        const Bits alongDiagonal =
            full.diagonals | kBorder | ((stable << 9) & kNotColumn0) | ((stable >> 9) & kNotColumn7);
        const Bits alongAntiDiagonal =
            full.antiDiagonals | kBorder | ((stable << 7) & kNotColumn7) | ((stable >> 7) & kNotColumn0);
        const Bits next = discs & alongX & alongY & alongDiagonal & alongAntiDiagonal;
        if (next == stable) return stable;
        stable = next;
    }
}

}  // namespace

Bits StableDiscs(Bits discs, Bits filled) {
    return StableFrom(discs, FullLinesOf(filled));
}

int Evaluate(const Board& board) {
    return Evaluate(board, Moves(board.me, board.opp), Moves(board.opp, board.me));
}

int Evaluate(const Board& board, Bits myMoves, Bits theirMoves) {
    const Bits me = board.me;
    const Bits opp = board.opp;
    const Bits filled = me | opp;
    const Bits empty = ~filled;
    const int empties = std::popcount(empty);

    int score = 0;
    score += kMobilityWeight * (std::popcount(myMoves) - std::popcount(theirMoves));

    const Bits frontier = Neighbours(empty) & filled;
    score -= kFrontierWeight * (std::popcount(frontier & me) - std::popcount(frontier & opp));

    score += kCornerWeight * (std::popcount(me & kCorners) - std::popcount(opp & kCorners));
    for (const CornerZone& zone : kCornerZones) {
        if (filled & zone.corner) continue;
        score -= kXWeight * (std::popcount(me & zone.x) - std::popcount(opp & zone.x));
        score -= kCWeight * (std::popcount(me & zone.c) - std::popcount(opp & zone.c));
    }

    // Before any corner is taken a stable disc needs four full lines through it, which the middle
    // game hardly ever has: the count is left out there, for speed.
    if (filled & kCorners) {
        const FullLines full = FullLinesOf(filled);
        score += kStableWeight * (std::popcount(StableFrom(me, full)) - std::popcount(StableFrom(opp, full)));
    }

    if (empties < kDiscBalanceFrom) {
        score += kDiscBalanceWeight * (kDiscBalanceFrom - empties) * board.DiscMargin();
    }
    return std::clamp(score, -kEvalBound, kEvalBound);
}

}  // namespace reversi::expert
