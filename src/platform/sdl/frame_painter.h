#pragma once

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "engine/draw_list.h"
#include "engine/platform_services.h"
#include "platform/sdl/canvas_fit.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/shape_painter.h"
#include "platform/sdl/text_painter.h"

namespace sdl {

// Colours around and under the scenes.
inline constexpr engine::Color kLetterboxColor = engine::Color::Hex(0x24262B);
inline constexpr engine::Color kCanvasColor = engine::Color::Hex(0x3A3D44);
// A picture that cannot be drawn shows as a neutral rounded box of this colour.
inline constexpr engine::Color kPlaceholderColor = engine::Color::Hex(0x9A9A9A, 0.6f);

// Draws one frame's draw list into an SDL renderer of some output size: the letterboxed canvas,
// then every command at the output's pixel size. Rich labels learn where their links landed.
class FramePainter {
  public:
    FramePainter(SDL_Renderer& renderer, std::filesystem::path picturesFolder, FontSet& fonts,
                 engine::Log& log);
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    void Paint(const std::vector<engine::DrawCommand>& commands, PixelSize output);

    std::size_t CachedTextureCount() const;
    // The picture has stopped changing (the loop is about to sleep): the caches drop what was not
    // drawn since the previous sweep, and the memory freed meanwhile goes back to the system (the
    // picture workers' allocator arenas and the rasterizer's buffers would otherwise stay
    // resident: some megabytes after a start).
    void Settle();
    // Caches drop what the frames of this many paints did not use.
    static constexpr int kSweepEveryPaints = 120;

  private:
    // Where a picture command lands, in whole output pixels (with its aspect kept if asked).
    SDL_Rect PictureRect(const engine::DrawCommand& command, const SvgDocument* doc, const CanvasFit& fit);
    void DrawPicture(const engine::DrawCommand& command, const CanvasFit& fit);
    void DrawRichText(const engine::DrawCommand& command, const CanvasFit& fit);
    // Drops the textures and fonts not used since the previous sweep.
    void SweepCaches();

    // Drops every cached texture and font (all of them are for one output size).
    void ClearCaches();

    SDL_Renderer& renderer_;
    PictureCache pictures_;
    ShapePainter shapes_;
    TextPainter text_;
    FontSet& fonts_;
    int paintsSinceSweep_ = 0;
    PixelSize lastOutput_;
};

}  // namespace sdl
