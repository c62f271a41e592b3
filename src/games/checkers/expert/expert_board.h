#pragma once

#include <array>
#include <cstdint>

#include "games/checkers/board.h"
#include "games/common/expert/move_list.h"

// The checkers rules of the match on a compact board of its own, for the expert search: the
// same simple moves, forced captures, man and long king captures and chains as the squares and
// the controller, with a whole turn (a chain included) as one move that is made and undone in
// place. Perft on it is checked against the match's own perft.
namespace checkers::expert {

// A square's content: the owner in the low bits (0 none, 1 or 2) and kKing for a crowned piece.
inline constexpr std::uint8_t kKing = 4;
inline constexpr int kMaxChain = 12;
inline constexpr int kMaxMoves = 128;

constexpr int Index(int x, int y) {
    return y * kBoardSize + x;
}
constexpr int XOf(int index) {
    return index % kBoardSize;
}
constexpr int YOf(int index) {
    return index / kBoardSize;
}
constexpr int OwnerOf(std::uint8_t cell) {
    return cell & 3;
}

// One whole turn: a step, or a capture with every landing of its chain. The captured squares
// and what stood there are kept so that the move can be undone.
struct Move {
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    std::uint8_t captures = 0;  // 0 for a simple step
    bool crowns = false;
    std::array<std::uint8_t, kMaxChain> landings{};
    std::array<std::uint8_t, kMaxChain> captured{};
    std::array<std::uint8_t, kMaxChain> capturedCell{};
    friend bool operator==(const Move& a, const Move& b) {
        if (a.from != b.from || a.to != b.to || a.captures != b.captures) return false;
        for (int i = 0; i < a.captures; ++i) {
            if (a.landings[i] != b.landings[i]) return false;
        }
        return true;
    }
};

using MoveList = games::expert::MoveList<Move, kMaxMoves>;

// The board and the player to move, with a Zobrist key kept up to date by every move.
class Position {
  public:
    Position() = default;
    Position(const Board& board, int toMove);

    int ToMove() const { return toMove_; }
    std::uint8_t At(int index) const { return cells_[static_cast<std::size_t>(index)]; }
    std::uint64_t Key() const { return key_; }
    int Count(int player, bool kings) const;
    Board ToBoard() const;

    // Every legal move of the player to move: all captures (each chain path a move of its own)
    // when there is at least one, else every step. In the squares' order of directions.
    void GenerateMoves(MoveList& list) const;
    // True when the player to move must capture.
    bool MustCapture() const;
    // The steps `player` could make if it were to move, without building the moves; for the
    // evaluation's mobility.
    int CountSteps(int player) const;

    void Make(const Move& move);
    void Undo(const Move& move);
    // Passes the turn without a move; for the evaluation's look at the other side.
    void FlipTurn();

  private:
    void Put(int index, std::uint8_t cell);

    std::array<std::uint8_t, kSquareCount> cells_{};
    int toMove_ = kPlayer1;
    std::uint64_t key_ = 0;
};

// The number of move sequences `depth` turns deep, a chain counting as one turn.
std::uint64_t Perft(Position& position, int depth);

}  // namespace checkers::expert
