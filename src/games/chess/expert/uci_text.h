#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/chess/expert/position.h"

// Coordinate moves as UCI writes them: from-square, to-square and a promotion letter (e2e4,
// e7e8q). Files a-h are files 0-7 and ranks 1-8 are ranks 0-7 of side 0's view.
namespace chess::expert {

std::string MoveText(Move m);
// A search score as UCI reports it: "cp N" in centipawns for the side to move, or "mate N" in
// moves (negative when the side to move is the one mated).
std::string ScoreText(int score);
// The legal move of `pos` that the text names, or nothing when none does.
std::optional<Move> ParseMove(Position& pos, std::string_view text);

}  // namespace chess::expert
