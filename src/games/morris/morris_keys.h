#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/common/board_keys.h"
#include "games/morris/notation.h"

namespace morris {

class Ctrl_GameMolino;

// The morris board for the keyboard: the 24 points as the cursor's points; Enter on a piece that
// moves picks it up and Enter on a point drags it there, so no mouse drag is needed; a typed turn
// ("d6", "d6-d5", "d6-d5xa1") is played as the tap or the drag and the removal's tap.
class MorrisKeys final : public games::BoardKeys {
  public:
    explicit MorrisKeys(Ctrl_GameMolino& game);

    std::vector<games::BoardPoint> Points() override;
    bool ReadyForGesture() override;
    bool PicksUp(const games::BoardPoint& point) override;
    games::TypedMove Read(std::string_view text) override;
    std::string PositionText() override;
    std::string MatchText() override;

  private:
    EstadoPartida Live() const;
    engine::Node* Point(int celda) const;

    Ctrl_GameMolino& game_;
};

}  // namespace morris
