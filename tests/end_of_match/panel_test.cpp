// The shared result panel: the four operations, the reversi count labels, the hidden match
// objects, and the result texts in every language.
#include <gtest/gtest.h>

#include <string>

#include "app/end_of_match_panel.h"
#include "app/game_manager.h"
#include "app/game_manager_tree.h"
#include "engine/node.h"
#include "localization/game_texts_container.h"
#include "localization/language_code.h"
#include "platform/headless/harness.h"

namespace {

using app::Ctrl_FinAjedrez;

constexpr const char* kScene = "Test/Panel";

// What the panel shows: each picture's visibility and the result line.
struct Shown {
    // Now() and the case table fill these flags by position, so a new order here has to be
    // repeated in both; swapped booleans would still compile.
    bool burst, crownWin, crownLose, light, dark, draw;
    std::string text;
    friend bool operator==(const Shown&, const Shown&) = default;
};

// GoogleTest prints both sides of a failed EXPECT_EQ through this operator; without it a Shown
// would appear as raw bytes.
std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << "burst " << s.burst << " crownWin " << s.crownWin << " crownLose " << s.crownLose
              << " light " << s.light << " dark " << s.dark << " draw " << s.draw << " \"" << s.text << "\"";
}

class EndOfMatchPanel : public ::testing::Test {
  public:
    void SetUp() override {
        // The builder runs when the scene is loaded, not when it is registered, so fin and hidden
        // are set only once h.Load has run. Tests call SetUp again to get a new panel, and that
        // run points both at the new objects.
        h.App().RegisterScene(kScene, [this](engine::Node& root) {
            app::BuildGameManagerTree(root);
            engine::Node& screen = root.AddChild("Screen");
            hidden = &screen.AddChild("Arrow");
            fin = &app::BuildEndOfMatchPanel(screen);
            fin->lGoOcultar = {hidden};
        });
        h.Load(kScene);
    }

    // Reads each picture's own flag, not whether it can be seen: the panel's node stays hidden
    // after a fill, so a check that included the parents would report every picture as hidden.
    Shown Now() const {
        return {fin->goPartGanar->ActiveSelf(),
                fin->coronaWin->ActiveSelf(),
                fin->coronaLose->ActiveSelf(),
                fin->fichaWinBlancas->ActiveSelf(),
                fin->fichaWinNegras->ActiveSelf(),
                fin->fichaWinEmpate->ActiveSelf(),
                fin->txtResultado->text};
    }

    headless::Harness h;
    // Both pointers refer to nodes and components owned by the scene tree, and another load
    // replaces what they point to. Read them again after SetUp rather than keeping copies.
    Ctrl_FinAjedrez* fin = nullptr;
    engine::Node* hidden = nullptr;
};

TEST_F(EndOfMatchPanel, StartsHiddenWithEveryPictureHidden) {
    EXPECT_FALSE(fin->GetNode().ActiveSelf());
    EXPECT_EQ(Now(), (Shown{false, false, false, false, false, false, ""}));
    EXPECT_FALSE(fin->goPuntosReversi->ActiveSelf());
}

TEST_F(EndOfMatchPanel, EachGameShowsItsResult) {
    struct Case {
        const char* what;
        // A std::function lets each row call a different operation with its own arguments while
        // the loop stays the same.
        std::function<void(Ctrl_FinAjedrez&)> fill;
        Shown shown;
    };
    // The first argument is the winner, 0 for a draw, and the second picks the crown and the text.
    // The disc follows the winner: light for 1, dark for 2. Chess adds whether player 1 has light:
    // (1, true, false) makes the winner dark, and (2, false, false) makes the winning computer
    // light. A draw shows neither crown nor burst.
    const Case cases[] = {
        {"two-player checkers won by player 2",
         [](Ctrl_FinAjedrez& f) { f.TerminarGanaJugadorDamas(2, true); },
         {true, true, false, false, true, false, "You won!"}},
        {"morris won by the human player 1",
         [](Ctrl_FinAjedrez& f) { f.TerminarGanaJugadorMolino(1, true); },
         {true, true, false, true, false, false, "You won!"}},
        {"reversi lost 20-44 to the computer",
         [](Ctrl_FinAjedrez& f) { f.TerminarGanaJugadorReversi(2, false, 20, 44); },
         {false, false, true, false, true, false, "You lost"}},
        {"a reversi draw",
         [](Ctrl_FinAjedrez& f) { f.TerminarGanaJugadorReversi(0, false, 32, 32); },
         {false, false, false, false, false, true, "Draw!"}},
        {"a checkers draw",
         [](Ctrl_FinAjedrez& f) { f.TerminarGanaJugadorDamas(0, false); },
         {false, false, false, false, false, true, "Draw!"}},
        {"a chess draw",
         [](Ctrl_FinAjedrez& f) { f.TerminarGanaJugadorColores(0, false, true); },
         {false, false, false, false, false, true, "Draw!"}},
        {"chess won by player 1 playing dark",
         [](Ctrl_FinAjedrez& f) { f.TerminarGanaJugadorColores(1, true, false); },
         {true, true, false, false, true, false, "You won!"}},
        {"chess lost to the computer playing dark",
         [](Ctrl_FinAjedrez& f) { f.TerminarGanaJugadorColores(2, false, true); },
         {false, false, true, false, true, false, "You lost"}},
        {"chess lost to the computer playing light",
         [](Ctrl_FinAjedrez& f) { f.TerminarGanaJugadorColores(2, false, false); },
         {false, false, true, true, false, false, "You lost"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from a new panel, so a picture switched on by the row before cannot make
        // this one pass or fail.
        SetUp();
        // Shown explicitly, so the check below passes only if the fill call itself hid the object.
        hidden->SetActive(true);
        c.fill(*fin);
        EXPECT_EQ(Now(), c.shown);
        EXPECT_FALSE(hidden->ActiveSelf()) << "the match objects listed are hidden";
        EXPECT_FALSE(fin->GetNode().ActiveSelf()) << "the caller shows the panel";
    }
}

TEST_F(EndOfMatchPanel, ReversiFillsTheCountLabelsOfItsResultOnly) {
    // The result is also the index of the label pair: 0 for a draw, 1 and 2 for the winning
    // player. A new panel each round means the other two pairs are still empty, so text in them
    // can only come from this call.
    for (int result = 0; result <= 2; ++result) {
        SCOPED_TRACE(result);
        SetUp();
        fin->TerminarGanaJugadorReversi(result, result == 1, 20, 44);
        EXPECT_TRUE(fin->goPuntosReversi->ActiveSelf());
        // For result 2, pair 2 must read 20 and 44 while pairs 0 and 1 stay empty.
        for (int r = 0; r <= 2; ++r) {
            EXPECT_EQ(fin->lTxtPuntosP1Reversi[r]->text, r == result ? "20" : "");
            EXPECT_EQ(fin->lTxtPuntosP2Reversi[r]->text, r == result ? "44" : "");
        }
    }
    // The last reversi round left the counts shown, so the checkers check needs a new panel.
    SetUp();
    fin->TerminarGanaJugadorDamas(1, true);
    EXPECT_FALSE(fin->goPuntosReversi->ActiveSelf()) << "other games show no counts";
}

TEST_F(EndOfMatchPanel, ResultLinesAreTranslatedIntoEveryLanguageWhenThePanelIsFilled) {
    app::GameManager& gm = *app::GameManager::Instance();
    const localization::Texts& texts = gm.textsContainer_->GetTexts();
    for (const localization::LanguageCode language : localization::kAllLanguages) {
        SCOPED_TRACE(std::string(localization::LanguageName(language)));
        // Only the manager's language changes here; the panel is neither rebuilt nor told. The
        // next fill has to look the text up in the new language, replacing the line left by the
        // fill before.
        gm.language_ = language;
        struct Fill {
            const char* code;
            int winner;
            bool human;
        };
        for (const Fill f :
             {Fill{"has_ganado", 1, true}, Fill{"has_perdido", 2, false}, Fill{"ttt_draw", 0, false}}) {
            fin->TerminarGanaJugadorReversi(f.winner, f.human, 1, 2);
            const std::string expected = texts.GetText(language, f.code);
            EXPECT_EQ(fin->txtResultado->text, expected) << f.code;
            // Equality alone is not enough: if a translation were missing, the panel and the
            // expected text could both hold the same placeholder or both be empty.
            EXPECT_EQ(expected.find("Key Not Found"), std::string::npos) << f.code;
            EXPECT_FALSE(expected.empty()) << f.code;
        }
    }
}

}  // namespace
