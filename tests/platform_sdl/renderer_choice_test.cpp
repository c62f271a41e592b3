// Which renderer the window gets: the command line, then SDL_RENDER_DRIVER, then OpenGL only when
// it runs on a GPU.
#include "platform/sdl/renderer_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using sdl::RendererKind;

TEST(RendererChoice, SoftwareUnlessOpenGlRunsOnAGpu) {
    // One row gives the three inputs, the command line's choice, the variable's value and the
    // probe's answer, and then what must follow. An empty driver means that none is named and SDL
    // makes the choice. The probed field tells whether the OpenGL question may be asked at all.
    struct Case {
        const char* what;
        std::optional<RendererKind> option;
        std::optional<std::string> variable;
        sdl::GlProbe probe;
        std::optional<std::string> driver;
        bool probed;
    };
    // A probe holds the renderer's name, or no name and the reason for its absence. Both names
    // here contain LLVM, so a rule that took that word as a sign of software drawing would wrongly
    // turn down the real GPU.
    const sdl::GlProbe gpu{"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", ""};
    const sdl::GlProbe llvmpipe{"llvmpipe (LLVM 15.0.6, 256 bits)", ""};
    // The order of precedence shows in the rows that combine inputs. With Software on the command
    // line, opengl in the variable and a GPU in the probe, the result is software and the probe is
    // not run.
    const Case cases[] = {
        {"a real GPU", {}, {}, gpu, "opengl", true},
        {"Mesa's llvmpipe", {}, {}, llvmpipe, "software", true},
        {"Mesa's softpipe", {}, {}, {"softpipe", ""}, "software", true},
        {"the old swrast", {}, {}, {"Mesa X11 swrast", ""}, "software", true},
        {"a renderer that says it is software", {}, {}, {"Software Rasterizer", ""}, "software", true},
        {"no OpenGL at all", {}, {}, {std::nullopt, "no GPU device"}, "software", true},
        {"--renderer gl on llvmpipe", RendererKind::OpenGl, {}, llvmpipe, "opengl", false},
        {"--renderer software on a GPU", RendererKind::Software, {}, gpu, "software", false},
        {"--renderer beats the variable", RendererKind::Software, "opengl", gpu, "software", false},
        {"SDL_RENDER_DRIVER is left to SDL", {}, "opengles2", llvmpipe, std::nullopt, false},
        {"an empty SDL_RENDER_DRIVER counts as unset", {}, "", llvmpipe, "software", true},
    };
    for (const auto& c : cases) {
        bool probed = false;
        // The probe is passed as a function so that ChooseRenderer can leave it uncalled. The flag
        // records whether it ran and is reset for each row.
        const auto decision = sdl::ChooseRenderer(c.option, c.variable, [&] {
            probed = true;
            return c.probe;
        });
        EXPECT_EQ(decision.driver, c.driver) << c.what;
        EXPECT_EQ(probed, c.probed) << c.what << ": a forced renderer opens no OpenGL window to ask";
        // A reason is due in every case, also when the driver is left to SDL.
        EXPECT_FALSE(decision.reason.empty()) << c.what;
    }
}

TEST(RendererChoice, TheLogSaysWhy) {
    const auto decision = sdl::ChooseRenderer({}, {}, [] {
        return sdl::GlProbe{"llvmpipe (LLVM 15.0.6, 256 bits)", ""};
    });
    EXPECT_NE(decision.reason.find("llvmpipe"), std::string::npos) << decision.reason;
    // Without a renderer name the reason must carry the probe's own error text, so that the log
    // tells a missing GPU from a software renderer.
    const auto none = sdl::ChooseRenderer({}, {}, [] { return sdl::GlProbe{std::nullopt, "no GPU device"}; });
    EXPECT_NE(none.reason.find("no GPU device"), std::string::npos) << none.reason;
}

}  // namespace
