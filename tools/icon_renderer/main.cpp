// Draws the app's icon at the usual sizes of a desktop's icon theme.
//   icon_renderer ICON.svg OUT_DIR SIZE...   writes OUT_DIR/SIZExSIZE.png for each size
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/sdl/svg_png.h"

// Sizes are handled one at a time in argument order, so the images written before a bad size or a
// failed one stay in the output directory. The exit status is 2 for wrong usage or a bad size, 1
// when an image cannot be made and 0 when all were written.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: icon_renderer ICON.svg OUT_DIR SIZE...  (sizes 16 to 1024 pixels)\n");
        return 2;
    }
    const std::filesystem::path svg = argv[1];
    const std::filesystem::path out = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    for (int i = 3; i < argc; ++i) {
        const std::string_view arg = argv[i];
        int side = 0;
        const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), side);
        // from_chars stops at the first character that is not part of the number, so "64px" parses
        // as 64 and is rejected only by the end check. A number too big for int sets the error.
        if (error != std::errc() || end != arg.data() + arg.size() || side < 16 || side > 1024) {
            std::fprintf(stderr,
                         "icon_renderer: a size is a whole number of pixels from 16 to 1024, not %s\n",
                         argv[i]);
            return 2;
        }
        const std::string name = std::to_string(side) + "x" + std::to_string(side) + ".png";
        if (const std::string problem = sdl::WriteSvgAsPng(svg, side, out / name); !problem.empty()) {
            std::fprintf(stderr, "icon_renderer: %s\n", problem.c_str());
            return 1;
        }
    }
    return 0;
}
