#pragma once

#include <map>

namespace sdl {

// Drops the entries of a drawing cache that were not used since the previous sweep and marks the
// rest unused, so whatever the next frames no longer draw goes at the sweep after. Each entry has a
// `used` flag that a lookup sets.
template <typename Key, typename Entry>
void SweepUnused(std::map<Key, Entry>& cache) {
    std::erase_if(cache, [](const auto& item) { return !item.second.used; });
    for (auto& [key, entry] : cache) entry.used = false;
}

}  // namespace sdl
