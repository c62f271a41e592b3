#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/keys.h"

namespace sdl {

// The engine's key for an SDL key with its modifiers; Key::Other for keys the app does not use.
engine::KeyEvent ToKeyEvent(SDL_Keycode code, Uint16 modifiers);

// A key as the command line writes it: an SDL key name ("Left", "Return", "Z"), optionally after
// "ctrl+" and "shift+" in any order and case ("ctrl+shift+c"). Nothing when SDL knows no such key.
std::optional<engine::KeyEvent> KeyFromName(std::string_view name);

}  // namespace sdl
