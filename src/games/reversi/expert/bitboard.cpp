/*
 * Finds moves and flips by shifting whole 64-bit sets one cell at a time, and converts between
 * those sets and the board rules' grid. Moves and Flips each join the results of a helper
 * instantiated for the eight directions, and those helpers rest on Step to keep discs from
 * wrapping round the board. No state is kept between calls.
 */
#include "games/reversi/expert/bitboard.h"

namespace reversi::expert {

namespace {

// Each byte is a row with x = 0 in its lowest bit, so 0xFE drops column 0 and 0x7F drops column 7.
// Without the mask, bit 7 (x 7, y 0) shifted left by 1 would land on bit 8 (x 0, y 1).
constexpr Bits kNotColumn0 = 0xFEFEFEFEFEFEFEFEULL;
constexpr Bits kNotColumn7 = 0x7F7F7F7F7F7F7F7FULL;

// One step in each of the eight directions, with the cells that wrapped to the other edge removed.
// x + 1 is a left shift by 1, y + 1 a left shift by 8.
template <int kDir>
constexpr Bits Step(Bits b) {
    if constexpr (kDir == 0) return (b << 1) & kNotColumn0;  // x + 1
    if constexpr (kDir == 1) return (b >> 1) & kNotColumn7;  // x - 1
    // Needs no mask: bits leaving the first or last row fall out of the word.
    if constexpr (kDir == 2) return b << 8;                  // y + 1
    if constexpr (kDir == 3) return b >> 8;                  // y - 1
    if constexpr (kDir == 4) return (b << 9) & kNotColumn0;  // x + 1, y + 1
    if constexpr (kDir == 5) return (b << 7) & kNotColumn7;  // x - 1, y + 1
    if constexpr (kDir == 6) return (b >> 7) & kNotColumn0;  // x + 1, y - 1
    if constexpr (kDir == 7) return (b >> 9) & kNotColumn7;  // x - 1, y - 1
    return 0;
}

template <int kDir>
Bits MovesInDirection(Bits me, Bits opp) {
    // A run of opponent discs starting next to one of the mover's discs, at most six long.
    Bits run = Step<kDir>(me) & opp;
    run |= Step<kDir>(run) & opp;
    run |= Step<kDir>(run) & opp;
    run |= Step<kDir>(run) & opp;
    run |= Step<kDir>(run) & opp;
    run |= Step<kDir>(run) & opp;
    // One step past every run cell, so the result can include occupied cells; Moves removes them.
    return Step<kDir>(run);
}

template <int kDir>
Bits FlipsInDirection(Bits me, Bits opp, Bits placed) {
    Bits line = 0;
    Bits cell = Step<kDir>(placed);
    // Ends at the board's edge too, where the cell becomes 0.
    while (cell & opp) {
        line |= cell;
        cell = Step<kDir>(cell);
    }
    // The line turns only if a disc of the mover closes it.
    return (cell & me) ? line : 0;
}

}  // namespace

Bits Moves(Bits me, Bits opp) {
    const Bits moves = MovesInDirection<0>(me, opp) | MovesInDirection<1>(me, opp) |
                       MovesInDirection<2>(me, opp) | MovesInDirection<3>(me, opp) |
                       MovesInDirection<4>(me, opp) | MovesInDirection<5>(me, opp) |
                       MovesInDirection<6>(me, opp) | MovesInDirection<7>(me, opp);
    return moves & ~(me | opp);
}

Bits Flips(Bits me, Bits opp, int square) {
    // The square must be 0 to 63: kPass or kNoMove would be an invalid shift count.
    const Bits placed = Bits{1} << square;
    if ((me | opp) & placed) return 0;
    return FlipsInDirection<0>(me, opp, placed) | FlipsInDirection<1>(me, opp, placed) |
           FlipsInDirection<2>(me, opp, placed) | FlipsInDirection<3>(me, opp, placed) |
           FlipsInDirection<4>(me, opp, placed) | FlipsInDirection<5>(me, opp, placed) |
           FlipsInDirection<6>(me, opp, placed) | FlipsInDirection<7>(me, opp, placed);
}

Bits Neighbours(Bits discs) {
    const Bits around = Step<0>(discs) | Step<1>(discs) | Step<2>(discs) | Step<3>(discs) | Step<4>(discs) |
                        Step<5>(discs) | Step<6>(discs) | Step<7>(discs);
    // Adjacent discs step onto each other, hence the mask.
    return around & ~discs;
}

Board FromGrid(const Grid& grid, int player) {
    Board board;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            const Bits bit = Bits{1} << BitIndex(x, y);
            if (grid[x][y] == player) {
                board.me |= bit;
            } else if (grid[x][y] != kEmpty) {
                // Any other non-empty value counts as the opponent's.
                board.opp |= bit;
            }
        }
    }
    return board;
}

Grid ToGrid(const Board& board, int player) {
    Grid grid{};
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            const Bits bit = Bits{1} << BitIndex(x, y);
            if (board.me & bit) {
                grid[x][y] = static_cast<std::int8_t>(player);
            } else if (board.opp & bit) {
                grid[x][y] = static_cast<std::int8_t>(Opponent(player));
            }
        }
    }
    return grid;
}

}  // namespace reversi::expert
