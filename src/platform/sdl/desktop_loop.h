#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "platform/sdl/app_window.h"
#include "platform/sdl/frame_painter.h"
#include "platform/sdl/frame_times.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/sdl_platform.h"

namespace sdl {

// Everything visible this frame: the scene, then the kept objects on top.
void CollectDrawList(engine::App& app, std::vector<engine::DrawCommand>& out);

// The desktop app's main loop: events, the app's step, drawing when the picture changed, and
// sleeping while nothing moves (until the next delayed task, or an event, wakes it).
class DesktopLoop {
  public:
    struct Options {
        // Log when the first frame was presented, and the first frame of each scene after it
        // (for start-up measurements: the menu on screen is the splash done).
        bool traceFirstFrame = false;
        // Log the frames' work times when the loop ends (for measuring that no frame waits).
        bool traceFrames = false;
        // Called once the first frame is on screen, for work that need not delay it.
        std::function<void()> afterFirstFrame;
    };
    DesktopLoop(SdlPlatform& platform, AppWindow& window, FramePainter& painter, Options options)
        : platform_(platform), window_(window), painter_(painter), options_(options) {}

    // Runs until the window is closed, or until Escape (a phone's back key) finds nothing left to
    // close; the preferences are saved before it returns.
    void Run();

  private:
    // Handles one event; false when it asks the app to quit.
    bool Handle(const SDL_Event& event);
    bool HandleKey(const SDL_KeyboardEvent& key);
    // Paints what is shown and puts it on screen; after the first frame, starts what waited for it
    // and opens the sound device.
    void Present();

    SdlPlatform& platform_;
    AppWindow& window_;
    FramePainter& painter_;
    Options options_;
    FrameTimes frameTimes_;
    PointerInput pointer_;
    std::vector<engine::DrawCommand> shown_;
    bool redraw_ = true;
    bool presentedOnce_ = false;
    // Whether the painter was told that the picture stopped changing since the last paint.
    bool settled_ = false;
    std::string tracedScene_;
};

}  // namespace sdl
