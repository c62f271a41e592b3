#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "games/common/expert/split_mix.h"
#include "games/reversi/expert/bitboard.h"

// Zobrist keys of positions seen from the mover. A node keeps two keys: `key` with the mover's
// discs under the first table and the opponent's under the second, and `swapped` with the tables
// exchanged, which is the key of the same discs with the other player to move. A move or a pass
// then updates both from the flipped cells alone.
namespace reversi::expert {

struct ZobristKeys {
    std::uint64_t key = 0;
    std::uint64_t swapped = 0;
    friend bool operator==(const ZobristKeys&, const ZobristKeys&) = default;
};

namespace zobrist_detail {

struct Tables {
    std::array<std::uint64_t, 64> mover{};
    std::array<std::uint64_t, 64> opponent{};
    std::array<std::uint64_t, 64> both{};  // mover ^ opponent
};

// splitmix64 from a fixed seed, computed at compile time: the same keys (and node counts) on every
// run.
constexpr Tables MakeTables() {
    Tables t;
    std::uint64_t state = 0x5EED0F0E11E5ULL;
    auto next = [&state] { return games::expert::SplitMix(state); };
    for (int s = 0; s < 64; ++s) {
        t.mover[s] = next();
        t.opponent[s] = next();
        t.both[s] = t.mover[s] ^ t.opponent[s];
    }
    return t;
}

inline constexpr Tables kTables = MakeTables();

}  // namespace zobrist_detail

inline ZobristKeys KeysOf(const Board& board) {
    const auto& t = zobrist_detail::kTables;
    ZobristKeys keys;
    for (Bits b = board.me; b != 0; b &= b - 1) {
        keys.key ^= t.mover[std::countr_zero(b)];
        keys.swapped ^= t.opponent[std::countr_zero(b)];
    }
    for (Bits b = board.opp; b != 0; b &= b - 1) {
        keys.key ^= t.opponent[std::countr_zero(b)];
        keys.swapped ^= t.mover[std::countr_zero(b)];
    }
    return keys;
}

// The keys after the mover played `square` turning `flips`.
inline ZobristKeys KeysAfterMove(const ZobristKeys& keys, int square, Bits flips) {
    const auto& t = zobrist_detail::kTables;
    std::uint64_t turned = 0;
    for (Bits f = flips; f != 0; f &= f - 1) turned ^= t.both[std::countr_zero(f)];
    return {keys.swapped ^ turned ^ t.opponent[square], keys.key ^ turned ^ t.mover[square]};
}

inline ZobristKeys KeysAfterPass(const ZobristKeys& keys) {
    return {keys.swapped, keys.key};
}

}  // namespace reversi::expert
