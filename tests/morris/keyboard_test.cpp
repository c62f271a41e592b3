// Morris from the keyboard: typed placements, a refused turn, and the cursor placing a piece.
#include <gtest/gtest.h>

#include "morris/morris_fixture.h"

namespace {

using engine::Key;
using morris_test::Match;

TEST(MorrisKeyboard, TypedPlacementsARefusedTurnAndTheCursor) {
    Match m(tipoPartida::multiLocal, testsupport::kPlayer1Starts);
    m.h.Advance(0.5);
    m.h.Type("d6");
    m.h.PressKey(Key::Enter);
    m.h.Advance(1.5);
    m.h.Type("d6");
    m.h.PressKey(Key::Enter);
    EXPECT_EQ(m.h.TextOf("Molino/Tablero/KeyNotice/Texto"), "Not a legal move");
    m.h.Advance(1.5);
    // Player 2 places with the cursor: it appears on the point nearest the middle.
    m.h.PressKey(Key::Up);
    m.h.PressKey(Key::Enter);
    m.h.Advance(1.5);
    m.h.PressCharacter('c', true, true);
    const std::string& match = m.h.Clipboard().text;
    EXPECT_NE(match.find("[Game \"morris\"]"), std::string::npos) << match;
    EXPECT_NE(match.find("1. d6 "), std::string::npos) << match;
    m.h.PressCharacter('c', true);
    EXPECT_NE(m.h.Clipboard().text.find("turn 1"), std::string::npos) << m.h.Clipboard().text;
}

}  // namespace
