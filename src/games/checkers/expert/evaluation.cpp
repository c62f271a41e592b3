/*
 * Scores a position for one player as material plus positional terms, own minus enemy, with a
 * bonus that grows as pieces leave the board. Both sides are measured by the same routine, and the
 * evaluation then combines the two results. The trade and chase terms follow the sign of the
 * material lead, so swapping the players negates the score.
 */
#include "games/checkers/expert/evaluation.h"

#include <algorithm>
#include <cstdlib>

namespace checkers::expert {

namespace {

constexpr int kMan = 100;
constexpr int kKingValue = 300;
// By rows advanced from the home row; the last rows before the crown are worth most.
constexpr int kAdvance[kBoardSize] = {0, 2, 4, 7, 11, 17, 26, 0};
constexpr int kHomeGuard = 10;
constexpr int kCentreMan = 4;
constexpr int kCentreKing = 6;
constexpr int kLongDiagonalKing = 12;
constexpr int kStep = 3;
constexpr int kKingChase = 3;
constexpr int kFullBoard = 24;
constexpr int kTradeDivisor = 16;

struct Side {
    int men = 0;
    int kings = 0;
    int positional = 0;
};

constexpr int HomeRow(int player) {
    return player == kPlayer1 ? kBoardSize - 1 : 0;
}

bool InCentre(int x, int y) {
    return x >= 2 && x <= 5 && y >= 2 && y <= 5;
}

Side Measure(const Position& position, int player, bool opponentHasMen) {
    Side side;
    for (int i = 0; i < kSquareCount; ++i) {
        const std::uint8_t c = position.At(i);
        if (c == 0 || OwnerOf(c) != player) continue;
        const int x = XOf(i), y = YOf(i);
        if (c & kKing) {
            ++side.kings;
            if (InCentre(x, y)) side.positional += kCentreKing;
            if (x == y) side.positional += kLongDiagonalKing;
            continue;
        }
        ++side.men;
        // The index is the rows advanced, 0 to 7: a player 1 man on y = 5 has come 2 rows from row
        // 7 and earns 4.
        side.positional += kAdvance[std::abs(HomeRow(player) - y)];
        // The guard counts only while the enemy still has men that could be crowned on this row.
        if (y == HomeRow(player) && opponentHasMen) side.positional += kHomeGuard;
        if (InCentre(x, y)) side.positional += kCentreMan;
    }
    side.positional += kStep * position.CountSteps(player);
    return side;
}

// How far the player's kings stand from the nearest enemy piece, summed.
int KingDistance(const Position& position, int player) {
    int total = 0;
    for (int i = 0; i < kSquareCount; ++i) {
        const std::uint8_t c = position.At(i);
        if (c == 0 || OwnerOf(c) != player || !(c & kKing)) continue;
        // Larger than any distance on the board, so it stands only when there is no enemy piece.
        int nearest = kBoardSize;
        for (int j = 0; j < kSquareCount; ++j) {
            const std::uint8_t e = position.At(j);
            if (e == 0 || OwnerOf(e) == player) continue;
            // The larger offset is the distance: 3 columns and 5 rows apart is 5.
            nearest = std::min(nearest, std::max(std::abs(XOf(i) - XOf(j)), std::abs(YOf(i) - YOf(j))));
        }
        total += nearest;
    }
    return total;
}

}  // namespace

int EvaluateFor(const Position& position, int player) {
    const int other = Opponent(player);
    const Side mine = Measure(position, player, position.Count(other, false) > 0);
    const Side theirs = Measure(position, other, position.Count(player, false) > 0);
    const int materialMine = mine.men * kMan + mine.kings * kKingValue;
    const int materialTheirs = theirs.men * kMan + theirs.kings * kKingValue;
    const int lead = materialMine - materialTheirs;
    int score = lead + mine.positional - theirs.positional;
    // The side ahead gains by every trade, and its kings go after what is left.
    const int pieces = mine.men + mine.kings + theirs.men + theirs.kings;
    // Multiplying before dividing keeps the fraction: a lead of 100 adds 25 with 20 pieces left
    // and 100 with 8.
    score += lead * (kFullBoard - pieces) / kTradeDivisor;
    if (lead > 0) score -= kKingChase * KingDistance(position, player);
    if (lead < 0) score += kKingChase * KingDistance(position, other);
    return score;
}

}  // namespace checkers::expert
