/*
 * Settles which SDL render driver to ask for and words the reason for the log. The rules are tried
 * in order and the first that applies returns, with the OpenGL probe last.
 */
#include "platform/sdl/renderer_choice.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace sdl {

// These are SDL's own driver names, so OpenGL is "opengl" here but "gl" on the command line. Any
// kind other than Software gives "opengl".
const char* DriverName(RendererKind kind) {
    return kind == RendererKind::Software ? "software" : "opengl";
}

std::optional<RendererKind> ParseRendererKind(std::string_view text) {
    if (text == "software") return RendererKind::Software;
    if (text == "gl") return RendererKind::OpenGl;
    return std::nullopt;
}

bool IsSoftwareRasterizer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // The marks are in lower case and may stand anywhere in the name. The lambda takes an unsigned
    // char because std::tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array kMarks{"llvmpipe", "softpipe", "swrast", "software"};
    return std::any_of(kMarks.begin(), kMarks.end(),
                       [&](const char* mark) { return lower.find(mark) != std::string::npos; });
}

RendererDecision ChooseRenderer(std::optional<RendererKind> option, std::optional<std::string> driverVariable,
                                const std::function<GlProbe()>& probe) {
    if (option) return {DriverName(*option), std::string("asked for with --renderer")};
    // A variable that is set but empty counts as not set and falls through to the probe.
    if (driverVariable && !driverVariable->empty())
        return {std::nullopt, "SDL_RENDER_DRIVER asks for \"" + *driverVariable + "\""};
    const GlProbe gl = probe();
    if (!gl.renderer) return {DriverName(RendererKind::Software), "no OpenGL: " + gl.whyNone};
    if (IsSoftwareRasterizer(*gl.renderer))
        return {DriverName(RendererKind::Software), "OpenGL would draw on the CPU (" + *gl.renderer +
                                                        "), which costs more than SDL's software renderer"};
    return {DriverName(RendererKind::OpenGl), "OpenGL runs on a GPU (" + *gl.renderer + ")"};
}

}  // namespace sdl
