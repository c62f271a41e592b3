#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "games/chess/notation.h"
#include "games/common/board_keys.h"

namespace chess {

class Ctrl_GameAjedrez;

// The chess board for the keyboard: the 64 squares as the cursor's points (the promotion
// chooser's four pieces and its button while it is open); a typed move (SAN or coordinates) is
// played as the taps on its two squares, and for a promotion on the chosen piece and the button.
class ChessKeys final : public games::BoardKeys {
  public:
    ChessKeys(Ctrl_GameAjedrez& game, engine::Node& chooser);

    std::vector<games::BoardPoint> Points() override;
    bool ReadyForGesture() override;
    games::TypedMove Read(std::string_view text) override;
    std::string PositionText() override;
    std::string MatchText() override;

  private:
    engine::Node* Square(Pos pos) const;

    Ctrl_GameAjedrez& game_;
    engine::Node& chooser_;
};

}  // namespace chess
