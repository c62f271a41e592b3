#pragma once

#include <string_view>

#include "platform/sdl/text_layout.h"

// Every character (UTF-8 code point) is `advance` pixels wide, and lines are `lineHeight` high, so
// a test can work out where each word must land.
class FixedPitchMeasurer final : public sdl::TextMeasurer {
  public:
    float Width(std::string_view utf8, const sdl::FontKey&) override {
        float w = 0.0f;
        for (unsigned char c : utf8) {
            if ((c & 0xC0) != 0x80) w += advance;
        }
        return w;
    }
    float LineHeight(const sdl::FontKey&) override { return lineHeight; }
    float advance = 10.0f;
    float lineHeight = 20.0f;
};
