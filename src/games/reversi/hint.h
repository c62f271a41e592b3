#pragma once

#include "games/common/match_hint.h"
#include "games/reversi/board_rules.h"
#include "games/reversi/expert/search.h"

namespace reversi {

class Ctrl_GameReversi;

// The position a reversi hint was searched for: the cells and the player to move.
struct PosicionPista {
    Grid grid{};
    int player = 0;
    friend bool operator==(const PosicionPista&, const PosicionPista&) = default;
};

// The reversi hint: the expert's cell for the person to move (an expert move: a cell's bit index),
// marked on that cell. A turn with nothing to play but a pass takes no hint.
class PistaReversi : public games::MatchHint<PosicionPista, int> {
  public:
    Ctrl_GameReversi* game = nullptr;

  protected:
    bool PersonToMove() const override;
    PosicionPista CurrentKey() const override;
    std::function<std::optional<int>(const std::atomic<bool>&)> MakeWork() override;
    std::vector<engine::Rect> SquaresOf(const int& move) const override;
    std::string TextOf(const int& move) const override;
    std::string Name() const override { return "PistaReversi"; }

  private:
    // The searcher and its tables live on the worker, made by the first hint and kept for the next.
    struct SearcherSlot {
        std::unique_ptr<expert::Searcher> searcher;
    };
    std::shared_ptr<SearcherSlot> slot_ = std::make_shared<SearcherSlot>();
};

}  // namespace reversi
