#include "platform/sdl/app_window.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// Every display's area without task bars and docks, as far as SDL knows them.
std::vector<WindowRect> UsableDisplays() {
    std::vector<WindowRect> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && bounds.w > 0 && bounds.h > 0)
            displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return displays;
}

}  // namespace

AppWindow::AppWindow(const WindowSetup& setup, engine::Log& log) : log_(log) {
    // Stretched textures (a picture larger than its raster) are filtered rather than blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // With the software renderer the window's pixels go straight to the display; SDL would
    // otherwise load an OpenGL driver just to show them, which costs start-up time and memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const auto displays = UsableDisplays();
    const std::optional<PixelSize> first =
        displays.empty() ? std::nullopt : std::optional<PixelSize>(PixelSize{displays[0].w, displays[0].h});
    const PlacedWindow placed = PlaceWindow(setup.saved, InitialWindowSize(first), displays);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (setup.saved && setup.saved->fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The remembered place is the frame's top-left corner, which is where a window manager puts a
    // new window asked to open at a point; the window then comes back exactly where it was.
    window_.reset(SDL_CreateWindow(setup.title.c_str(), placed.x.value_or(SDL_WINDOWPOS_CENTERED),
                                   placed.y.value_or(SDL_WINDOWPOS_CENTERED), placed.size.w, placed.size.h,
                                   flags));
    if (!window_) {
        log.Write(std::string("Window: cannot open one: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_.get(), kMinimumWindowSize.w, kMinimumWindowSize.h);
    windowed_ = {placed.x.value_or(0), placed.y.value_or(0), placed.size.w, placed.size.h};
    if (!placed.x) SDL_GetWindowPosition(window_.get(), &windowed_.x, &windowed_.y);
    if (setup.driver)
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, setup.driver->c_str(), SDL_HINT_OVERRIDE);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) {
        log.Write(std::string("Window: no renderer of that kind (") + SDL_GetError() + "); trying software");
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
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

bool AppWindow::IsFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void AppWindow::ToggleFullscreen() {
    if (!window_) return;
    const bool leaving = IsFullscreen();
    if (SDL_SetWindowFullscreen(window_.get(), leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        log_.Write(std::string("Window: cannot change fullscreen: ") + SDL_GetError());
        return;
    }
    if (leaving) {
        // Back to where it was, whatever the window system did meanwhile.
        int top = 0;
        int left = 0;
        if (SDL_GetWindowBordersSize(window_.get(), &top, &left, nullptr, nullptr) != 0) top = left = 0;
        SDL_SetWindowSize(window_.get(), windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_.get(), windowed_.x + left, windowed_.y + top);
    }
}

void AppWindow::NoteWindowedPlace() {
    if (!window_ || IsFullscreen()) return;
    const Uint32 flags = SDL_GetWindowFlags(window_.get());
    if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
    // SDL gives the inside's position; the frame's corner is that less the decorations.
    int top = 0;
    int left = 0;
    if (SDL_GetWindowBordersSize(window_.get(), &top, &left, nullptr, nullptr) != 0) top = left = 0;
    SDL_GetWindowPosition(window_.get(), &windowed_.x, &windowed_.y);
    windowed_.x -= left;
    windowed_.y -= top;
    SDL_GetWindowSize(window_.get(), &windowed_.w, &windowed_.h);
}

WindowPlacement AppWindow::Placement() {
    NoteWindowedPlace();
    return {windowed_, IsFullscreen()};
}

}  // namespace sdl
