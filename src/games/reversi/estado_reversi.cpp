/*
 * Scores and tries moves on a copy of the board, apart from the live cells. A snapshot is taken
 * from the match or a grid, a tried move yields a new snapshot with its discs flipped, and the
 * weighted balance rates the result for one player.
 */
#include "games/reversi/estado_reversi.h"

#include <array>

#include "games/reversi/ctrl_ficha_reversi.h"
#include "games/reversi/ctrl_game_reversi.h"

namespace reversi {

namespace {

// Rows are y, columns x.
constexpr std::array<std::array<int, kBoardSize>, kBoardSize> kPesos{{
    {10, 5, 5, 5, 5, 5, 5, 10},
    {5, 1, 1, 1, 1, 1, 1, 5},
    {5, 1, 2, 2, 2, 2, 1, 5},
    {5, 1, 2, 2, 2, 2, 1, 5},
    {5, 1, 2, 2, 2, 2, 1, 5},
    {5, 1, 2, 2, 2, 2, 1, 5},
    {5, 1, 1, 1, 1, 1, 1, 5},
    {10, 5, 5, 5, 5, 5, 5, 10},
}};

}  // namespace

EstadoReversi::EstadoReversi(const Ctrl_GameReversi& game) : matriz(game.ObtTablero()) {}

// Does not check that the move is legal: on a cell that encloses nothing it just places the disc.
// The eight lines share no cell but the start, so their order does not matter.
EstadoReversi EstadoReversi::ObtEstadoMov(int posX, int posY, int iJugador) const {
    EstadoReversi next(*this);
    next.matriz[posX][posY] = static_cast<std::int8_t>(iJugador);
    for (const Direction d : kDirections) next.ConvertirFichas(posX, posY, d.dx, d.dy, iJugador);
    return next;
}

void EstadoReversi::ConvertirFichas(int posX, int posY, int dirX, int dirY, int iJugador) {
    const int count = EnclosedInDirection(matriz, posX, posY, Direction{dirX, dirY}, iJugador);
    std::array<Cell, kMaxFlipsPerDirection> lPos{};
    // From (2,3) going (1,0) with a count of 2, the list is (3,3) and (4,3).
    for (int i = 0; i < count; ++i) lPos[i] = Cell{posX + (i + 1) * dirX, posY + (i + 1) * dirY};
    ConvertirFichas(std::span<const Cell>(lPos.data(), static_cast<std::size_t>(count)), iJugador);
}

void EstadoReversi::ConvertirFichas(std::span<const Cell> lPos, int estadoAct) {
    for (const Cell c : lPos) matriz[c.x][c.y] = static_cast<std::int8_t>(estadoAct);
}

// Holding a corner against one other border cell gives 10 - 5 = 5; for the opponent the same board
// gives -5.
int EstadoReversi::ValorarH(int iJugador) const {
    int value = 0;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const int state = matriz[x][y];
            if (state == iJugador) {
                value += Peso(x, y);
            } else if (state != kEmpty) {
                value -= Peso(x, y);
            }
        }
    }
    return value;
}

int EstadoReversi::Peso(int x, int y) {
    return kPesos[y][x];
}

}  // namespace reversi
