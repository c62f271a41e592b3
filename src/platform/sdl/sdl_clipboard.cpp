/*
 * Hands copied text to the system clipboard, or logs its size and first line instead when the
 * system is not to be used.
 */
#include "platform/sdl/sdl_clipboard.h"

#include <SDL.h>

namespace sdl {

bool SdlClipboard::SetText(const std::string& text) {
    // With no line break, this is the whole text.
    const std::string firstLine = text.substr(0, text.find('\n'));
    if (!useSystem_) {
        log_.Write("Clipboard: " + std::to_string(text.size()) + " bytes, beginning \"" + firstLine + "\"");
        return true;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        log_.Write(std::string("Clipboard: the system refused the text: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace sdl
