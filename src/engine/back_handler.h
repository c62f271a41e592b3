#pragma once

#include <functional>
#include <utility>

#include "engine/component.h"

namespace engine {

// What "back" (a phone's back key, Escape on a desktop) does while this object is the topmost
// shown object that has an answer for it. Objects are asked in drawing order from the top: kept
// objects before the scene, later children before earlier ones, children before their parent;
// hidden objects are skipped. When no shown object answers, the app asks to quit
// (App::QuitRequested).
//
//   panel.AddComponent<BackHandler>([this] { Close(); });   // back closes the panel
//   chooser.AddComponent<BackHandler>(BackHandler::kStayOpen); // back does nothing here
class BackHandler final : public Component {
  public:
    struct StayOpen {};
    static constexpr StayOpen kStayOpen{};

    // Back runs `onBack`.
    explicit BackHandler(std::function<void()> onBack) : onBack_(std::move(onBack)) {}
    // Back is taken and nothing happens: a panel the player has to answer stays open, and nothing
    // beneath it hears of the key.
    explicit BackHandler(StayOpen) {}

    bool Closable() const { return static_cast<bool>(onBack_); }
    void OnBack() {
        if (onBack_) onBack_();
    }

  private:
    std::function<void()> onBack_;
};

}  // namespace engine
