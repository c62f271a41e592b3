#include "platform/sdl/app_window.h"

#include <algorithm>
#include <cmath>

namespace sdl {

PixelSize InitialWindowSize(std::optional<PixelSize> usable) {
    if (!usable || usable->w <= 0 || usable->h <= 0) return kFallbackWindowSize;
    float h = usable->h * kInitialHeightShare;
    float w = h * kCanvasWidth / kCanvasHeight;
    if (w > usable->w * kInitialHeightShare) {
        w = usable->w * kInitialHeightShare;
        h = w * kCanvasHeight / kCanvasWidth;
    }
    return {static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
}

namespace {

// The first display's size without task bars and docks, when SDL knows it.
std::optional<PixelSize> UsableDisplaySize() {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return std::nullopt;
    return PixelSize{bounds.w, bounds.h};
}

}  // namespace

AppWindow::AppWindow(const std::string& title, engine::Log& log) {
    // Stretched textures (a picture larger than its raster) are filtered rather than blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // With the software renderer the window's pixels go straight to the display; SDL would
    // otherwise load an OpenGL driver just to show them, which costs start-up time and memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const PixelSize size = InitialWindowSize(UsableDisplaySize());
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w,
                                   size.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        log.Write(std::string("Window: cannot open one: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_.get(), static_cast<int>(kCanvasWidth / 8),
                             static_cast<int>(kCanvasHeight / 8));
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        log.Write(std::string("Window: no renderer: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0 && info.name) rendererName_ = info.name;
}

PixelSize AppWindow::WindowSize() const {
    PixelSize s;
    if (window_) SDL_GetWindowSize(window_.get(), &s.w, &s.h);
    return s;
}

PixelSize AppWindow::OutputSize() const {
    PixelSize s;
    if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &s.w, &s.h);
    return s;
}

}  // namespace sdl
