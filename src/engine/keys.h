#pragma once

#include <string_view>

#include "engine/component.h"

namespace engine {

// The keys the app reacts to; every other key is Other. Letters and digits are Character.
enum class Key { Other, Left, Right, Up, Down, Enter, Space, Backspace, Escape, Character };

// A key pressed on a keyboard, with the modifiers held.
struct KeyEvent {
    Key key = Key::Other;
    char character = 0;  // for Key::Character: the lower-case letter or the digit
    bool ctrl = false;
    bool shift = false;
    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// Implemented by a component that answers the keyboard while its object is the topmost shown
// object with a key or back handler. Objects are asked in drawing order from the top, as for back;
// a shown panel that answers back (and has no key handler) takes keys and text away from what lies
// beneath it, so a board under an open panel hears nothing.
class KeyHandler : public Component {
  public:
    virtual void OnKey(const KeyEvent& key) = 0;
    // Text the keyboard typed (UTF-8), separate from the keys that typed it.
    virtual void OnText(std::string_view text) = 0;
};

}  // namespace engine
