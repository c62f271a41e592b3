/*
 * Runs the container that loads the translation table inside a headless app, and checks what
 * players and the log get from good, missing and broken tables. Most tests write a Texts.csv into
 * a TempAssets folder and call Start with its options, which brings up the game manager on that
 * folder. They then read the state through TextsContainer, the texts through GetTraduccion and the
 * messages through the captured log. The last test builds its own harness, because it needs the
 * moment before the container starts.
 */
#include "localization/game_texts_container.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/game_manager_fixture.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// An assets folder of its own for one test, holding the given Texts.csv (or none).
class TempAssets {
  public:
    explicit TempAssets(const std::string& name) : folder_("texts_" + name) {}
    void WriteTexts(const std::string& csv) const {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the app starts. Binary mode keeps the bytes as given, which the tests on columns and
        // invalid UTF-8 need.
        std::ofstream(folder_ / "Texts.csv", std::ios::binary) << csv;
    }
    // Without an earlier WriteTexts the folder has no Texts.csv, which is how the missing table is
    // set up.
    headless::HarnessOptions Options() const {
        headless::HarnessOptions options;
        options.assets = folder_.Path();
        return options;
    }

  private:
    testsupport::TempFolder folder_;
};

class GameTextsContainerTest : public testsupport::GameManagerFixture {};

TEST_F(GameTextsContainerTest, LoadsTheShippedTableWhenItStarts) {
    EXPECT_TRUE(TextsContainer().IsLoaded());
    EXPECT_EQ(TextsContainer().texts_.GetText(localization::LanguageCode::FR, "settings_close"), "Fermer");
}

TEST_F(GameTextsContainerTest, AMissingTableLeavesTextsUnavailableAndTheAppRunning) {
    TempAssets assets("missing");
    Start(assets.Options());
    EXPECT_FALSE(TextsContainer().IsLoaded());
    EXPECT_TRUE(H().Log().Contains("Texts: the translation table \"Texts\" is missing"));
    // With no table loaded a text falls back to its bare code. The second that runs afterwards
    // shows that the app carries on.
    EXPECT_EQ(Gm().GetTraduccion("has_ganado"), "has_ganado");
    H().Advance(1.0);
}

TEST_F(GameTextsContainerTest, ABrokenTableIsLoggedWithLineAndColumn) {
    TempAssets assets("broken");
    assets.WriteTexts(
        "Code,EN,ES,FR,PT,RU,DE,IT,ID\nhas_ganado,You won!,x,x,x,x,x,x,x\nhas_perdido,x,3,x,x,x,x,x,x\n");
    Start(assets.Options());
    EXPECT_FALSE(TextsContainer().IsLoaded());
    EXPECT_TRUE(H().Log().Contains("breaks the layout rules (1 problems)"));
    EXPECT_TRUE(H().Log().Contains("line 3, column 15: the cell of \"ES\" reads as the number 3"));
    EXPECT_EQ(Gm().GetTraduccion("has_ganado"), "has_ganado") << "no half-loaded table";
}

TEST_F(GameTextsContainerTest, LogsSkippedLinesAndBytesThatWouldShowWrongly) {
    TempAssets skipped("skipped");
    // The code is a pair of quotes, which is empty once cleaned. That is logged, but the other
    // lines stay usable.
    skipped.WriteTexts(
        "Code,EN,ES,FR,PT,RU,DE,IT,ID\nhas_ganado,You won!,x,x,x,x,x,x,x\n\"\",x,x,x,x,x,x,x,x\n");
    Start(skipped.Options());
    EXPECT_TRUE(TextsContainer().IsLoaded());
    EXPECT_TRUE(H().Log().Contains("line 3, column 1: the text code is empty; the line is skipped"));
    EXPECT_EQ(Gm().GetTraduccion("has_ganado"), "You won!");

    TempAssets garbled("garbled");
    // The byte F6 starts no valid UTF-8 sequence. It follows 16 characters, hence column 17, and
    // this time the table is refused.
    garbled.WriteTexts("Code,EN,ES,FR,PT,RU,DE,IT,ID\nhas_ganado,You w\xf6n!,x,x,x,x,x,x,x\n");
    Start(garbled.Options());
    EXPECT_FALSE(TextsContainer().IsLoaded());
    EXPECT_TRUE(H().Log().Contains("line 2, column 17: the text is not valid UTF-8"));
}

TEST_F(GameTextsContainerTest, LogsAtMostTenProblemsAndCountsTheRest) {
    TempAssets assets("many");
    std::string csv = "Code,EN,ES,FR,PT,RU,DE,IT,ID\n";
    // These lines have two fields under a header of nine, so 15 lines give 15 problems: ten are
    // logged one by one and the other five as a count.
    for (int i = 0; i < 15; ++i) csv += "code" + std::to_string(i) + ",x\n";
    assets.WriteTexts(csv);
    Start(assets.Options());
    int problemLines = 0;
    for (const auto& line : H().Log().Lines())
        problemLines += line.find("fields, the header has") != std::string::npos;
    EXPECT_EQ(problemLines, 10);
    EXPECT_TRUE(H().Log().Contains("and 5 more problems"));
}

TEST(GameTextsContainer, ATextAskedForBeforeTheContainerStartsLoadsTheTableOnce) {
    headless::Harness h;
    h.App().RegisterScene("Empty", [](engine::Node&) {});
    h.Load("Empty");
    // Added to a scene that is already running, the component does not start until the next frame,
    // which leaves time to ask for a text first.
    auto& container = h.App().SceneRoot().AddChild("Texts").AddComponent<localization::GameTextsContainer>();
    ASSERT_FALSE(container.IsStarted());
    EXPECT_EQ(container.GetTexts().GetText(localization::LanguageCode::PT, "menu_back"), "Voltar");
    // From here on a load would find no table, so if starting loaded again, IsLoaded would turn
    // false.
    container.resourceName = "NoSuchResource";
    h.Frame();
    EXPECT_TRUE(container.IsStarted());
    EXPECT_TRUE(container.IsLoaded()) << "starting does not load it a second time";
}

}  // namespace
