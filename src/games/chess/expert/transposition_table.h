#pragma once

#include <cstdint>
#include <vector>

#include "games/chess/expert/move.h"

namespace chess::expert {

// A transposition table: one entry per slot, indexed by the low bits of the Zobrist key and
// checked by the whole key. A deeper entry of the current search is kept over a shallower one.
class TranspositionTable {
  public:
    enum Bound : std::uint8_t { kNone = 0, kExact = 1, kLower = 2, kUpper = 3 };
    struct Entry {
        std::uint64_t key = 0;
        std::uint32_t move = 0;
        std::int16_t score = 0;
        std::int8_t depth = 0;
        std::uint8_t bound = kNone;
        std::uint8_t generation = 0;
    };

    explicit TranspositionTable(std::size_t megabytes = 16);

    // The entry for `key`, or nullptr.
    const Entry* Probe(std::uint64_t key) const;
    void Store(std::uint64_t key, Move move, int score, int depth, Bound bound);
    void Clear();
    // Marks a new search, so entries of earlier ones give way first.
    void NewSearch() { ++generation_; }

  private:
    std::vector<Entry> entries_;
    std::uint64_t mask_ = 0;
    std::uint8_t generation_ = 0;
};

}  // namespace chess::expert
