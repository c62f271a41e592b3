#pragma once

#include <array>
#include <cstdint>

#include "games/common/expert/move_list.h"
#include "games/morris/geometry.h"
#include "games/morris/position.h"

// The morris rules of the match on a compact board of its own, for the expert search: one bit
// per point for each player, the pieces each still has to place and the player to move. A turn
// is one move: the placement or the step (or flight), and the piece removed when it closes a
// mill. Made and undone in place; perft on it is checked against the match's own perft.
namespace morris::expert {

// Three flying pieces with 21 targets each, times nine pieces to remove, is the most.
inline constexpr int kMaxMoves = 640;
inline constexpr std::int8_t kNone = -1;

struct Move {
    std::int8_t from = kNone;  // kNone for a placement
    std::int8_t to = 0;
    std::int8_t remove = kNone;  // the rival's piece taken after a mill, or kNone
    friend bool operator==(Move, Move) = default;
};

using MoveList = games::expert::MoveList<Move, kMaxMoves>;

using Mask = std::uint32_t;

// The neighbours of each point and the mills through it, as bit masks.
struct Tables {
    std::array<Mask, kPuntos> neighbours{};
    std::array<std::array<Mask, 2>, kPuntos> millsThrough{};
    std::array<Mask, kMolinos> mills{};
};
// Built on first use from the geometry's tables (which are themselves built at start-up).
const Tables& BoardTables();

class Position {
  public:
    Position() = default;
    explicit Position(const EstadoPartida& estado);

    int ToMove() const { return toMove_; }
    Mask Pieces(int player) const { return pieces_[static_cast<std::size_t>(player - 1)]; }
    int InHand(int player) const { return hand_[static_cast<std::size_t>(player - 1)]; }
    int OnBoard(int player) const;
    bool Placing() const { return hand_[0] + hand_[1] > 0; }
    bool Flies(int player) const { return OnBoard(player) <= 3 && InHand(player) == 0; }
    Mask Empty() const { return ~(pieces_[0] | pieces_[1]) & kAllPoints; }
    std::uint64_t Key() const { return key_; }
    EstadoPartida ToEstado() const;

    // Every legal turn of the player to move; none when that player has lost (two pieces and
    // nothing to place, or no move in the moving phase).
    void GenerateMoves(MoveList& list) const;
    // The player to move has lost: GenerateMoves would find nothing.
    bool Lost() const;
    void Make(const Move& m);
    void Undo(const Move& m);

    // `player` has a complete mill through `point`.
    bool MillAt(Mask own, int point) const;
    // The rival's pieces that may be taken: those outside its complete mills, or all of them.
    Mask Removable(int rival) const;

    static constexpr Mask kAllPoints = (Mask{1} << kPuntos) - 1;

  private:
    void AddTurn(int from, int to, MoveList& list) const;
    void Toggle(int player, int point);
    void SetHand(int player, int count);

    std::array<Mask, 2> pieces_{};
    std::array<int, 2> hand_{kFichasPorJugador, kFichasPorJugador};
    int toMove_ = kJugador1;
    std::uint64_t key_ = 0;
};

std::uint64_t Perft(Position& position, int depth);

}  // namespace morris::expert
