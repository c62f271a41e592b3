#include "games/morris/expert/evaluation.h"

#include <bit>

namespace morris::expert {

namespace {

constexpr int kPiece = 120;
constexpr int kMill = 25;
constexpr int kTwoPlacing = 18;
constexpr int kTwoClosable = 35;
constexpr int kTwoFlying = 60;
constexpr int kTwoIdle = 6;
constexpr int kDoubleMill = 70;
constexpr int kBlocked = 10;
constexpr int kMobility = 4;
// A player down to three pieces, about to fly, is close to losing: each piece counts for more.
constexpr int kLastPieces = 60;

int Side(const Position& p, int player) {
    const Tables& tables = BoardTables();
    const Mask own = p.Pieces(player);
    const Mask theirs = p.Pieces(Rival(player));
    const Mask empty = p.Empty();
    const bool placing = p.Placing();
    const bool flies = p.Flies(player);
    const int onBoard = std::popcount(own);
    const int total = onBoard + p.InHand(player);

    int score = kPiece * total;
    if (total <= 3) score -= kLastPieces * (4 - total);

    // The points a piece of the player could step onto next turn.
    Mask reach = 0;
    int mobility = 0;
    int blocked = 0;
    for (Mask m = own; m != 0; m &= m - 1) {
        const int c = std::countr_zero(m);
        const Mask to = tables.neighbours[static_cast<std::size_t>(c)] & empty;
        reach |= to;
        mobility += std::popcount(to);
        if (to == 0) ++blocked;
    }
    if (!placing && !flies) score += kMobility * mobility - kBlocked * blocked;
    if (placing) score -= (kBlocked / 2) * blocked;

    for (int i = 0; i < kMolinos; ++i) {
        const Mask mill = tables.mills[static_cast<std::size_t>(i)];
        const int mine = std::popcount(own & mill);
        if (mine == 3) {
            score += kMill;
            continue;
        }
        if (mine != 2 || (theirs & mill) != 0) continue;
        const Mask gap = mill & empty;
        const int g = std::countr_zero(gap);
        if (placing) {
            score += p.InHand(player) > 0 ? kTwoPlacing : kTwoIdle;
        } else if (flies) {
            score += kTwoFlying;
        } else {
            // Closable when a piece outside the line stands next to the gap.
            const Mask closers = tables.neighbours[static_cast<std::size_t>(g)] & own & ~mill;
            score += closers != 0 ? kTwoClosable : kTwoIdle;
        }
    }

    // Double mills: a piece of a complete mill next to the gap of another line of two.
    if (!placing && !flies) {
        for (int i = 0; i < kMolinos; ++i) {
            const Mask mill = tables.mills[static_cast<std::size_t>(i)];
            if ((own & mill) != mill) continue;
            for (Mask m = mill; m != 0; m &= m - 1) {
                const int c = std::countr_zero(m);
                for (Mask t = tables.neighbours[static_cast<std::size_t>(c)] & empty; t != 0; t &= t - 1) {
                    const int g = std::countr_zero(t);
                    const Mask after = (own & ~Bit(c)) | Bit(g);
                    if (p.MillAt(after, g)) score += kDoubleMill;
                }
            }
        }
    }
    (void)reach;
    return score;
}

}  // namespace

int EvaluateFor(const Position& position, int player) {
    return Side(position, player) - Side(position, Rival(player));
}

}  // namespace morris::expert
