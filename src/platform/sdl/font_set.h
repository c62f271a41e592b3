#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "engine/platform_services.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/text_layout.h"

namespace sdl {

// The open SDL_ttf fonts, one per (pixel size, weight) in use. Sizes follow the window's scale,
// so fonts of sizes no longer drawn are closed by Sweep.
class FontSet final : public TextMeasurer {
  public:
    FontSet(FontFiles files, engine::Log& log);
    // The files are asked of `files` when text is first measured or drawn, not before.
    FontSet(std::function<FontFiles()> files, engine::Log& log);
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool Available() { return Files().regular.has_value(); }
    // The font for `key`, or nullptr when there is none. A missing bold face falls back to the
    // regular one drawn with SDL_ttf's synthetic bold.
    TTF_Font* Get(const FontKey& key);

    float Width(std::string_view utf8, const FontKey& font) override;
    float LineHeight(const FontKey& font) override;
    // Distance from a line's top to its baseline, in pixels.
    float Ascent(const FontKey& font);

    // Closes fonts not used since the previous sweep.
    void Sweep();

    static constexpr int kMinPixelSize = 4;

  private:
    struct Entry {
        FontPtr font;
        bool used = true;
    };
    const FontFiles& Files();

    std::function<FontFiles()> source_;
    std::optional<FontFiles> files_;
    engine::Log& log_;
    std::map<FontKey, Entry> fonts_;
    bool reportedOpenFailure_ = false;
};

}  // namespace sdl
