#pragma once

#include "engine/component.h"
#include "engine/input.h"

namespace chess_engine {

// A pointer-driven board display's overlay: pressing the primary button while the pointer is over
// it (it being the topmost object that takes input there) destroys every object tagged
// "Highlight", in the scene and among the kept objects. Nothing in the app uses it.
class Overlays final : public engine::Component, public engine::PointerTarget {
  public:
    static constexpr const char* kHighlightTag = "Highlight";

    void OnPointerDown(const engine::PointerEvent& event) override;
};

}  // namespace chess_engine
