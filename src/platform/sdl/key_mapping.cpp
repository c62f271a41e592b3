/*
 * Turns SDL key codes, and key names typed on a command line, into the engine's key events.
 * KeyFromName peels the modifier prefixes off a name, lets SDL look up the rest, and hands code
 * and modifiers to ToKeyEvent, so a named key and a pressed one go through the same mapping.
 * Nothing is kept between calls.
 */
#include "platform/sdl/key_mapping.h"

#include <cctype>

namespace sdl {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Only the text is lowered, so the prefix must be given in lower case. The cast keeps
        // tolower defined for bytes above 127.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

engine::KeyEvent ToKeyEvent(SDL_Keycode code, Uint16 modifiers) {
    engine::KeyEvent event;
    event.ctrl = (modifiers & KMOD_CTRL) != 0;
    event.shift = (modifiers & KMOD_SHIFT) != 0;
    switch (code) {
        case SDLK_LEFT:
            event.key = engine::Key::Left;
            break;
        case SDLK_RIGHT:
            event.key = engine::Key::Right;
            break;
        case SDLK_UP:
            event.key = engine::Key::Up;
            break;
        case SDLK_DOWN:
            event.key = engine::Key::Down;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            event.key = engine::Key::Enter;
            break;
        case SDLK_SPACE:
            event.key = engine::Key::Space;
            break;
        case SDLK_BACKSPACE:
            event.key = engine::Key::Backspace;
            break;
        case SDLK_ESCAPE:
            event.key = engine::Key::Escape;
            break;
        default:
            // SDL's codes for these keys are their ASCII values, so the cast gives 'a' to 'z' or
            // '0' to '9'. A shifted letter stays lower case, with the shift flag set beside it.
            if ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9)) {
                event.key = engine::Key::Character;
                event.character = static_cast<char>(code);
            }
            break;
    }
    return event;
}

std::optional<engine::KeyEvent> KeyFromName(std::string_view name) {
    Uint16 modifiers = 0;
    // Each round strips one prefix, until a round finds none: "ctrl+shift+c" becomes "shift+c",
    // then "c". A repeated prefix changes nothing, as its bit is already set.
    for (bool more = true; more;) {
        more = false;
        if (StartsWithNoCase(name, "ctrl+")) {
            modifiers |= KMOD_LCTRL;
            name.remove_prefix(5);
            more = true;
        } else if (StartsWithNoCase(name, "shift+")) {
            modifiers |= KMOD_LSHIFT;
            name.remove_prefix(6);
            more = true;
        }
    }
    if (name.empty()) return std::nullopt;
    const SDL_Keycode code = SDL_GetKeyFromName(std::string(name).c_str());
    if (code == SDLK_UNKNOWN) return std::nullopt;
    return ToKeyEvent(code, modifiers);
}

}  // namespace sdl
