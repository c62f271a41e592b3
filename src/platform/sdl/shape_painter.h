#pragma once

#include <SDL.h>

#include <map>
#include <tuple>

#include "engine/geometry.h"
#include "platform/sdl/sdl_handles.h"

namespace sdl {

// Fills rectangles: plain ones directly, turned ones as two triangles, and ones with rounded
// corners from a white mask texture with smooth edges, made once per pixel size and tinted.
class ShapePainter {
  public:
    explicit ShapePainter(SDL_Renderer& renderer) : renderer_(renderer) {}
    ShapePainter(const ShapePainter&) = delete;
    ShapePainter& operator=(const ShapePainter&) = delete;

    // `rect` and `radius` in output pixels; `degrees` turns it clockwise about its centre.
    void Fill(const engine::Rect& rect, float radius, float degrees, engine::Color color);
    // Releases masks not used since the previous sweep.
    void Sweep();

    std::size_t CachedTextureCount() const { return masks_.size(); }

  private:
    struct Mask {
        TexturePtr texture;
        bool used = true;
    };
    SDL_Texture* RoundedMask(int w, int h, int radius);

    SDL_Renderer& renderer_;
    std::map<std::tuple<int, int, int>, Mask> masks_;
};

Uint8 ColorByte(float channel);

}  // namespace sdl
