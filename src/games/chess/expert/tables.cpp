/*
 * Computes the attack tables and the hash keys of the expert's board, each once, on the first call
 * of its accessor. Squares are numbered rank * 8 + file, and both builders are deterministic, so
 * the contents are the same in every run.
 */
#include "games/chess/expert/tables.h"

#include "games/common/expert/split_mix.h"

namespace chess::expert {

namespace {

constexpr int kRayDirs[8][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr int kKnightJumps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};

bool OnBoard(int f, int r) {
    return f >= 0 && f < 8 && r >= 0 && r < 8;
}

AttackTables Build() {
    AttackTables t{};
    for (int sq = 0; sq < 64; ++sq) {
        const int f = sq & 7, r = sq >> 3;
        t.knightCount[sq] = t.kingCount[sq] = 0;
        // File and rank are tested apart because the square number alone would wrap: from h1 (7)
        // the jump {1, 2} gives 24, which is a4, but file 8 fails OnBoard.
        for (const auto& j : kKnightJumps)
            if (OnBoard(f + j[0], r + j[1]))
                t.knight[sq][t.knightCount[sq]++] = static_cast<std::uint8_t>(sq + j[0] + 8 * j[1]);
        for (const auto& d : kRayDirs)
            if (OnBoard(f + d[0], r + d[1]))
                t.king[sq][t.kingCount[sq]++] = static_cast<std::uint8_t>(sq + d[0] + 8 * d[1]);
        for (int side = 0; side < 2; ++side) {
            const int dr = side == 0 ? 1 : -1;
            t.pawnAttackCount[side][sq] = 0;
            for (int df : {-1, 1})
                if (OnBoard(f + df, r + dr))
                    t.pawnAttack[side][sq][t.pawnAttackCount[side][sq]++] =
                        static_cast<std::uint8_t>(sq + df + 8 * dr);
        }
        // A ray runs to the edge and leaves out its own square, so from a1 direction 0 lists 8, 16
        // and on to 56 and counts 7, the most a ray can hold.
        for (int d = 0; d < 8; ++d) {
            int n = 0;
            for (int ff = f + kRayDirs[d][0], rr = r + kRayDirs[d][1]; OnBoard(ff, rr);
                 ff += kRayDirs[d][0], rr += kRayDirs[d][1])
                t.ray[sq][d][n++] = static_cast<std::uint8_t>(rr * 8 + ff);
            t.rayCount[sq][d] = n;
        }
    }
    return t;
}

using games::expert::SplitMix;

// The keys are drawn in a fixed order from one running state, so reordering these loops changes
// the keys.
ZobristKeys BuildKeys() {
    ZobristKeys z{};
    std::uint64_t state = 0x5EED0F0C4E55ull;
    for (auto& cell : z.piece)
        for (auto& k : cell) k = SplitMix(state);
    z.side = SplitMix(state);
    for (auto& k : z.castling) k = SplitMix(state);
    for (auto& k : z.ep) k = SplitMix(state);
    return z;
}

}  // namespace

const AttackTables& Tables() {
    static const AttackTables tables = Build();
    return tables;
}

const ZobristKeys& Zobrist() {
    static const ZobristKeys keys = BuildKeys();
    return keys;
}

}  // namespace chess::expert
