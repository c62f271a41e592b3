/*
 * Runs one scene in fixed steps, feeds it scheduled taps and keys, and saves the last frame as a
 * PNG. The app draws through a software renderer into a surface in memory, which is what gets
 * saved. Scenes are registered before the requested one is looked up, and each frame's input goes
 * in before its step. The result is 0 on success, 1 when the libraries, the drawing surface or the
 * file fail, 2 for an unknown scene, and 3 when there is no saved match to continue or no position
 * to print.
 */
#include "platform/sdl/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <system_error>
#include <thread>

#include "platform/sdl/desktop_loop.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/frame_painter.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/sdl_platform.h"

namespace sdl {

namespace {

// App time moves by this much a frame however long the frame really takes, so the number of steps
// depends on the options and not on the machine's speed.
constexpr float kStep = 1.0f / 60.0f;
constexpr const char* kLanguageKey = "PP_language";
// The device the pictures are taken on: English, so the app's first-run language is English.
constexpr const char* kScreenshotLanguageName = "English";

// Draws the current frame into the renderer's surface.
void PaintFrame(engine::App& app, FramePainter& painter, SDL_Renderer& renderer, PixelSize size) {
    std::vector<engine::DrawCommand> commands;
    CollectDrawList(app, commands);
    painter.Paint(commands, size);
    // SDL may hold drawing commands back in a batch; the flush makes sure they have reached the
    // surface before its pixels are saved.
    SDL_RenderFlush(&renderer);
}

// One line for a script: "PATH x y w h shown|hidden", or "PATH missing".
void PrintRect(engine::App& app, const std::string& path) {
    engine::Node* node = app.FindObject(path);
    if (!node) {
        std::cout << path << " missing\n";
        return;
    }
    const engine::Rect r = node->WorldRect();
    std::cout << path << ' ' << r.x << ' ' << r.y << ' ' << r.w << ' ' << r.h << ' '
              << (node->ActiveInHierarchy() ? "shown" : "hidden") << '\n';
}

}  // namespace

int RunScreenshot(const ScreenshotOptions& options, const SceneRegistration& registerScenes,
                  const ScreenshotMatch& match) {
    SdlLibraries libraries(0);
    SdlLog log;
    if (!libraries.Ok()) {
        log.Write("Screenshot: " + libraries.Error());
        return 1;
    }
    // The seed and language are fixed and the user's own preferences are left out, so that these
    // do not vary from one run to the next.
    PlatformOptions platformOptions;
    platformOptions.assets = FindAssetsFolder();
    platformOptions.userPreferences = false;
    platformOptions.randomSeed = kScreenshotSeed;
    platformOptions.sound = false;
    platformOptions.languageName = kScreenshotLanguageName;
    platformOptions.country = options.country;
    platformOptions.openUrls = false;
    SdlPlatform platform(platformOptions);
    engine::App& app = platform.App();
    // Set before the scenes are registered and loaded, so they start with this language.
    if (options.language) platform.Preferences().SetString(kLanguageKey, *options.language);
    registerScenes(app);
    if (!app.HasScene(options.scene)) {
        std::string known;
        for (const auto& name : app.SceneNames()) known += (known.empty() ? "" : ", ") + name;
        log.Write("Screenshot: no scene \"" + options.scene +
                  "\" (registered: " + (known.empty() ? "none" : known) + ")");
        return 2;
    }

    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, options.size.w, options.size.h, 32, SDL_PIXELFORMAT_ARGB8888));
    // A missing surface gives a missing renderer, so one check covers both. The surface is
    // declared first and so outlives the renderer that draws into it.
    RendererPtr renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) {
        log.Write(std::string("Screenshot: cannot draw into a picture: ") + SDL_GetError());
        return 1;
    }
    FontSet fonts(LocateFonts(platform.Log()), platform.Log());
    FramePainter painter(*renderer, platform.Assets() / "pictures", fonts, platform.Log());

    app.LoadSceneNow(options.scene);
    if (options.continueMatch) {
        // The scene has started (so has the game manager it builds); Continue loads it again.
        platform.Step(0.0f);
        // A caller that supplies no continueSaved function gets the same answer as one with no
        // saved match.
        if (!match.continueSaved || !match.continueSaved(app, options.scene)) {
            log.Write("Screenshot: no saved match of " + options.scene + " to continue");
            return 3;
        }
    }
    // Rounded because 1/60 is not exact in binary and the quotient can fall just below a whole
    // number. 2 s gives 120 frames; 0.005 s gives none, so no scheduled input is sent.
    const long frames = std::lround(options.seconds / kStep);
    std::size_t nextTap = 0;
    std::size_t nextKey = 0;
    bool enterDue = false;
    const auto started = std::chrono::steady_clock::now();
    for (long frame = 0; frame < frames; ++frame) {
        // The app time at the end of this step. Input due by then is sent before the step: a step
        // from 0.50 to about 0.517 takes a tap set for 0.51. The 1e-9 forgives rounding. Both
        // loops stop at the first entry not yet due, so taps and keys must be listed in order of
        // time.
        const double frameTime = app.AppTime() + kStep;
        while (nextTap < options.taps.size() && options.taps[nextTap].time <= frameTime + 1e-9) {
            // Drawn first, so rich labels know where their links are, as on a screen.
            PaintFrame(app, painter, *renderer, options.size);
            app.PointerDown(options.taps[nextTap].point);
            app.PointerUp(options.taps[nextTap].point);
            ++nextTap;
        }
        // Typed text's Enter comes a frame after the text, as a person's would: a picture taken at
        // the text's time shows the move being typed.
        if (enterDue) app.KeyDown({engine::Key::Enter});
        // Cleared before the keys are read, as they may set it again for the next frame. Texts
        // typed in the same frame share one Enter, and text typed in the last frame gets none.
        enterDue = false;
        for (; nextKey < options.keys.size() && options.keys[nextKey].time <= frameTime + 1e-9; ++nextKey) {
            const ScheduledKey& scheduled = options.keys[nextKey];
            if (scheduled.key) {
                app.KeyDown(*scheduled.key);
            } else {
                app.TextInput(scheduled.text);
                enterDue = true;
            }
        }
        platform.Step(kStep);
        if (options.realTime) {
            // Each deadline is counted from the start, not from the previous frame, so delays do
            // not add up: the frame with index 59 is due about 1 s in. A frame that is already
            // late does not sleep.
            const auto due =
                started + std::chrono::duration<double>((frame + 1) * static_cast<double>(kStep));
            std::this_thread::sleep_until(due);
        }
    }
    PaintFrame(app, painter, *renderer, options.size);
    for (const auto& path : options.printRects) PrintRect(app, path);
    if (options.printPosition) {
        const auto position = match.position ? match.position(app) : std::nullopt;
        // This leaves before the save, so no picture is written, though the rectangles have
        // already been printed.
        if (!position) {
            log.Write("Screenshot: " + options.scene + " shows no match position");
            return 3;
        }
        std::cout << *position;
    }

    // Written next to the target and renamed, so a reader never sees half a file.
    const std::filesystem::path temporary = options.file.string() + ".tmp";
    if (IMG_SavePNG(surface.get(), temporary.string().c_str()) != 0) {
        log.Write("Screenshot: cannot write " + temporary.string() + ": " + IMG_GetError());
        return 1;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, options.file, ec);
    if (ec) {
        log.Write("Screenshot: cannot write " + options.file.string() + ": " + ec.message());
        // The removal reuses the error code, so the message about the rename has to be logged
        // first. A failure to remove is ignored.
        std::filesystem::remove(temporary, ec);
        return 1;
    }
    log.Write("Screenshot: wrote " + options.file.string() + " (scene \"" + options.scene + "\", " +
              std::to_string(options.seconds) + " s, assets from " + platform.Assets().string() + ")");
    return 0;
}

}  // namespace sdl
