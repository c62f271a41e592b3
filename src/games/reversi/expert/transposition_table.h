#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What earlier visits found about positions, by Zobrist key: a score bound at a depth and the best
// move. One slot per index; a new position takes the slot, the same position keeps the deeper
// result.
namespace reversi::expert {

enum class Bound : std::uint8_t { None, Lower, Upper, Exact };

struct TtEntry {
    std::uint64_t key = 0;
    std::int32_t score = 0;
    std::int8_t move = -1;
    std::int8_t depth = -1;
    Bound bound = Bound::None;
};

class TranspositionTable {
  public:
    // 2^sizeLog2 slots of 16 bytes.
    explicit TranspositionTable(int sizeLog2);

    // The entry stored for `key`, or null.
    const TtEntry* Probe(std::uint64_t key) const {
        const TtEntry& e = slots_[key & mask_];
        return (e.bound != Bound::None && e.key == key) ? &e : nullptr;
    }
    void Store(std::uint64_t key, int depth, int score, Bound bound, int move) {
        TtEntry& e = slots_[key & mask_];
        if (e.key == key && e.bound != Bound::None && e.depth > depth) return;
        e = {key, score, static_cast<std::int8_t>(move), static_cast<std::int8_t>(depth), bound};
    }
    void Clear();

  private:
    std::vector<TtEntry> slots_;
    std::uint64_t mask_;
};

}  // namespace reversi::expert
