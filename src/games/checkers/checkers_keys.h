#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/checkers/notation.h"
#include "games/common/board_keys.h"

namespace checkers {

class Ctrl_GameDamas;
class Ctrl_IaDamas;

// The checkers board for the keyboard: the 64 squares as the cursor's points; a typed turn
// ("11-15", "26x17x10") is played as the taps on its squares, the piece first, then every
// landing. The turns played so far are told by the controller step by step.
class CheckersKeys final : public games::BoardKeys {
  public:
    CheckersKeys(Ctrl_GameDamas& game, bool twoPlayers);

    std::vector<games::BoardPoint> Points() override;
    bool ReadyForGesture() override;
    void Observe() override;
    games::TypedMove Read(std::string_view text) override;
    std::string PositionText() override;
    std::string MatchText() override;

  private:
    engine::Node* Square(Casilla c) const;

    Ctrl_GameDamas& game_;
    bool twoPlayers_;
    bool started_ = false;
    int firstPlayer_ = kPlayer1;
    std::vector<TurnoDamas> turns_;
};

}  // namespace checkers
