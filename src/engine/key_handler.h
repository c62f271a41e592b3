#pragma once

#include <functional>
#include <utility>

#include "engine/component.h"

namespace engine {

// Keys the app answers beside back (which has its own handler).
enum class Key { Space };

// What a key does while this object is the topmost shown object with a handler for that key,
// asked in the same order as back handlers: kept objects before the scene, later children before
// earlier ones, children before their parent; hidden objects are skipped. A key nobody answers is
// ignored.
//
//   panel.AddComponent<KeyHandler>(Key::Space, [this] { ShowBoard(); });
class KeyHandler final : public Component {
  public:
    KeyHandler(Key key, std::function<void()> onKey) : key_(key), onKey_(std::move(onKey)) {}

    Key Answers() const { return key_; }
    void OnKey() {
        if (onKey_) onKey_();
    }

  private:
    Key key_;
    std::function<void()> onKey_;
};

}  // namespace engine
