#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/platform_services.h"
#include "platform/sdl/canvas_fit.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/window_placement.h"

namespace sdl {

// Share of the display's usable height the window takes at start.
inline constexpr float kInitialHeightShare = 0.85f;
inline constexpr PixelSize kFallbackWindowSize{450, 800};

// The first window size: the canvas's portrait shape at about 85% of the usable height (and never
// wider than the usable width); the fallback when the display's size is unknown.
PixelSize InitialWindowSize(std::optional<PixelSize> usableDisplay);

// How the window opens.
struct WindowSetup {
    std::string title;
    // SDL's renderer driver to ask for; nothing lets SDL (and SDL_RENDER_DRIVER) choose.
    std::optional<std::string> driver;
    // Where it was last time, if anywhere.
    std::optional<WindowPlacement> saved;
};

// The resizable, hi-DPI aware window (never smaller than kMinimumWindowSize) and its renderer.
class AppWindow {
  public:
    AppWindow(const WindowSetup& setup, engine::Log& log);
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    bool Ok() const { return window_ && renderer_; }
    SDL_Renderer& Renderer() const { return *renderer_; }
    // The size in window coordinates (what mouse events use) and in output pixels (what is drawn).
    PixelSize WindowSize() const;
    PixelSize OutputSize() const;
    const std::string& RendererName() const { return rendererName_; }

    bool IsFullscreen() const;
    // Fills the screen, or goes back to the window it was.
    void ToggleFullscreen();
    // Notes the window's size and position after it moved or was resized (not while fullscreen,
    // so the windowed place is what is remembered).
    void NoteWindowedPlace();
    // What to remember for the next start: the windowed frame's corner and size, and fullscreen.
    WindowPlacement Placement();

  private:
    engine::Log& log_;
    WindowPtr window_;
    RendererPtr renderer_;
    std::string rendererName_;
    WindowRect windowed_;
};

}  // namespace sdl
