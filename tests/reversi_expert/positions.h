#pragma once

// Positions for the expert's tests, reached by random legal moves through the board rules from the
// start (a fixed seed, so every run gets the same ones), and the plain minimax over the board rules
// that the exact searches are checked against.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "games/reversi/board_rules.h"
#include "games/reversi/estado_reversi.h"

namespace expert_test {

struct RulesPosition {
    reversi::Grid grid;
    int player = reversi::kPlayer1;
};

// A small deterministic generator (the standard distributions differ between libraries).
class Lcg {
  public:
    explicit Lcg(std::uint64_t seed) : state_(seed * 2862933555777941757ULL + 3037000493ULL) {}
    int Below(int n) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n));
    }

  private:
    std::uint64_t state_;
};

inline reversi::Grid After(const reversi::Grid& grid, int bit, int player) {
    const reversi::Cell c = reversi::CellOfBit(bit);
    return reversi::EstadoReversi(grid).ObtEstadoMov(c.x, c.y, player).matriz;
}

inline int EmptyCells(const reversi::Grid& grid) {
    return reversi::CountDiscs(grid, reversi::kEmpty);
}

// Plays random legal moves (passing when the rules make a player pass) until `empties` cells are
// left; nothing when the game ended before.
inline std::optional<RulesPosition> RandomPosition(Lcg& rng, int empties) {
    RulesPosition p{reversi::StartGrid(), reversi::kPlayer1};
    while (EmptyCells(p.grid) > empties) {
        reversi::MoveMask moves = reversi::LegalMoves(p.grid, p.player);
        if (moves == 0) {
            if (reversi::LegalMoves(p.grid, reversi::Opponent(p.player)) == 0) return std::nullopt;
            p.player = reversi::Opponent(p.player);
            continue;
        }
        for (int i = rng.Below(std::popcount(moves)); i > 0; --i) moves &= moves - 1;
        p.grid = After(p.grid, std::countr_zero(moves), p.player);
        p.player = reversi::Opponent(p.player);
    }
    return p;
}

inline std::vector<RulesPosition> RandomPositions(std::uint64_t seed, int empties, int count) {
    Lcg rng(seed);
    std::vector<RulesPosition> positions;
    while (static_cast<int>(positions.size()) < count) {
        if (auto p = RandomPosition(rng, empties)) positions.push_back(*p);
    }
    return positions;
}

// The final margin of `player` (discs minus the opponent's) with best play from both sides, by
// trying every sequence of moves: no pruning, no ordering, nothing but the board rules.
inline int Minimax(const reversi::Grid& grid, int player) {
    const int other = reversi::Opponent(player);
    reversi::MoveMask moves = reversi::LegalMoves(grid, player);
    if (moves == 0) {
        if (reversi::LegalMoves(grid, other) == 0)
            return reversi::CountDiscs(grid, player) - reversi::CountDiscs(grid, other);
        return -Minimax(grid, other);
    }
    int best = -65;
    for (; moves != 0; moves &= moves - 1)
        best = std::max(best, -Minimax(After(grid, std::countr_zero(moves), player), other));
    return best;
}

}  // namespace expert_test
