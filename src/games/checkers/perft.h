#pragma once

#include <cstdint>

namespace checkers {

class Ctrl_GameDamas;

// Counts the sequences of `turnos` complete turns from the match's current position, through the
// squares' own queries and the controller's move, capture, chain and crowning code. A chained
// capture is one turn, and every choice of continuation is a sequence of its own; a sequence that
// reaches a player without a legal move before its last turn counts nothing.
//
// The match must be between turns (the options of the player to move checked, nothing waiting)
// and for two players, so that chains wait for taps rather than for the computer. Every move is
// taken back; the match is left as it was found.
std::uint64_t Perft(Ctrl_GameDamas& game, int turnos);

}  // namespace checkers
