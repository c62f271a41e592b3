/*
 * Finds legal moves and the discs they turn by walking straight lines on a grid it never changes.
 * LegalMoves starts a walk from each disc of the player; EnclosedInDirection walks the other way,
 * from the placed disc, to count what flips.
 */
#include "games/reversi/board_rules.h"

namespace reversi {

Grid StartGrid() {
    Grid grid{};
    grid[3][3] = kPlayer1;
    grid[4][4] = kPlayer1;
    grid[4][3] = kPlayer2;
    grid[3][4] = kPlayer2;
    return grid;
}

std::optional<Cell> MarkInDirection(const Grid& grid, int x, int y, Direction d, int player) {
    bool enemyFound = false;
    for (int cx = x + d.dx, cy = y + d.dy; OnBoard(cx, cy); cx += d.dx, cy += d.dy) {
        const int state = grid[cx][cy];
        if (state == player) return std::nullopt;
        if (state == kEmpty) {
            // From the start position, player 1's disc at (3,3) going right passes (4,3) and ends
            // here with (5,3).
            if (enemyFound) return Cell{cx, cy};
            return std::nullopt;
        }
        enemyFound = true;
    }
    return std::nullopt;
}

int EnclosedInDirection(const Grid& grid, int x, int y, Direction d, int player) {
    int count = 0;
    for (int cx = x + d.dx, cy = y + d.dy; OnBoard(cx, cy); cx += d.dx, cy += d.dy) {
        const int state = grid[cx][cy];
        if (state == kEmpty) return 0;
        if (state == player) return count;
        ++count;
    }
    return 0;
}

MoveMask LegalMoves(const Grid& grid, int player) {
    MoveMask moves = 0;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            if (grid[x][y] != player) continue;
            for (const Direction d : kDirections) {
                if (const auto target = MarkInDirection(grid, x, y, d, player)) {
                    // A cell reached from several discs sets the same bit once; (5,3) is bit 3 * 8
                    // + 5 = 29. Without a move the mask stays 0.
                    moves |= MoveMask{1} << BitIndex(target->x, target->y);
                }
            }
        }
    }
    return moves;
}

int CountDiscs(const Grid& grid, int state) {
    int count = 0;
    for (const auto& column : grid) {
        for (const std::int8_t cell : column) count += cell == state ? 1 : 0;
    }
    return count;
}

}  // namespace reversi
