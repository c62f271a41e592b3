#include "games/chess/expert/evaluation.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "games/chess/expert/tables.h"

namespace chess::expert {

namespace {

// A middlegame and an endgame score, blended by the phase at the end.
struct Score {
    int mg = 0;
    int eg = 0;
    Score& operator+=(Score o) {
        mg += o.mg;
        eg += o.eg;
        return *this;
    }
    Score& operator-=(Score o) {
        mg -= o.mg;
        eg -= o.eg;
        return *this;
    }
};
Score operator*(Score s, int k) {
    return {s.mg * k, s.eg * k};
}

constexpr Score kMaterial[7] = {{0, 0}, {90, 115}, {320, 300}, {335, 320}, {480, 535}, {960, 990}, {0, 0}};
// Phase weight of each kind; the full board sums to kFullPhase.
constexpr int kPhaseWeight[7] = {0, 0, 1, 1, 2, 4, 0};
constexpr int kFullPhase = 24;

// Mobility: per square reached beyond a typical count.
constexpr Score kMobility[7] = {{0, 0}, {0, 0}, {4, 4}, {5, 5}, {2, 4}, {1, 2}, {0, 0}};
constexpr int kTypicalMobility[7] = {0, 0, 4, 6, 7, 13, 0};

constexpr Score kDoubledPawn{-12, -22};
constexpr Score kIsolatedPawn{-10, -14};
// Passed pawn by rank as seen by its owner (0 = own back rank).
constexpr Score kPassedPawn[8] = {{0, 0}, {2, 8}, {5, 14}, {12, 28}, {24, 50}, {40, 85}, {65, 130}, {0, 0}};
constexpr Score kBishopPair{28, 50};
constexpr Score kRookOpenFile{22, 10};
constexpr Score kRookHalfOpenFile{10, 6};
constexpr int kShieldPawnMissing = 13;
constexpr int kTempo = 10;
// King danger: attack units on the king's ring, per attacking kind, turned into a penalty growing
// with their square.
constexpr int kAttackUnits[7] = {0, 0, 2, 2, 3, 5, 0};

// Distance of a square from the board's centre: 0 (d4, e4, d5, e5) to 6 (a corner).
int CentreDistance(int sq) {
    const int f = FileOf(sq), r = RankOf(sq);
    const int df = f < 4 ? 3 - f : f - 4;
    const int dr = r < 4 ? 3 - r : r - 4;
    return df + dr;
}

int SquareDistance(int a, int b) {
    return std::max(std::abs(FileOf(a) - FileOf(b)), std::abs(RankOf(a) - RankOf(b)));
}

// Piece-square terms for side 0; side 1 reads the square mirrored across the middle rank. All of
// them are symmetric between the queen's and the king's wing.
Score PieceSquare(int kind, int sq) {
    const int f = FileOf(sq), r = RankOf(sq);
    const int cd = CentreDistance(sq);
    const int fileCentre = f < 4 ? 3 - f : f - 4;  // 0 for d/e, 3 for a/h
    switch (kind) {
        case kPawn: {
            int mg = (r - 1) * 3 + (fileCentre == 0 ? (r >= 3 ? 14 : (r == 1 ? -6 : 4)) : 0);
            if (fileCentre == 1 && r >= 2) mg += 5;
            return {mg, (r - 1) * 8};
        }
        case kKnight:
            return {24 - 9 * cd + (r == 0 ? -8 : 0), 18 - 7 * cd};
        case kBishop:
            return {12 - 4 * cd + (r == 0 ? -8 : 0), 10 - 4 * cd};
        case kRook:
            return {(r == 6 ? 18 : 0) + (fileCentre <= 1 ? 4 : 0), r == 6 ? 10 : 0};
        case kQueen:
            return {6 - 2 * cd + (r == 0 ? -2 : 0), 14 - 5 * cd};
        case kKing: {
            int mg = r == 0 ? (fileCentre >= 2 ? 22 : (fileCentre == 1 ? 0 : -8)) : -22 * r;
            return {mg, 20 - 8 * cd};
        }
    }
    return {};
}

struct PawnFiles {
    std::array<int, 8> count{};
    // Most advanced and least advanced pawn rank per file, seen from side 0's board.
    std::array<int, 8> minRank{};
    std::array<int, 8> maxRank{};
};

}  // namespace

int Evaluate(const Position& pos) {
    const AttackTables& t = Tables();
    PawnFiles pawns[2];
    for (auto& p : pawns) {
        p.minRank.fill(8);
        p.maxRank.fill(-1);
    }
    int phase = 0;
    for (int sq = 0; sq < 64; ++sq) {
        const Cell c = pos.At(sq);
        if (!c) continue;
        phase += kPhaseWeight[KindOf(c)];
        if (KindOf(c) == kPawn) {
            PawnFiles& p = pawns[SideOf(c)];
            const int f = FileOf(sq), r = RankOf(sq);
            ++p.count[static_cast<std::size_t>(f)];
            p.minRank[static_cast<std::size_t>(f)] = std::min(p.minRank[static_cast<std::size_t>(f)], r);
            p.maxRank[static_cast<std::size_t>(f)] = std::max(p.maxRank[static_cast<std::size_t>(f)], r);
        }
    }
    phase = std::min(phase, kFullPhase);

    // The ring of squares around each king, for the attack count.
    std::array<std::uint64_t, 2> kingRing{};
    for (int side = 0; side < 2; ++side) {
        const int k = pos.KingSquare(side);
        kingRing[static_cast<std::size_t>(side)] = 1ull << k;
        for (int i = 0; i < t.kingCount[k]; ++i)
            kingRing[static_cast<std::size_t>(side)] |= 1ull << t.king[k][i];
    }

    Score total[2];
    int attackUnits[2] = {0, 0};
    int attackers[2] = {0, 0};
    for (int sq = 0; sq < 64; ++sq) {
        const Cell c = pos.At(sq);
        if (!c) continue;
        const int side = SideOf(c), kind = KindOf(c);
        const int own = side == 0 ? sq : sq ^ 56;
        Score& s = total[side];
        s += kMaterial[kind];
        s += PieceSquare(kind, own);
        if (kind == kPawn || kind == kKing) continue;

        const std::uint64_t enemyRing = kingRing[static_cast<std::size_t>(side ^ 1)];
        int reach = 0;
        int ringHits = 0;
        const auto visit = [&](int to) {
            const Cell target = pos.At(to);
            if (!target || SideOf(target) != side) ++reach;
            if (enemyRing >> to & 1) ++ringHits;
        };
        if (kind == kKnight) {
            for (int i = 0; i < t.knightCount[sq]; ++i) visit(t.knight[sq][i]);
        } else {
            const int firstDir = kind == kBishop ? 4 : 0;
            const int lastDir = kind == kRook ? 4 : 8;
            for (int d = firstDir; d < lastDir; ++d) {
                for (int i = 0; i < t.rayCount[sq][d]; ++i) {
                    const int to = t.ray[sq][d][i];
                    visit(to);
                    if (pos.At(to)) break;
                }
            }
        }
        s += kMobility[kind] * (reach - kTypicalMobility[kind]);
        if (ringHits) {
            ++attackers[side];
            attackUnits[side] += kAttackUnits[kind] * std::min(ringHits, 3);
        }
        if (kind == kRook) {
            const int f = FileOf(sq);
            if (!pawns[side].count[static_cast<std::size_t>(f)])
                s += pawns[side ^ 1].count[static_cast<std::size_t>(f)] ? kRookHalfOpenFile : kRookOpenFile;
        }
    }

    for (int side = 0; side < 2; ++side) {
        Score& s = total[side];
        const PawnFiles& mine = pawns[side];
        const PawnFiles& theirs = pawns[side ^ 1];
        if (pos.Count(side, kBishop) >= 2) s += kBishopPair;
        for (int f = 0; f < 8; ++f) {
            const int n = mine.count[static_cast<std::size_t>(f)];
            if (!n) continue;
            if (n > 1) s += kDoubledPawn * (n - 1);
            const bool left = f > 0 && mine.count[static_cast<std::size_t>(f - 1)];
            const bool right = f < 7 && mine.count[static_cast<std::size_t>(f + 1)];
            if (!left && !right) s += kIsolatedPawn * n;
            // The front pawn of the file is passed when no enemy pawn stands ahead of it on its
            // own or a neighbouring file.
            const int front = side == 0 ? mine.maxRank[static_cast<std::size_t>(f)]
                                        : mine.minRank[static_cast<std::size_t>(f)];
            bool passed = true;
            for (int g = std::max(0, f - 1); g <= std::min(7, f + 1) && passed; ++g) {
                if (!theirs.count[static_cast<std::size_t>(g)]) continue;
                passed = side == 0 ? theirs.maxRank[static_cast<std::size_t>(g)] <= front
                                   : theirs.minRank[static_cast<std::size_t>(g)] >= front;
            }
            if (passed) {
                const int rel = side == 0 ? front : 7 - front;
                s += kPassedPawn[rel];
                // In the endgame the kings race to the pawn: own king near, enemy king far.
                const int sq = front * 8 + f;
                const int stop = sq + (side == 0 ? 8 : -8);
                s.eg += 5 * rel *
                        (SquareDistance(pos.KingSquare(side ^ 1), stop) -
                         SquareDistance(pos.KingSquare(side), stop)) /
                        2;
            }
        }
        // Pawn shield in front of a king on its own back two ranks.
        const int k = pos.KingSquare(side);
        const int kr = side == 0 ? RankOf(k) : 7 - RankOf(k);
        if (kr <= 1) {
            int missing = 0;
            for (int f = std::max(0, FileOf(k) - 1); f <= std::min(7, FileOf(k) + 1); ++f) {
                const int r = side == 0 ? mine.minRank[static_cast<std::size_t>(f)]
                                        : mine.maxRank[static_cast<std::size_t>(f)];
                const int rel = side == 0 ? r : 7 - r;
                if (!mine.count[static_cast<std::size_t>(f)] || rel > kr + 2)
                    missing += 2;
                else if (rel == kr + 2)
                    missing += 1;
            }
            s.mg -= kShieldPawnMissing * missing / 2;
        }
        // Danger to the other king, counted only with two attackers or more.
        if (attackers[side] >= 2) {
            const int u = attackUnits[side];
            s.mg += std::min(u * u * 2, 500);
        }
    }

    Score diff = total[0];
    diff -= total[1];
    int score = (diff.mg * phase + diff.eg * (kFullPhase - phase)) / kFullPhase;

    // Without pawns, a lead of less than a rook rarely wins; a bare king is driven to the edge.
    const int strong = score >= 0 ? 0 : 1;
    const int weak = strong ^ 1;
    if (pos.Count(strong, kPawn) == 0) {
        const int lead = pos.NonPawnMaterial(strong) - pos.NonPawnMaterial(weak);
        if (lead < 2) {
            score /= 8;
        } else if (pos.Count(weak, kPawn) == 0 && pos.NonPawnMaterial(weak) == 0) {
            const int push = 10 * CentreDistance(pos.KingSquare(weak)) +
                             6 * (7 - SquareDistance(pos.KingSquare(weak), pos.KingSquare(strong)));
            score += strong == 0 ? push : -push;
        }
    }
    const int forSide = pos.SideToMove() == 0 ? score : -score;
    return forSide + kTempo;
}

}  // namespace chess::expert
