// The main menu driven by taps: which game each card chooses, the two slides between the game
// grid and the match-type panel, the match-type buttons, and the settings and rate buttons.
#include <gtest/gtest.h>

#include "app_shell/shell_fixture.h"

namespace {

using shell_test::MenuPath;
using shell_test::Shell;

const char* const kCards[] = {"Chess", "Morris", "Reversi", "Checkers"};
const char* const kNormal[] = {"game_chess", "game_morris", "game_reversi", "game_checkers"};
const char* const kSelected[] = {"game_chess_selected", "game_morris_selected", "game_reversi_selected",
                                 "game_checkers_selected"};

std::string CardPicture(int index) {
    return MenuPath(std::string("Games/") + kCards[index] + "/Picture");
}

TEST(Menu, StartsWithNormalCardsAndTheMenuMusic) {
    Shell s;
    s.h.Load(app::kSceneMenu);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.PictureOf(CardPicture(i)), kNormal[i]);
    EXPECT_TRUE(s.h.IsShown(MenuPath("Games")));
    EXPECT_FALSE(s.h.IsShown(MenuPath("Modes")));
    ASSERT_TRUE(s.Manager().asMusica);
    EXPECT_EQ(s.Manager().asMusica->Clip()->Name(), "music_menu");
    EXPECT_TRUE(s.Manager().asMusica->Loop());
}

TEST(Menu, EachCardChoosesItsGameInMenuOrder) {
    struct Case {
        int index;
        juegos juego;
        const char* name;  // shown at the head of the match-type panel, in English
    };
    const Case cases[] = {
        {0, juegos::ajedrez, "Chess"},
        {1, juegos::molino, "Nine Men's Morris"},
        {2, juegos::reversi, "Reversi"},
        {3, juegos::damas, "Checkers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kCards[c.index]);
        Shell s;
        s.h.Load(app::kSceneMenu);
        ASSERT_TRUE(s.h.Tap(MenuPath(std::string("Games/") + kCards[c.index])));
        EXPECT_EQ(s.Clicks(), 1);
        EXPECT_EQ(s.Manager().juegoAct, c.juego);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s.PictureOf(CardPicture(i)), i == c.index ? kSelected[i] : kNormal[i]);
        EXPECT_EQ(s.Triggers(), std::vector<std::string>{app::Ctrl_Menu::kTriggerJuegoSeleccionado});

        s.SettleMenu();
        EXPECT_FALSE(s.h.IsShown(MenuPath("Games")));
        EXPECT_TRUE(s.h.IsShown(MenuPath("Modes")));
        EXPECT_EQ(s.PictureOf(MenuPath("Modes/Game")), kSelected[c.index]);
        EXPECT_EQ(s.h.TextOf(MenuPath("Modes/GameName")), c.name);
    }
}

TEST(Menu, MatchTypeButtonsAreReachableOnlyOnceTheSlideHasEnded) {
    struct Case {
        const char* button;
        tipoPartida tipo;
    };
    const Case cases[] = {{"Modes/VsCpu", tipoPartida::vsCpu}, {"Modes/TwoPlayers", tipoPartida::multiLocal}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Shell s;
        s.h.Load(app::kSceneMenu);
        // Set the other type first, so that the tap is seen to write it.
        s.Manager().tipoAct = c.tipo == tipoPartida::vsCpu ? tipoPartida::multiLocal : tipoPartida::vsCpu;
        const tipoPartida before = s.Manager().tipoAct;
        s.h.Tap(MenuPath("Games/Reversi"));

        // Halfway through the slide the button is under the cover.
        s.h.Advance(app::MenuTransitions::kSeconds / 2);
        s.h.Tap(MenuPath(c.button));
        s.h.Frame();
        EXPECT_EQ(s.Manager().tipoAct, before);
        EXPECT_EQ(s.h.App().CurrentSceneName(), app::kSceneMenu);

        s.SettleMenu();
        ASSERT_TRUE(s.h.Tap(MenuPath(c.button)));
        EXPECT_EQ(s.Manager().tipoAct, c.tipo);
        EXPECT_EQ(s.h.App().CurrentSceneName(), app::kSceneReversi);
        EXPECT_EQ(s.Manager().juegoAct, juegos::reversi);
        // The button's click belonged to the menu: it fades out with it.
        const auto& sources = s.Audio().FxSources();
        bool clickFading = false;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            if (sources[i]->Clip() == s.Audio().audioClick)
                clickFading = clickFading || s.Audio().FxFadingOut()[i];
        }
        EXPECT_TRUE(clickFading);
    }
}

TEST(Menu, BackRestoresEveryCardAndTheGameGrid) {
    Shell s;
    s.h.Load(app::kSceneMenu);
    s.h.Tap(MenuPath("Games/Morris"));
    s.SettleMenu();
    ASSERT_TRUE(s.h.Tap(MenuPath("Modes/Back")));
    EXPECT_EQ(s.Clicks(), 2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.PictureOf(CardPicture(i)), kNormal[i]);
    EXPECT_EQ(s.Triggers().back(), app::Ctrl_Menu::kTriggerCancelarJuego);

    s.SettleMenu();
    EXPECT_TRUE(s.h.IsShown(MenuPath("Games")));
    EXPECT_FALSE(s.h.IsShown(MenuPath("Modes")));
    const auto& transitions = *s.h.Get("Menu").GetComponent<app::MenuTransitions>();
    EXPECT_EQ(s.h.Get(MenuPath("Games")).localPosition, transitions.games.rest);
    // The grid is back in place and takes taps again.
    ASSERT_TRUE(s.h.Tap(MenuPath("Games/Checkers")));
    EXPECT_EQ(s.Manager().juegoAct, juegos::damas);
    EXPECT_EQ(s.PictureOf(CardPicture(3)), kSelected[3]);
}

// The screen never offers a second game while the match-type panel is up, but the handlers
// themselves allow it: the last game counts, and the earlier card stays selected until cancel.
TEST(Menu, ASecondGameWithoutCancelBecomesTheChosenOne) {
    Shell s;
    s.h.Load(app::kSceneMenu);
    s.Menu().ClickAjedrez();
    s.Menu().ClickReversi();
    EXPECT_EQ(s.Manager().juegoAct, juegos::reversi);
    EXPECT_EQ(s.PictureOf(CardPicture(0)), kSelected[0]);
    EXPECT_EQ(s.PictureOf(CardPicture(2)), kSelected[2]);
    EXPECT_EQ(s.PictureOf(CardPicture(3)), kNormal[3]);
    s.Menu().ClickCancelarVS();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.PictureOf(CardPicture(i)), kNormal[i]);
}

TEST(Menu, AGameWithoutAScenePutsALineInTheLogAndLeavesTheMenuUsable) {
    Shell s;
    s.h.Load(app::kSceneMenu);
    s.h.Tap(MenuPath("Games/Chess"));
    s.SettleMenu();
    ASSERT_TRUE(s.h.Tap(MenuPath("Modes/VsCpu")));
    s.h.Frame();
    EXPECT_EQ(s.h.App().CurrentSceneName(), app::kSceneMenu);
    EXPECT_TRUE(s.h.Log().Contains(app::kSceneAjedrez));
    // The player can still go back and pick a game that exists.
    ASSERT_TRUE(s.h.Tap(MenuPath("Modes/Back")));
    s.SettleMenu();
    ASSERT_TRUE(s.h.Tap(MenuPath("Games/Reversi")));
    s.SettleMenu();
    ASSERT_TRUE(s.h.Tap(MenuPath("Modes/TwoPlayers")));
    EXPECT_EQ(s.h.App().CurrentSceneName(), app::kSceneReversi);
}

TEST(Menu, RateMarksThePromptAnsweredAndOpensTheStorePage) {
    Shell s;
    s.h.Load(app::kSceneMenu);
    ASSERT_TRUE(s.h.Tap(MenuPath("Bar/Rate")));
    EXPECT_EQ(s.Clicks(), 1);
    const auto& saved = s.h.Preferences().SavedValues();
    ASSERT_TRUE(saved.count(app::GameManager::kRateMostradoKey));
    EXPECT_EQ(std::get<int>(saved.at(app::GameManager::kRateMostradoKey)), 1);
    EXPECT_EQ(
        s.h.System().openedUrls,
        std::vector<std::string>{std::string(app::GameManager::kStoreUrlPrefix) + BOARDGAMES_PACKAGE_ID});
    // Answered: a finished match no longer brings the prompt.
    s.Manager().PartidaTerminada(1);
    s.h.Frame();
    EXPECT_FALSE(s.h.IsShown("GameManager/RatePrompt"));
}

TEST(Menu, AnOpenSettingsPanelCoversEveryMenuButton) {
    Shell s;
    s.h.Load(app::kSceneMenu);
    ASSERT_TRUE(s.h.Tap(MenuPath("Bar/Settings")));
    ASSERT_TRUE(s.h.IsShown("GameManager/Settings"));
    engine::Node& panel = s.h.Get("GameManager/Settings");
    const juegos before = s.Manager().juegoAct;
    for (const char* path :
         {"Games/Chess", "Games/Morris", "Games/Reversi", "Games/Checkers", "Bar/Rate", "Bar/Settings"}) {
        SCOPED_TRACE(path);
        // Whatever the finger meets there belongs to the panel (its card or the dimmed cover).
        engine::Node* hit = s.h.App().HitTest(s.h.Get(MenuPath(path)).WorldRect().Center());
        bool inPanel = false;
        for (engine::Node* n = hit; n; n = n->Parent()) inPanel = inPanel || n == &panel;
        EXPECT_TRUE(inPanel);
        s.h.Tap(MenuPath(path));
    }
    EXPECT_EQ(s.Manager().juegoAct, before);
    EXPECT_TRUE(s.Triggers().empty());
    EXPECT_FALSE(s.h.Preferences().HasKey(app::GameManager::kRateMostradoKey));
    EXPECT_TRUE(s.h.IsShown("GameManager/Settings"));
    EXPECT_TRUE(s.h.IsShown(MenuPath("Games")));
}

}  // namespace
