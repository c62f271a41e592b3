#pragma once

#include <string>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/input.h"

namespace engine {

// A picture (or a plain coloured rectangle when `picture` is empty) filling its object's rect.
class Image : public Component {
  public:
    Image() = default;
    explicit Image(std::string pictureName, Color tint = Color::White())
        : picture(std::move(pictureName)), color(tint) {}

    std::string picture;  // name of a picture in assets/pictures, without extension
    Color color = Color::White();
    float cornerRadius = 0.0f;  // for plain rectangles
    // Keep the picture's own aspect ratio inside the rect instead of stretching it.
    bool preserveAspect = false;
};

// Opacity applied to an object and everything under it.
class CanvasGroup : public Component {
  public:
    explicit CanvasGroup(float initialAlpha = 1.0f) : alpha(initialAlpha) {}
    float alpha = 1.0f;
};

// An invisible input-taking area: an open panel puts one under its content so that taps do not
// reach the board beneath it.
class InputBlocker : public Component, public PointerTarget {
  public:
    bool HandlesClick() const override { return true; }
};

}  // namespace engine
