#pragma once

// The check of a delayed action that every game's waits share: nothing a frame before the wait
// ends, the action on the frame it ends.

#include <gtest/gtest.h>

#include <functional>

#include "platform/headless/harness.h"

namespace testsupport {

// `m` is a SceneMatch whose wait of `seconds` began at app time `start`; `happened` tells
// whether its action has been taken.
template <class Match>
void ExpectTheWaitEndsOnItsFrame(Match& m, double start, double seconds,
                                 const std::function<bool()>& happened) {
    SCOPED_TRACE("a wait of " + std::to_string(seconds) + " s");
    m.AdvanceTo(start + seconds - headless::Harness::kFrameTime);
    EXPECT_FALSE(happened()) << "a frame before the wait ends";
    m.h.Frame();
    EXPECT_TRUE(happened()) << "on the frame the wait ends";
}

}  // namespace testsupport
