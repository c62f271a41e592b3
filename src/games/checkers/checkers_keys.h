#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/checkers/notation.h"
#include "games/common/board_keys.h"

namespace checkers {

class Ctrl_GameDamas;

// The checkers board for the keyboard: the 64 squares as the cursor's points; a typed turn
// ("11-15", "26x17x10") is played as the taps on its squares, the piece first, then every
// landing.
class CheckersKeys final : public games::BoardKeys {
  public:
    explicit CheckersKeys(Ctrl_GameDamas& game);

    std::vector<games::BoardPoint> Points() override;
    bool ReadyForGesture() override;
    games::TypedMove Read(std::string_view text) override;
    std::string PositionText() override;
    std::string MatchText() override;

  private:
    engine::Node* Square(Casilla c) const;

    Ctrl_GameDamas& game_;
};

}  // namespace checkers
