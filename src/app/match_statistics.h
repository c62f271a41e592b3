#pragma once

#include "app/game_types.h"

namespace engine {
class PreferenceStore;
}

namespace app {

// How a game's finished matches went, per computer level and for two players, kept in the
// preferences ("stats_<game>_<cpuN|two>_<played|won|lost|undecided>"). Won and lost are player
// 1's: the person against the computer, the near-side player between two.
struct MatchCounts {
    int played = 0;
    int won = 0;
    int lost = 0;
    int undecided = 0;
};

// `level` is the computer's level, 0 for a two-player match.
MatchCounts ReadMatchCounts(const engine::PreferenceStore& preferences, juegos juego, int level);

// One finished match: `winner` 1 or 2, 0 when undecided. A match counts when it ends, so one left
// unfinished and continued later counts once.
void CountMatch(engine::PreferenceStore& preferences, juegos juego, int level, int winner);

}  // namespace app
