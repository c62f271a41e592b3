#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "games/common/board_keys.h"
#include "games/common/move_watch.h"
#include "games/reversi/notation.h"

namespace reversi {

class Ctrl_GameReversi;
class IA_Reversi;

// A position between two moves: the grid and the player to move.
struct ReversiTurnState {
    Grid grid{};
    int turn = kPlayer1;
};

// The reversi board for the keyboard: the 64 cells as the cursor's points, a typed cell ("f5")
// played as a tap on it; a pass is never typed, the match makes it.
class ReversiKeys final : public games::BoardKeys {
  public:
    ReversiKeys(Ctrl_GameReversi& game, const IA_Reversi& ia, engine::Node& cells, bool twoPlayers);

    std::vector<games::BoardPoint> Points() override;
    bool ReadyForGesture() override;
    void Observe() override;
    games::TypedMove Read(std::string_view text) override;
    std::string PositionText() override;
    std::string MatchText() override;

  private:
    engine::Node* Cell(Cell cell) const;

    Ctrl_GameReversi& game_;
    const IA_Reversi& ia_;
    engine::Node& cells_;
    bool twoPlayers_;
    int firstPlayer_ = kPlayer1;
    games::MoveWatch<ReversiTurnState> watch_;
    // The grid and turn when last looked at: the position's text is only written on a change.
    Grid seenGrid_{};
    int seenTurn_ = 0;
};

}  // namespace reversi
