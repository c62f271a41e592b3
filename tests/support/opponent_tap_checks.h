#pragma once

// The check that a tap on one of the opponent's pieces does nothing, shared by every game: the
// screen shows exactly what it showed before (no selection, no marker, the same pieces), the
// game's own account of its board and selection is the same, and no sound starts.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/draw_list.h"

namespace testsupport {

// Everything drawn now, the scene first and the kept objects on top, as the backend draws it.
inline std::vector<engine::DrawCommand> WhatIsDrawn(engine::App& app) {
    std::vector<engine::DrawCommand> drawn;
    engine::AppendDrawCommands(app.SceneRoot(), drawn);
    engine::AppendDrawCommands(app.PersistentRoot(), drawn);
    return drawn;
}

// Frames enough for any animation of a match to end (five seconds).
inline constexpr int kSettleFrames = 300;

// One draw command as a line a failure can show.
inline std::string Describe(const engine::DrawCommand& c) {
    return (c.picture.empty() ? c.text : c.picture) + " at (" + std::to_string(c.rect.x) + ", " +
           std::to_string(c.rect.y) + ") alpha " + std::to_string(c.color.a);
}

// `m` is a SceneMatch on a human turn; `tap` taps one of the opponent's pieces as a finger would
// and says whether the tap landed on a shown widget; `state` gives the game's board and
// selection as text.
template <class Match>
void ExpectTheTapDoesNothing(Match& m, const std::string& what, const std::function<bool()>& tap,
                             const std::function<std::string()>& state) {
    SCOPED_TRACE("a tap on " + what);
    // Whatever still moves on its own (a disc turning, a piece flying) finishes first.
    for (int frame = 0; frame < kSettleFrames && !m.h.App().Idle(); ++frame) m.h.Frame();
    ASSERT_TRUE(m.h.App().Idle()) << "the screen has come to rest";
    const std::vector<engine::DrawCommand> before = WhatIsDrawn(m.h.App());
    const std::string stateBefore = state();
    int soundsBefore = 0;
    for (auto* source : m.Audio().FxSources()) soundsBefore += source->IsPlaying();

    ASSERT_TRUE(tap()) << "the tap reached the piece";
    m.h.Frame();

    EXPECT_EQ(state(), stateBefore);
    const std::vector<engine::DrawCommand> after = WhatIsDrawn(m.h.App());
    EXPECT_EQ(after.size(), before.size()) << "as many things drawn";
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        if (!(before[i] == after[i])) {
            ADD_FAILURE() << "the screen changed at draw " << i << ": " << Describe(before[i]) << " became "
                          << Describe(after[i]);
            break;
        }
    }
    int soundsAfter = 0;
    for (auto* source : m.Audio().FxSources()) soundsAfter += source->IsPlaying();
    EXPECT_EQ(soundsAfter, soundsBefore) << "no sound starts";
}

}  // namespace testsupport
