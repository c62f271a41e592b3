// Checkers from the keyboard: a chain typed with every landing, a refused step, the cursor
// selecting and moving a piece, and the match on the clipboard.
#include <gtest/gtest.h>

#include "checkers/checkers_fixture.h"
#include "games/checkers/notation.h"
#include "support/copied_match_checks.h"

namespace {

using checkers_test::kPlayer1Starts;
using checkers_test::Match;
using checkers_test::Pieces;
using engine::Key;

TEST(CheckersKeyboard, TypedChainRefusedStepAndTheCursor) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    m.h.Advance(0.5);
    m.Set(Pieces("1@2,6 2@1,5 2@1,3 2@6,0 1@7,7"), checkers::kPlayer1);
    m.h.Advance(0.5);
    const std::string before = m.Board();
    // A capture is there to make: a step is refused.
    m.h.Type("32-28");
    m.h.PressKey(Key::Enter);
    EXPECT_EQ(m.h.TextOf("Damas/Tablero/KeyNotice/Texto"), "Not a legal move");
    m.h.Advance(0.5);
    EXPECT_EQ(m.Board(), before);

    m.h.Type("26x17x10");
    m.h.PressKey(Key::Enter);
    m.h.Advance(3.0);
    EXPECT_EQ(m.Game().ObtTablero(), checkers_test::BoardOf(Pieces("1@2,2 2@6,0 1@7,7"))) << m.Board();
    ASSERT_EQ(m.Game().turnoAct, checkers::kPlayer2);

    // Player 2 from the keyboard alone: the cursor shows at d5 (3,3), goes to (6,0), selects,
    // then to (5,1) and moves there.
    m.h.PressKey(Key::Up);
    for (int i = 0; i < 3; ++i) m.h.PressKey(Key::Up);
    for (int i = 0; i < 3; ++i) m.h.PressKey(Key::Right);
    m.h.PressKey(Key::Enter);
    m.h.PressKey(Key::Down);
    m.h.PressKey(Key::Left);
    m.h.PressKey(Key::Space);
    m.h.Advance(2.0);
    EXPECT_EQ(m.Game().ObtTablero(), checkers_test::BoardOf(Pieces("1@2,2 2@5,1 1@7,7"))) << m.Board();

    m.h.PressCharacter('c', true, true);
    const std::string& match = m.h.Clipboard().text;
    EXPECT_NE(match.find("1. 26x17x10 4-7"), std::string::npos) << match;
    m.h.PressCharacter('c', true);
    EXPECT_NE(m.h.Clipboard().text.find("turn 1"), std::string::npos) << m.h.Clipboard().text;
}

}  // namespace

namespace {

TEST(CheckersKeyboard, AShortCaptureNamingTwoChainsIsAmbiguous) {
    checkers_test::Match m(tipoPartida::multiLocal, checkers_test::kPlayer1Starts);
    m.h.Advance(0.5);
    // From 26 to 10 over 21 and 14, or over 22 and 15.
    m.Set(checkers_test::Pieces("1@2,6 2@1,5 2@1,3 2@3,5 2@3,3 1@7,7"), checkers::kPlayer1);
    m.h.Advance(0.5);
    const checkers::Board before = m.Game().ObtTablero();
    m.h.Type("26x10");
    m.h.PressKey(engine::Key::Enter);
    EXPECT_EQ(m.h.TextOf("Damas/Tablero/KeyNotice/Texto"), "More than one move fits");
    m.h.Advance(1.0);
    EXPECT_EQ(m.Game().ObtTablero(), before);
    m.h.Type("26x19x10");
    m.h.PressKey(engine::Key::Enter);
    m.h.Advance(3.0);
    EXPECT_EQ(m.Game().ObtTablero(), checkers_test::BoardOf(checkers_test::Pieces("1@2,2 2@1,5 2@1,3 1@7,7")))
        << m.Board();
}

// A chain is one move of the record: taken back whole, played again whole.
TEST(CheckersKeyboard, TheCopiedMatchIsTheSavedFileAfterUndoingAChain) {
    testsupport::TempFolder folder;
    Match m(tipoPartida::multiLocal, kPlayer1Starts, testsupport::InFolder(folder));
    m.h.Advance(0.5);
    m.Set(Pieces("1@2,6 2@1,5 2@1,3 2@6,0 1@7,7"), checkers::kPlayer1);
    m.h.Advance(0.5);
    const auto play = [&m](const char* turn) {
        m.h.Type(turn);
        m.h.PressKey(Key::Enter);
        m.h.Advance(3.0);
    };
    play("26x17x10");
    play("4-7");
    m.h.PressCharacter('z', true);
    m.h.Advance(0.5);
    std::string copied = testsupport::CopiedMatch(m.h);
    EXPECT_EQ(copied, testsupport::SavedMatchFile(folder, "checkers"));
    EXPECT_NE(copied.find("1. 26x17x10 *"), std::string::npos) << copied;

    m.h.PressCharacter('z', true);
    m.h.Advance(0.5);
    copied = testsupport::CopiedMatch(m.h);
    EXPECT_EQ(copied, testsupport::SavedMatchFile(folder, "checkers"));
    EXPECT_EQ(copied.find("26x17"), std::string::npos) << copied;

    play("26x17x10");
    play("4-8");
    copied = testsupport::CopiedMatch(m.h);
    EXPECT_EQ(copied, testsupport::SavedMatchFile(folder, "checkers"));
    EXPECT_NE(copied.find("1. 26x17x10 4-8 *"), std::string::npos) << copied;
    m.h.PressCharacter('c', true);
    EXPECT_EQ(m.h.Clipboard().text, checkers::PositionText(m.Game().ObtTablero(), checkers::kPlayer1));
}

}  // namespace
