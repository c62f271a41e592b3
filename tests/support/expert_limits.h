#pragma once

#include "games/common/search_limits.h"

namespace expert_test {

// The expert's budget on a match's computer player: no time limit and a depth limit make its
// answers the same every run; no limit at all leaves only the stop flag to end a search.
template <class Ia>
void Limit(Ia& ia, int millis, int depth) {
    ia.millisExperto = millis;
    ia.profundidadExperto = depth;
}

// A match's hint held to `depth` plies with no time limit, so that it suggests the same turn on
// every run.
template <class Hint>
Hint& AtDepth(Hint& hint, int depth) {
    hint.millis = 0;
    hint.depth = depth;
    return hint;
}

// Limits of a search to `depth` with no time limit.
inline games::SearchLimits Depth(int depth) {
    games::SearchLimits limits;
    limits.millis = 0;
    limits.depth = depth;
    return limits;
}

}  // namespace expert_test
