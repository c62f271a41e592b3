#pragma once

#include <array>
#include <cstdint>

// Constant tables of the expert's board, built once on first use.
namespace chess::expert {

// Where pieces reach from each square: knight and king targets, pawn captures per side, and the
// rays of the sliders (directions 0-3 straight, 4-7 diagonal), each ray nearest square first.
struct AttackTables {
    std::uint8_t knight[64][8];
    int knightCount[64];
    std::uint8_t king[64][8];
    int kingCount[64];
    std::uint8_t pawnAttack[2][64][2];
    int pawnAttackCount[2][64];
    std::uint8_t ray[64][8][7];
    int rayCount[64][8];
};
const AttackTables& Tables();

// Zobrist keys from a fixed seed, so a position has the same key in every run.
struct ZobristKeys {
    std::uint64_t piece[16][64];
    std::uint64_t side;
    std::uint64_t castling[16];
    std::uint64_t ep[8];
};
const ZobristKeys& Zobrist();

}  // namespace chess::expert
