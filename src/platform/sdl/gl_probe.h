#pragma once

#include "platform/sdl/renderer_choice.h"

namespace sdl {

// Finds out which OpenGL renderer this machine would give the window. On Linux a machine without
// a GPU device node (/dev/dri/renderD*, /dev/nvidia*) has none worth asking; otherwise a hidden
// OpenGL window is opened for a moment and asked for its renderer's name. Needs SDL's video.
GlProbe ProbeOpenGl();

}  // namespace sdl
