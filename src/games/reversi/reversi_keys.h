#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "games/common/board_keys.h"
#include "games/reversi/notation.h"

namespace reversi {

class Ctrl_GameReversi;

// The reversi board for the keyboard: the 64 cells as the cursor's points, a typed cell ("f5")
// played as a tap on it; a pass is never typed, the match makes it.
class ReversiKeys final : public games::BoardKeys {
  public:
    ReversiKeys(Ctrl_GameReversi& game, engine::Node& cells);

    std::vector<games::BoardPoint> Points() override;
    bool ReadyForGesture() override;
    games::TypedMove Read(std::string_view text) override;
    std::string PositionText() override;
    std::string MatchText() override;

  private:
    engine::Node* Cell(Cell cell) const;

    Ctrl_GameReversi& game_;
    engine::Node& cells_;
};

}  // namespace reversi
