#pragma once

#include <memory>
#include <string>

#include "games/chess/expert/move.h"
#include "games/chess/expert/search.h"
#include "games/common/match_hint.h"

namespace chess {

class Ctrl_GameAjedrez;

// The chess hint: the expert's move for the person to move under the app's own rules, its piece's
// square and its target square marked. The position is told apart by its FEN.
class PistaAjedrez : public games::MatchHint<std::string, expert::Move> {
  public:
    Ctrl_GameAjedrez* game = nullptr;

  protected:
    bool PersonToMove() const override;
    std::string CurrentKey() const override;
    std::function<std::optional<expert::Move>(const std::atomic<bool>&)> MakeWork() override;
    std::vector<engine::Rect> SquaresOf(const expert::Move& move) const override;
    std::string TextOf(const expert::Move& move) const override;
    std::string Name() const override { return "PistaAjedrez"; }

  private:
    // The searcher and its table live on the worker, made by the first hint and kept for the next.
    struct SearcherSlot {
        std::unique_ptr<expert::Searcher> searcher;
    };
    std::shared_ptr<SearcherSlot> slot_ = std::make_shared<SearcherSlot>();
};

}  // namespace chess
