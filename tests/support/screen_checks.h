#pragma once

// What a match screen shows, as the draw list the backends paint (scene first, then the kept
// objects on top), and the first place two such screens differ, for tests that take moves back
// and expect the screen they started from.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "platform/headless/harness.h"

namespace testsupport {

inline std::vector<engine::DrawCommand> Screen(headless::Harness& h) {
    std::vector<engine::DrawCommand> commands;
    engine::AppendDrawCommands(h.App().SceneRoot(), commands);
    engine::AppendDrawCommands(h.App().PersistentRoot(), commands);
    return commands;
}

inline std::string Describe(const engine::DrawCommand& c) {
    std::ostringstream out;
    out << (c.picture.empty() ? (c.text.empty() ? "rectangle" : "text \"" + c.text + "\"") : c.picture)
        << " at (" << c.rect.x << "," << c.rect.y << " " << c.rect.w << "x" << c.rect.h << ") alpha "
        << c.color.a;
    return out.str();
}

// "" when the screens are the same, else the first command that differs on each.
inline std::string ScreenDifference(const std::vector<engine::DrawCommand>& before,
                                    const std::vector<engine::DrawCommand>& after) {
    const std::size_t n = std::min(before.size(), after.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!(before[i] == after[i]))
            return "command " + std::to_string(i) + ": " + Describe(before[i]) + " became " +
                   Describe(after[i]);
    }
    if (before.size() != after.size())
        return std::to_string(before.size()) + " commands became " + std::to_string(after.size());
    return "";
}

}  // namespace testsupport
