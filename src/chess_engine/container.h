#pragma once

#include "chess_engine/move.h"
#include "engine/component.h"
#include "engine/input.h"

namespace chess_engine {

// A square of a pointer-driven board display that holds the move it would stand for. While the
// pointer is over it, it reads the primary button and does nothing with it: the display it
// belonged to was never wired up, and nothing in the app uses it.
class Container final : public engine::Component, public engine::PointerTarget {
  public:
    Move move;

    // Whether the primary button was down the last time the pointer was over the square.
    bool ButtonSeenDown() const { return _buttonSeenDown; }

  protected:
    void Update(float frameTime) override;

  private:
    void _OnPointerOver();

    bool _buttonSeenDown = false;
};

}  // namespace chess_engine
