#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/app.h"
#include "platform/headless/headless_services.h"
#include "platform/sdl/desktop_loop.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/frame_painter.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_libraries.h"

// The SDL drawing path into a picture in memory (SDL's software renderer), no window needed:
// paint an app's frame, then read pixels back.
class SoftwareCanvas {
  public:
    // With `withFonts` false it behaves as on a machine without the app's font.
    SoftwareCanvas(sdl::PixelSize size, std::filesystem::path picturesFolder, bool withFonts = true)
        : size_(size),
          surface_(SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
          fonts_(withFonts ? sdl::LocateFonts(log) : sdl::FontFiles{}, log),
          painter_(*renderer_, std::move(picturesFolder), fonts_, log) {}

    void Paint(engine::App& app) { Paint(app, size_); }
    // Paints as if the output were `output` pixels (at most the canvas's own size), top left.
    void Paint(engine::App& app, sdl::PixelSize output) {
        std::vector<engine::DrawCommand> commands;
        sdl::CollectDrawList(app, commands);
        painter_.Paint(commands, output);
        SDL_RenderFlush(renderer_.get());
    }
    SDL_Color Pixel(int x, int y) const {
        const Uint32 v = static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
        SDL_Color c;
        SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    bool HasFonts() { return fonts_.Available(); }
    sdl::FramePainter& Painter() { return painter_; }

    headless::CapturedLog log;

  private:
    sdl::SdlLibraries libraries_{0};
    sdl::PixelSize size_;
    sdl::SurfacePtr surface_;
    sdl::RendererPtr renderer_;
    sdl::FontSet fonts_;
    sdl::FramePainter painter_;
};
