/*
 * Keeps one search result per slot, the slot chosen by masking the key, so Store and Probe touch a
 * single entry.
 */
#include "games/chess/expert/transposition_table.h"

namespace chess::expert {

TranspositionTable::TranspositionTable(std::size_t megabytes) {
    // The count stays a power of two so that count - 1 works as a mask; with 24-byte entries, 16
    // megabytes give 524288 slots.
    std::size_t count = 1;
    while (count * 2 * sizeof(Entry) <= megabytes * 1024 * 1024) count *= 2;
    entries_.resize(count);
    mask_ = count - 1;
}

const TranspositionTable::Entry* TranspositionTable::Probe(std::uint64_t key) const {
    const Entry& e = entries_[key & mask_];
    return e.bound != kNone && e.key == key ? &e : nullptr;
}

void TranspositionTable::Store(std::uint64_t key, Move move, int score, int depth, Bound bound) {
    Entry& e = entries_[key & mask_];
    // Depth protects an entry only against the same position in the same search, and an exact
    // score still replaces it; another key takes the slot regardless.
    if (e.key == key && e.generation == generation_ && depth < e.depth && bound != kExact) return;
    // Keep the old move when the new result has none for the same position.
    const std::uint32_t bits = move.IsNone() && e.key == key ? e.move : move.Bits();
    e = Entry{key,   bits,       static_cast<std::int16_t>(score), static_cast<std::int8_t>(depth),
              bound, generation_};
}

void TranspositionTable::Clear() {
    for (Entry& e : entries_) e = Entry{};
}

}  // namespace chess::expert
