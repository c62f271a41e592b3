// The game manager's object tree: one manager for the whole run, its clips, the rating prompt
// and the canvas of flying pieces.
#include "app/game_manager_tree.h"

#include <gtest/gtest.h>

#include "app/flying_piece.h"
#include "app_shell/shell_fixture.h"
#include "engine/draw_list.h"
#include "localization/game_texts_container.h"

namespace {

using shell_test::MenuPath;
using shell_test::RatePath;
using shell_test::Shell;

// Looks at the direct children of both roots, so a copy built under a new scene would be counted
// beside a manager that lives on under the persistent root. A manager nested deeper would not be
// counted.
int CountGameManagers(engine::App& app) {
    int count = 0;
    for (engine::Node* root : {&app.SceneRoot(), &app.PersistentRoot()}) {
        for (const auto& child : root->Children()) count += child->Name() == app::kGameManagerObject ? 1 : 0;
    }
    return count;
}

TEST(GameManagerTree, TheFirstManagerStaysAndLaterScenesBuildNoCopy) {
    Shell s;
    s.h.Load(app::kSceneMenu);
    app::GameManager* first = &s.Manager();
    // These values mark the first instance. The language goes straight into the field, without a
    // tap on a flag, so the Portuguese title at the end shows that the rebuilt menu took its
    // language from the surviving manager.
    first->juegoAct = juegos::molino;
    first->tipoAct = tipoPartida::multiLocal;
    first->language_ = localization::LanguageCode::PT;
    for (int reload = 0; reload < 2; ++reload) {
        s.h.App().LoadScene(app::kSceneMenu);
        s.h.Frame();  // the load: the running manager serves the new scene, which builds no copy
        EXPECT_EQ(CountGameManagers(s.h.App()), 1);
        // The count and the address are checked again one frame later, in case a copy turns up
        // after the load itself.
        s.h.Frame();
        EXPECT_EQ(&s.Manager(), first);
        EXPECT_EQ(CountGameManagers(s.h.App()), 1);
    }
    EXPECT_EQ(s.Manager().juegoAct, juegos::molino);
    EXPECT_EQ(s.Manager().tipoAct, tipoPartida::multiLocal);
    EXPECT_EQ(s.Manager().language_, localization::LanguageCode::PT);
    EXPECT_EQ(s.h.TextOf(MenuPath("Games/Title")), "Escolha um jogo");
}

TEST(GameManagerTree, ClipsAndMusicAreLoadedByName) {
    Shell s;
    s.h.Load(app::kSceneMenu);
    const audio::AudioManager& a = s.Audio();
    // The pairs point at the manager's own clip fields, and the ASSERT stops the test at an empty
    // one before its name is read.
    const std::pair<const engine::ClipRef*, const char*> clips[] = {
        {&a.audioClick, "click"}, {&a.audioMover, "move"}, {&a.audioComer, "capture"},
        {&a.audioWin, "win"},     {&a.audioLose, "lose"},  {&a.audioPunto, "point"},
    };
    for (const auto& [clip, name] : clips) {
        ASSERT_TRUE(*clip) << name;
        EXPECT_EQ((*clip)->Name(), name);
    }
    std::vector<std::string> music;
    for (const auto& clip : s.Manager().aMusicas) music.push_back(clip->Name());
    // Vector equality checks number and order as well as names, so the menu track has to stay at
    // index 0.
    EXPECT_EQ(music, (std::vector<std::string>{"music_menu", "music_match1", "music_match2"}));
    EXPECT_EQ(s.Manager().textsContainer_,
              s.h.Get("GameManager/Texts").GetComponent<localization::GameTextsContainer>());
    EXPECT_TRUE(s.Manager().textsContainer_->IsLoaded());
}

TEST(GameManagerTree, RatePromptButtonsAnswerIt) {
    struct Case {
        const char* button;
        bool opensStore;
    };
    const Case cases[] = {{"Yes", true}, {"No", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A fresh shell for each button: an answer is saved, and the first case's answer would
        // keep the prompt from appearing in the second.
        Shell s;
        s.h.Load(app::kSceneMenu);
        EXPECT_FALSE(s.h.IsShown("GameManager/RatePrompt"));
        s.Manager().PartidaTerminada(1);
        s.h.Frame();
        ASSERT_TRUE(s.h.IsShown("GameManager/RatePrompt"));
        EXPECT_EQ(s.h.TextOf(RatePath("Title")), "Enjoying the games?");
        EXPECT_EQ(s.h.TextOf(RatePath("Yes/Label")), "Rate now");
        EXPECT_EQ(s.h.TextOf(RatePath("No/Label")), "No, thanks");
        // The prompt covers the menu.
        s.h.Tap(MenuPath("Games/Chess"));
        // Choosing a card fires a trigger on the menu's animator, so an empty list shows that the
        // tap did not get through.
        EXPECT_TRUE(s.Triggers().empty());

        ASSERT_TRUE(s.h.Tap(RatePath(c.button)));
        EXPECT_FALSE(s.h.IsShown("GameManager/RatePrompt"));
        // Both answers store 1, not just Yes. A missing key or a value that is not an int would
        // throw here and fail the test.
        EXPECT_EQ(std::get<int>(s.h.Preferences().SavedValues().at(app::GameManager::kRateMostradoKey)), 1);
        EXPECT_EQ(s.h.System().openedUrls.size(), c.opensStore ? 1u : 0u);
        s.Manager().PartidaTerminada(2);
        s.h.Frame();
        EXPECT_FALSE(s.h.IsShown("GameManager/RatePrompt"));
    }
}

TEST(GameManagerTree, FlyingPiecesAreDrawnOverEverythingAndTakeNoTaps) {
    Shell s;
    s.h.Load(app::kSceneMenu);
    // Open the settings panel too: the piece flies over it.
    s.h.Tap(MenuPath("Bar/Settings"));
    s.h.Tap(shell_test::SettingsPath("Close"));
    const engine::Vec3 over = s.h.Get(MenuPath("Games/Reversi")).WorldPosition();
    // Start and end are the same point, so the piece is still over the Reversi card whichever
    // moment of the flight a frame shows.
    app::Ctrl_FichaMovAnim* flight = s.Manager().IniciarFichaAnimada(over, over, "disc_dark", 1.0f);
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->GetNode().Parent(), &s.h.Get("GameManager/FlyingCanvas"));
    s.h.Frame();

    std::vector<engine::DrawCommand> commands;
    // Later commands are painted over earlier ones, so the scene goes in first and the persistent
    // root after it. With the two swapped, the last command would no longer tell what lies on top.
    engine::AppendDrawCommands(s.h.App().SceneRoot(), commands);
    engine::AppendDrawCommands(s.h.App().PersistentRoot(), commands);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().picture, "disc_dark");

    // A tap on the card beneath the piece still chooses the card.
    ASSERT_TRUE(s.h.Tap(MenuPath("Games/Reversi")));
    EXPECT_EQ(s.Manager().juegoAct, juegos::reversi);
}

}  // namespace
