#pragma once

#include <cstdint>

#include "games/morris/position.h"

namespace morris {

// Counts the sequences of exactly `turnos` complete turns from `e` under the match's rules: a
// placement or a move, and, when it completes a mill, the choice of the removed piece (each
// removable piece is a sequence of its own). A match that ends with the last turn counts as one
// sequence; one that ends earlier counts nothing, and so does a position where it is already over.
std::uint64_t Perft(const EstadoPartida& e, int turnos);

}  // namespace morris
