#pragma once

#include <memory>
#include <string>

#include "games/common/match_hint.h"
#include "games/morris/expert/search.h"
#include "games/morris/position.h"

namespace morris {

class Ctrl_GameMolino;

// The position a morris hint was searched for: the points, the pieces still to place and the
// player to move.
struct PosicionPista {
    Tablero t{};
    std::array<int, 2> faltan{};
    int turno = 0;
    friend bool operator==(const PosicionPista&, const PosicionPista&) = default;
};

// The morris hint: the expert's whole turn for the person to move, its piece's point (when it
// moves one) and its target marked with the hint's frame, and the rival's piece it would take after
// a mill with the capture ring. A removal already due takes no hint: the turn is half played.
class PistaMolino : public games::MatchHint<PosicionPista, expert::Move> {
  public:
    Ctrl_GameMolino* game = nullptr;

  protected:
    bool PersonToMove() const override;
    PosicionPista CurrentKey() const override;
    std::function<std::optional<expert::Move>(const std::atomic<bool>&)> MakeWork() override;
    std::vector<engine::Rect> SquaresOf(const expert::Move& move) const override;
    std::string PictureOf(const expert::Move& move, std::size_t i) const override;
    std::string TextOf(const expert::Move& move) const override;
    std::string Name() const override { return "PistaMolino"; }

  private:
    std::shared_ptr<expert::Searcher> searcher_ = std::make_shared<expert::Searcher>();
};

}  // namespace morris
