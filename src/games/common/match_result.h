#pragma once

#include <string_view>

#include "games/common/match_record.h"

namespace games {

// The result token of a finished match: "1-0" when player 1 won, "0-1" for player 2, the draw's
// token for 0.
constexpr std::string_view ResultOf(int winner) {
    return winner == 1 ? kResultPlayer1 : winner == 2 ? kResultPlayer2 : kResultDraw;
}

}  // namespace games
