#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace games::expert {

// A fixed-capacity list of moves on the stack: generating moves never allocates.
template <class Move, int kCapacity>
struct MoveList {
    std::array<Move, kCapacity> moves;
    int size = 0;
    const Move* begin() const { return moves.data(); }
    const Move* end() const { return moves.data() + size; }
    Move& operator[](int i) { return moves[static_cast<std::size_t>(i)]; }
    const Move& operator[](int i) const { return moves[static_cast<std::size_t>(i)]; }
    void Add(Move m) { moves[static_cast<std::size_t>(size++)] = m; }
};

// The number of move paths `depth` turns deep from `position`, made and undone in place, for
// checking a board's move generator against the match's own.
template <class List, class Position>
std::uint64_t Perft(Position& position, int depth) {
    if (depth == 0) return 1;
    List list;
    position.GenerateMoves(list);
    if (depth == 1) return static_cast<std::uint64_t>(list.size);
    std::uint64_t total = 0;
    for (const auto& m : list) {
        position.Make(m);
        total += Perft<List>(position, depth - 1);
        position.Undo(m);
    }
    return total;
}

}  // namespace games::expert
