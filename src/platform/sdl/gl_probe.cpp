#include "platform/sdl/gl_probe.h"

#include <SDL.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/sdl/sdl_handles.h"

namespace sdl {

namespace {

// glGetString's name for the renderer string, from the OpenGL headers (which the app does not use).
constexpr unsigned int kGlRenderer = 0x1F01;
using GlGetString = const unsigned char* (*)(unsigned int);

// Whether the kernel offers a GPU: a DRM render node or the proprietary NVIDIA device.
bool HasGpuDevice() {
#ifdef __linux__
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().starts_with("renderD")) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
#else
    return true;
#endif
}

}  // namespace

GlProbe ProbeOpenGl() {
    if (!HasGpuDevice()) return {std::nullopt, "no GPU device (/dev/dri/renderD*)"};
    WindowPtr window(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (!window) return {std::nullopt, std::string("no OpenGL window: ") + SDL_GetError()};
    SDL_GLContext context = SDL_GL_CreateContext(window.get());
    if (!context) return {std::nullopt, std::string("no OpenGL context: ") + SDL_GetError()};
    GlProbe probe;
    const auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (name) {
        probe.renderer = reinterpret_cast<const char*>(name);
    } else {
        probe.whyNone = "the OpenGL context names no renderer";
    }
    SDL_GL_DeleteContext(context);
    return probe;
}

}  // namespace sdl
