/*
 * Turns moves and scores into UCI text and finds the legal move that a text names.
 */
#include "games/chess/expert/uci_text.h"

#include <cstdlib>

#include "games/chess/expert/search.h"

namespace chess::expert {

namespace {

std::string SquareText(int sq) {
    return {static_cast<char>('a' + FileOf(sq)), static_cast<char>('1' + RankOf(sq))};
}

}  // namespace

std::string ScoreText(int score) {
    if (std::abs(score) > kMateThreshold) {
        // Plies are rounded up to moves: a score of 29997 is 3 plies and gives mate 2, while
        // -29998 gives mate -1.
        const int plies = kMateScore - std::abs(score);
        const int moves = (plies + 1) / 2;
        return "mate " + std::to_string(score > 0 ? moves : -moves);
    }
    return "cp " + std::to_string(score);
}

std::string MoveText(Move m) {
    if (m.IsNone()) return "0000";
    std::string s = SquareText(m.from) + SquareText(m.to);
    if (m.promotion) s += " pnbrqk"[m.promotion];
    return s;
}

// Comparing with the text of each legal move means that illegal or malformed input matches
// nothing.
std::optional<Move> ParseMove(Position& pos, std::string_view text) {
    MoveList legal;
    pos.GenerateLegal(legal);
    for (Move m : legal)
        if (MoveText(m) == text) return m;
    return std::nullopt;
}

}  // namespace chess::expert
