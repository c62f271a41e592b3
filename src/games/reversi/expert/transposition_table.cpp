/*
 * Sizes the table to a power of two, so masking a key's low bits picks its slot.
 */
#include "games/reversi/expert/transposition_table.h"

#include <algorithm>

namespace reversi::expert {

TranspositionTable::TranspositionTable(int sizeLog2)
    : slots_(std::size_t{1} << sizeLog2), mask_((std::uint64_t{1} << sizeLog2) - 1) {}

void TranspositionTable::Clear() {
    // A default entry has Bound::None, which Probe takes as a miss even for key 0.
    std::fill(slots_.begin(), slots_.end(), TtEntry{});
}

}  // namespace reversi::expert
