#include "platform/sdl/desktop_loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "platform/sdl/frame_pacing.h"
#include "platform/sdl/key_mapping.h"

namespace sdl {

void CollectDrawList(engine::App& app, std::vector<engine::DrawCommand>& out) {
    engine::AppendDrawCommands(app.SceneRoot(), out);
    engine::AppendDrawCommands(app.PersistentRoot(), out);
}

namespace {

// Real seconds between two readings of SDL's performance counter.
double SecondsBetween(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Seconds as whole milliseconds, rounded up, for SDL's waits.
Uint32 CeilMs(double seconds) {
    return static_cast<Uint32>(std::ceil(std::max(0.0, seconds) * 1000.0));
}

}  // namespace

bool DesktopLoop::HandleKey(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Back, as on a phone: the app closes its top panel, leaves a match, or asks to quit.
            // A held key does not go on closing what lies beneath.
            if (!key.repeat) platform_.App().Back();
            return true;
        case SDLK_F11:
            if (!key.repeat) window_.ToggleFullscreen();
            redraw_ = true;
            return true;
        default:
            platform_.App().KeyDown(ToKeyEvent(key.keysym.sym, key.keysym.mod));
            return true;
    }
}

bool DesktopLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            // A shortcut held with Ctrl types nothing.
            if ((SDL_GetModState() & KMOD_CTRL) == 0) platform_.App().TextInput(event.text.text);
            return true;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MOVED:
                    window_.NoteWindowedPlace();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    window_.NoteWindowedPlace();
                    redraw_ = true;
                    break;
                default:
                    break;
            }
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_TERMINATING:
            // A phone may end a backgrounded app without another word.
            platform_.Preferences().Save();
            return true;
        default:
            pointer_.Handle(event, window_.WindowSize(), window_.OutputSize(), platform_.App());
            return true;
    }
}

void DesktopLoop::Present() {
    painter_.Paint(shown_, window_.OutputSize());
    SDL_RenderPresent(&window_.Renderer());
    if (options_.traceFirstFrame) {
        const auto wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
        if (!presentedOnce_) {
            platform_.Log().Write("First frame presented: " + std::to_string(SDL_GetTicks64()) +
                                  " ms after SDL start, wall clock " + std::to_string(wallMs) + " ms (" +
                                  window_.RendererName() + " renderer)");
        }
        if (const std::string& scene = platform_.App().CurrentSceneName(); scene != tracedScene_) {
            tracedScene_ = scene;
            platform_.Log().Write("Scene presented: " + scene + ", wall clock " + std::to_string(wallMs) +
                                  " ms");
        }
    }
    if (!presentedOnce_) {
        if (options_.afterFirstFrame) options_.afterFirstFrame();
        // Looking for a sound device can take a while when there is none; the first frame is
        // already showing by now, and sounds asked for meanwhile start when it is open.
        platform_.Audio().Open();
    }
    presentedOnce_ = true;
}

void DesktopLoop::Run() {
    engine::App& app = platform_.App();
    std::vector<engine::DrawCommand> next;
    Uint64 last = SDL_GetPerformanceCounter();
    double plannedWait = 0.0;
    std::uint64_t stamp = app.ChangeStamp();
    for (;;) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event event;
        bool quit = false;
        // The first frame goes on screen before the events are first looked at (the window's own
        // first events only ask for a frame, which follows at once).
        while (presentedOnce_ && !quit && SDL_PollEvent(&event)) quit = !Handle(event);
        if (quit) break;

        const double elapsed = SecondsBetween(last, frameStart);
        last = frameStart;
        platform_.Step(static_cast<float>(FrameStepSeconds(elapsed, plannedWait)));
        if (app.QuitRequested()) break;

        next.clear();
        CollectDrawList(app, next);
        const bool changed = redraw_ || next != shown_;
        if (changed) {
            settled_ = false;
            shown_.swap(next);
            redraw_ = false;
            Present();
        }
        if (options_.traceFrames) {
            const double worked = SecondsBetween(frameStart, SDL_GetPerformanceCounter());
            frameTimes_.Add(worked);
            if (worked > FrameTimes::kFrameBudget) {
                platform_.Log().Write("Frame over budget: " + std::to_string(worked * 1000.0) +
                                      " ms at app time " + std::to_string(app.AppTime()) + " s in " +
                                      app.CurrentSceneName());
            }
        }
        const bool stampMoved = app.ChangeStamp() != stamp;
        stamp = app.ChangeStamp();

        const double wait = IdleWaitSeconds(FrameActivity{changed, stampMoved, app.NextFrameRequested(),
                                                          app.AppTime(), app.Tasks().NextDueTime()});
        if (wait != 0.0 && (changed || !settled_)) {
            // Nothing moves: what the frames no longer draw is let go, and freed memory goes back
            // to the system, before the loop sleeps (once per still picture).
            painter_.Settle();
            settled_ = true;
        }
        if (wait == kWaitForEvent) {
            // Nothing is pending either: sleep until the user or the system does something.
            SDL_WaitEvent(nullptr);
            plannedWait = kWaitForEvent;
        } else if (wait > 0.0) {
            // Sleep until an event arrives or the next task is due.
            SDL_WaitEventTimeout(nullptr, static_cast<int>(CeilMs(wait)));
            plannedWait = wait;
        } else {
            plannedWait = 0.0;
            const double remaining = kFramePeriod - SecondsBetween(frameStart, SDL_GetPerformanceCounter());
            // Whole milliseconds down, so the next frame is never late because of the sleep.
            if (remaining > 0.0) SDL_Delay(static_cast<Uint32>(remaining * 1000.0));
        }
    }
    if (options_.traceFrames) platform_.Log().Write(frameTimes_.Summary());
    // The preferences are saved once, when the platform ends (after the app's objects, which may
    // still change them as they go).
}

}  // namespace sdl
