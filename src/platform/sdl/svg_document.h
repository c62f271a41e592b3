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
    std::string SizedText(int w, int h) const { return BandText(w, h, 0, h); }
    // Rows `firstRow` to `firstRow + rows` of the picture drawn `w` × `h` pixels, as a picture of
    // its own (`w` × `rows`): bands of a large picture can be rasterized side by side and stacked.
    // Only for a picture with a viewBox; without one the text is returned unchanged.
    std::string BandText(int w, int h, int firstRow, int rows) const;

  private:
    std::string text_;
    std::size_t rootBegin_ = 0;  // the root element's "<svg" ...
    std::size_t rootEnd_ = 0;    // ... and its closing '>'
    float viewX_ = 0.0f;
    float viewY_ = 0.0f;
    float width_ = 0.0f;
    float height_ = 0.0f;
    bool hasViewBox_ = false;
};

}  // namespace sdl
