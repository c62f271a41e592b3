#pragma once

#include <vector>

#include "chess_engine/test_board.h"

namespace chess_engine::testing {

// Positions from seeded self-play games: WHITE plays random pseudo-legal moves, BLACK either a
// random one or the engine's 2-ply choice. Pawns that moved are marked, pawns that reach the far
// row become queens, and a game ends when a king is taken. The same seed gives the same list.
std::vector<TestPosition> SelfPlayPositions(int count, unsigned seed);

// Hand-made positions: tactics, ties, kings en prise, sides without moves, unmoved pawns off
// their starting row, pieces of unknown kind or colour.
std::vector<TestPosition> TacticalPositions();

}  // namespace chess_engine::testing
