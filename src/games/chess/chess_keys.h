#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "games/chess/notation.h"
#include "games/common/board_keys.h"
#include "games/common/move_watch.h"

namespace chess {

class Ctrl_GameAjedrez;
class IA_Ajedrez;

// The chess board for the keyboard: the 64 squares as the cursor's points (the promotion
// chooser's four pieces and its button while it is open); a typed move (SAN or coordinates) is
// played as the taps on its two squares, and for a promotion on the chosen piece and the button.
class ChessKeys final : public games::BoardKeys {
  public:
    ChessKeys(Ctrl_GameAjedrez& game, const IA_Ajedrez& ia, engine::Node& squares, engine::Node& chooser,
              bool twoPlayers);

    std::vector<games::BoardPoint> Points() override;
    bool ReadyForGesture() override;
    void Observe() override;
    games::TypedMove Read(std::string_view text) override;
    std::string PositionText() override;
    std::string MatchText() override;

  private:
    engine::Node* Square(Pos pos) const;

    Ctrl_GameAjedrez& game_;
    const IA_Ajedrez& ia_;
    engine::Node& squares_;
    engine::Node& chooser_;
    bool twoPlayers_;
    games::MoveWatch<PosicionAjedrez> watch_;
    // What each square holds and the side to move when last looked at: the position's text is
    // only written again when this changes.
    std::array<int, 65> seen_{};
};

}  // namespace chess
