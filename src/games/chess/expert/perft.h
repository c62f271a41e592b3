#pragma once

#include <cstdint>

#include "games/chess/expert/position.h"

namespace chess::expert {

// The number of legal move sequences of `depth` plies from `pos` by its rules (left as it was).
std::uint64_t Perft(Position& pos, int depth);

}  // namespace chess::expert
