/*
 * Opens fonts on demand and caches them by key. Measuring goes through Get as well, so it also
 * marks a font as used and keeps it through the next Sweep. Without a font, Get returns nullptr
 * and the measurements are 0. The cache owns the fonts, so a returned pointer must not be kept
 * across sweeps.
 */
#include "platform/sdl/font_set.h"

#include <algorithm>
#include <string>

#include "platform/sdl/cache_sweep.h"

namespace sdl {

FontSet::FontSet(FontFiles files, engine::Log& log) : files_(std::move(files)), log_(log) {}

FontSet::FontSet(std::function<FontFiles()> files, engine::Log& log) : source_(std::move(files)), log_(log) {}

const FontFiles& FontSet::Files() {
    // Only the second constructor sets source_; the first fills files_, so the empty function is
    // never called.
    if (!files_) files_ = source_();
    return *files_;
}

TTF_Font* FontSet::Get(const FontKey& requested) {
    const FontFiles& files = Files();
    if (!files.regular) return nullptr;
    FontKey key = requested;
    // Raised before the lookup, so sizes 2 and 4 share one entry.
    key.pixelSize = std::max(kMinPixelSize, key.pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.used = true;
        return it->second.font.get();
    }
    const bool ownBoldFace = key.bold && files.bold.has_value();
    const std::string file = (ownBoldFace ? *files.bold : *files.regular).string();
    FontPtr font(TTF_OpenFont(file.c_str(), key.pixelSize));
    if (!font) {
        if (!reportedOpenFailure_) log_.Write("Fonts: cannot open " + file + ": " + TTF_GetError());
        reportedOpenFailure_ = true;
        return nullptr;
    }
    if (key.bold && !ownBoldFace) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    TTF_Font* raw = font.get();
    fonts_[key] = Entry{std::move(font), true};
    return raw;
}

float FontSet::Width(std::string_view utf8, const FontKey& key) {
    TTF_Font* font = Get(key);
    if (!font || utf8.empty()) return 0.0f;
    int w = 0;
    int h = 0;
    // The copy supplies the terminating zero that a string_view does not promise.
    if (TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

float FontSet::LineHeight(const FontKey& key) {
    TTF_Font* font = Get(key);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
}

float FontSet::Ascent(const FontKey& key) {
    TTF_Font* font = Get(key);
    return font ? static_cast<float>(TTF_FontAscent(font)) : 0.0f;
}

void FontSet::Sweep() {
    SweepUnused(fonts_);
}

}  // namespace sdl
