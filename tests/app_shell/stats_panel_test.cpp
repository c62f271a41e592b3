// The statistics panel shows a row for each difficulty, the Expert's included, and one for two
// players, each with the counts stored for that level of the game shown.
#include "app/stats_panel.h"

#include <gtest/gtest.h>

#include "app/game_manager_tree.h"
#include "app/match_statistics.h"
#include "platform/headless/harness.h"
#include "scene_registry.h"

namespace {

TEST(StatsPanel, EachLevelTheExpertsIncludedHasItsRowOfCounts) {
    headless::Harness h;
    app::RegisterScenes(h.App());
    app::StatsPanel* panel = nullptr;
    h.App().RegisterScene("Test/Stats", [&panel](engine::Node& root) {
        app::BuildGameManagerTree(root);
        panel = &app::BuildStatsPanel(root);
    });
    h.Load("Test/Stats");
    ASSERT_NE(panel, nullptr);
    engine::PreferenceStore& preferences = h.App().Services().preferences;
    // One match at each level, won by player 1, and two at the Expert's level, one lost.
    for (int level = 1; level <= 4; ++level) app::CountMatch(preferences, juegos::reversi, level, 1);
    app::CountMatch(preferences, juegos::reversi, 4, 2);
    panel->Mostrar(juegos::reversi);
    h.Frame();
    const char* names[] = {"Easy", "Medium", "Hard", "Expert", "Two players"};
    for (int row = 0; row < app::StatsPanel::kRows; ++row) {
        SCOPED_TRACE(row);
        const std::string card = "Estadisticas/Card/";
        EXPECT_EQ(h.TextOf(card + "Row" + std::to_string(row)), names[row]);
        const std::string played = h.TextOf(card + "Cell" + std::to_string(row) + "_0");
        EXPECT_EQ(played, row == 3 ? "2" : row == 4 ? "0" : "1");
    }
    EXPECT_EQ(h.TextOf("Estadisticas/Card/Cell3_2"), "1") << "the Expert's one loss";
}

}  // namespace
