#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "engine/keys.h"
#include "platform/sdl/canvas_fit.h"
#include "platform/sdl/renderer_choice.h"

namespace sdl {

// A tap on a logical point at an app time, for the screenshot mode.
struct ScheduledTap {
    engine::Vec2 point;
    double time = 0.0;
    friend bool operator==(const ScheduledTap&, const ScheduledTap&) = default;
};

// A key press (`key`) or typed text followed by Enter (`text`) at an app time, for the
// screenshot mode.
struct ScheduledKey {
    std::optional<engine::KeyEvent> key;
    std::string text;
    double time = 0.0;
    friend bool operator==(const ScheduledKey&, const ScheduledKey&) = default;
};

struct ScreenshotOptions {
    std::filesystem::path file;
    std::string scene;
    double seconds = 1.0;
    // Each frame also takes its 1/60 s of wall-clock time, for scenes whose work runs on threads.
    bool realTime = false;
    std::optional<std::string> language;  // a language code written as "PP_language"
    std::string country = "US";
    PixelSize size{720, 1280};
    std::vector<ScheduledTap> taps;  // in time order
    std::vector<ScheduledKey> keys;  // in time order
    // Objects whose world rectangles are printed at the end (for scripts that tap them).
    std::vector<std::string> printRects;
    // The scene goes on with its game's saved match, as the menu's Continue does.
    bool continueMatch = false;
    // The live match's position (as the game writes positions, then "turn P") is printed at the end.
    bool printPosition = false;
};

// What the command line asks for: the window (optionally starting at a scene) or a screenshot.
struct LaunchOptions {
    std::optional<std::string> scene;
    std::optional<ScreenshotOptions> screenshot;
    // The window's renderer, when the command line chooses it.
    std::optional<RendererKind> renderer;
    bool help = false;
    // --no-analytics: events are kept nowhere (the offline stand-in) instead of the local file.
    bool analytics = true;
    bool version = false;
};

// Reads the command line (without the program name). An error names the argument at fault.
std::variant<LaunchOptions, std::string> ParseLaunchOptions(const std::vector<std::string>& args);

std::string UsageText();
// "boardgames VERSION".
std::string VersionText(const std::string& version);

// The scene to start in: the one asked for when it exists; else `preferred` when registered; else
// the first registered one; nothing when there are none.
std::optional<std::string> ChooseStartScene(const std::vector<std::string>& registered,
                                            const std::optional<std::string>& requested,
                                            const std::string& preferred);

}  // namespace sdl
