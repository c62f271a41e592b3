#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdl {

// The text of an SVG picture with what drawing it needs: its own size (from the viewBox, else
// width and height), and a copy of the text set to draw at any pixel size, stretched if asked.
class SvgDocument {
  public:
    // Nothing when the text has no <svg> element or no size.
    static std::optional<SvgDocument> Parse(std::string text);

    float Width() const { return width_; }
    float Height() const { return height_; }
    bool HasViewBox() const { return hasViewBox_; }
    // The text with its root element sized `w` × `h` pixels and told to fill that box exactly,
    // so a rasterizer draws it sharp at that size even when the aspect differs from the picture's.
    std::string SizedText(int w, int h) const;

  private:
    std::string text_;
    std::size_t rootBegin_ = 0;  // the root element's "<svg" ...
    std::size_t rootEnd_ = 0;    // ... and its closing '>'
    float width_ = 0.0f;
    float height_ = 0.0f;
    bool hasViewBox_ = false;
};

}  // namespace sdl
