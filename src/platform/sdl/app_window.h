#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/platform_services.h"
#include "platform/sdl/canvas_fit.h"
#include "platform/sdl/sdl_handles.h"

namespace sdl {

// Share of the display's usable height the window takes at start.
inline constexpr float kInitialHeightShare = 0.85f;
inline constexpr PixelSize kFallbackWindowSize{450, 800};

// The first window size: the canvas's portrait shape at about 85% of the usable height (and never
// wider than the usable width); the fallback when the display's size is unknown.
PixelSize InitialWindowSize(std::optional<PixelSize> usableDisplay);

// The resizable, hi-DPI aware window and its renderer (accelerated with vsync when there is one,
// else SDL's software renderer; SDL_RENDER_DRIVER chooses otherwise).
class AppWindow {
  public:
    AppWindow(const std::string& title, engine::Log& log);
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    bool Ok() const { return window_ && renderer_; }
    SDL_Window* Window() const { return window_.get(); }
    SDL_Renderer& Renderer() const { return *renderer_; }
    // The size in window coordinates (what mouse events use) and in output pixels (what is drawn).
    PixelSize WindowSize() const;
    PixelSize OutputSize() const;
    const std::string& RendererName() const { return rendererName_; }

  private:
    WindowPtr window_;
    RendererPtr renderer_;
    std::string rendererName_;
};

}  // namespace sdl
