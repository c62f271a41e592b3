#pragma once

#include <future>
#include <optional>

#include "engine/platform_services.h"
#include "platform/sdl/font_locator.h"

namespace sdl {

// The font files, looked up once: on a worker thread from Start on, or on the spot by the first
// caller of Files when nothing started it. fontconfig reads its configuration and caches for a few
// milliseconds and slows down what runs beside it (SDL's start took about 6 ms longer), so the
// desktop app starts it once its first frame is on screen: the splash's first frame has no text.
class FontLookup {
  public:
    explicit FontLookup(engine::Log& log) : log_(log) {}
    FontLookup(const FontLookup&) = delete;
    FontLookup& operator=(const FontLookup&) = delete;
    // A lookup still running is waited for: it writes to the log.
    ~FontLookup();

    // Begins the lookup on a worker thread, unless it has begun or is done.
    void Start();
    // The files, waiting for the lookup to end (or doing it now when it has not begun).
    const FontFiles& Files();

  private:
    engine::Log& log_;
    std::future<FontFiles> pending_;
    std::optional<FontFiles> files_;
};

}  // namespace sdl
