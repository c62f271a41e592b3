#pragma once

#include <memory>
#include <string>

#include "games/checkers/board.h"
#include "games/checkers/expert/search.h"
#include "games/common/match_hint.h"

namespace checkers {

class Ctrl_GameDamas;

// The position a checkers hint was searched for: the pieces and the player to move.
struct PosicionPista {
    Board board{};
    int turn = 0;
    friend bool operator==(const PosicionPista&, const PosicionPista&) = default;
};

// The checkers hint: the expert's whole turn for the person to move, its piece's square and every
// square it lands on marked. A chain already begun takes no hint: its way on is the person's.
class PistaDamas : public games::MatchHint<PosicionPista, expert::Move> {
  public:
    Ctrl_GameDamas* game = nullptr;

  protected:
    bool PersonToMove() const override;
    PosicionPista CurrentKey() const override;
    std::function<std::optional<expert::Move>(const std::atomic<bool>&)> MakeWork() override;
    std::vector<engine::Rect> SquaresOf(const expert::Move& move) const override;
    std::string TextOf(const expert::Move& move) const override;
    std::string Name() const override { return "PistaDamas"; }

  private:
    // The searcher and its table live on the worker's jobs, kept from one hint to the next.
    std::shared_ptr<expert::Searcher> searcher_ = std::make_shared<expert::Searcher>();
};

}  // namespace checkers
