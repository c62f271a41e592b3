#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sdl {

// The two renderers the app chooses between.
enum class RendererKind { Software, OpenGl };

// SDL's name of a renderer ("software", "opengl").
const char* DriverName(RendererKind kind);
// "software" or "gl", as written on the command line; nothing for anything else.
std::optional<RendererKind> ParseRendererKind(std::string_view text);

// What the graphics system offers: the OpenGL renderer's name when OpenGL works, else why not.
struct GlProbe {
    std::optional<std::string> renderer;
    std::string whyNone;
};

// Whether an OpenGL renderer name is a CPU rasterizer (Mesa's llvmpipe, softpipe, swrast, or one
// that calls itself software), which is slower and bigger than SDL's own software renderer.
bool IsSoftwareRasterizer(std::string_view glRenderer);

struct RendererDecision {
    // The SDL driver to ask for; nothing leaves the choice to SDL_RENDER_DRIVER.
    std::optional<std::string> driver;
    // One sentence for the log.
    std::string reason;
};

// The renderer to use: the command line's when given, else SDL_RENDER_DRIVER's when set, else
// OpenGL on a real GPU and the software renderer otherwise. `probe` is called only when the
// choice depends on it (it may open a hidden OpenGL window).
RendererDecision ChooseRenderer(std::optional<RendererKind> option, std::optional<std::string> driverVariable,
                                const std::function<GlProbe()>& probe);

}  // namespace sdl
