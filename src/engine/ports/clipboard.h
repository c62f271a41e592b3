#pragma once

#include <string>

namespace engine {

// The system clipboard, where the app puts text for the player to paste elsewhere.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // Replaces the clipboard's text. False (and logged by the platform) when the system refused.
    virtual bool SetText(const std::string& text) = 0;
};

}  // namespace engine
