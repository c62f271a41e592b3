/*
 * Keeps the tallies of finished matches as integers in the preference store, under one key for
 * each game, opponent and outcome. Writing and reading build their keys with the same helper, so
 * both meet at the same entry.
 */
#include "app/match_statistics.h"

#include <limits>
#include <string>

#include "engine/preference_store.h"

namespace app {

namespace {

// Checkers at level 3 with "won" gives "stats_checkers_cpu3_won"; level 0 gives "two" in place of
// "cpu3". The names are picked by the enum's value, so their order must follow juegos.
std::string Key(juegos juego, int level, const char* what) {
    static constexpr const char* kNames[] = {"chess", "checkers", "reversi", "morris"};
    const std::string who = level == 0 ? "two" : "cpu" + std::to_string(level);
    return std::string("stats_") + kNames[static_cast<int>(juego)] + "_" + who + "_" + what;
}

void Add(engine::PreferenceStore& preferences, const std::string& key) {
    // A hand-edited file may hold the largest integer: the count stops there.
    const int n = preferences.GetInt(key, 0);
    preferences.SetInt(key, n == std::numeric_limits<int>::max() ? n : n + 1);
}

}  // namespace

MatchCounts ReadMatchCounts(const engine::PreferenceStore& preferences, juegos juego, int level) {
    return {preferences.GetInt(Key(juego, level, "played"), 0),
            preferences.GetInt(Key(juego, level, "won"), 0), preferences.GetInt(Key(juego, level, "lost"), 0),
            preferences.GetInt(Key(juego, level, "undecided"), 0)};
}

void CountMatch(engine::PreferenceStore& preferences, juegos juego, int level, int winner) {
    Add(preferences, Key(juego, level, "played"));
    // Any winner other than 1 or 2 is filed as undecided.
    Add(preferences, Key(juego, level, winner == 1 ? "won" : winner == 2 ? "lost" : "undecided"));
}

}  // namespace app
