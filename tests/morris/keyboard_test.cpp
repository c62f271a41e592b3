// Morris from the keyboard: typed placements, a refused turn, and the cursor placing a piece.
#include <gtest/gtest.h>

#include <cmath>

#include "games/morris/notation.h"
#include "morris/morris_fixture.h"
#include "morris/scene_position.h"
#include "support/copied_match_checks.h"

namespace {

using engine::Key;
using morris_test::Match;

// Player 1 takes d6, so player 2's d6 is refused as occupied. The refusal leaves the turn with
// player 2, whose cursor placement then completes the first numbered move.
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
    // This shortcut copies the match record with its header. The one below, with one flag fewer,
    // copies the position, where player 1 is to move again after one placement each.
    m.h.PressCharacter('c', true, true);
    const std::string& match = m.h.Clipboard().text;
    EXPECT_NE(match.find("[Game \"morris\"]"), std::string::npos) << match;
    EXPECT_NE(match.find("1. d6 "), std::string::npos) << match;
    m.h.PressCharacter('c', true);
    EXPECT_NE(m.h.Clipboard().text.find("turn 1"), std::string::npos) << m.h.Clipboard().text;
}

// Presses arrows until the cursor stands on `target`, left or right first, then up or down.
void WalkCursorTo(Match& m, const engine::Node& target) {
    // Measured afresh on every call, because each arrow press moves the cursor.
    const auto cursorCentre = [&m] { return m.h.Get("Molino/KeyCursor").WorldRect().Center(); };
    // A hidden cursor needs one press to appear, and the loops below can only steer by a cursor
    // that is on the board.
    if (!m.h.IsShown("Molino/KeyCursor")) m.h.PressKey(Key::Up);
    const engine::Vec2 goal = target.WorldRect().Center();
    // The limit of 20 presses ends the walk when the target's column can't be reached, and the
    // check at the end then reports it. The row loop has the same limit.
    for (int i = 0; i < 20 && std::abs(cursorCentre().x - goal.x) > 1; ++i)
        m.h.PressKey(cursorCentre().x < goal.x ? Key::Right : Key::Left);
    for (int i = 0; i < 20 && std::abs(cursorCentre().y - goal.y) > 1; ++i)
        m.h.PressKey(cursorCentre().y < goal.y ? Key::Down : Key::Up);
    // A failed ASSERT returns from this helper only, so the calling test carries on with the
    // cursor in the wrong place.
    ASSERT_LT(std::abs(cursorCentre().x - goal.x) + std::abs(cursorCentre().y - goal.y), 2.0f);
}

int Cell(const char* point) {
    return morris::CellOfPoint(point).value();
}

TEST(MorrisKeyboard, TypedMoveWithItsRemovalThenACursorMoveWithoutADrag) {
    Match m(tipoPartida::multiLocal, testsupport::kPlayer1Starts);
    m.h.Advance(0.5);
    morris::Tablero t{};
    for (const char* p : {"d7", "g4", "g1", "d2"}) t[Cell(p)] = morris::kJugador1;
    for (const char* p : {"a7", "a4", "b6", "f6"}) t[Cell(p)] = morris::kJugador2;
    // With nothing left to place, the match is in its moving phase. Player 1 has g4 and g1, so d7
    // to g7 closes the right-hand column. None of player 2's four pieces stands in a mill.
    morris_test::PutPosition(m.Game(), t, 0, 0, morris::kJugador1);
    m.h.Frame();

    // The mill needs its removal in the same text.
    m.h.Type("d7-g7");
    m.h.PressKey(Key::Enter);
    EXPECT_EQ(m.h.TextOf("Molino/Tablero/KeyNotice/Texto"), "Not a legal move");
    m.h.Advance(0.5);
    // The refusal must leave the whole board as it was, with the piece still on d7 and no mill
    // half played.
    EXPECT_EQ(m.Game().ObtTablero(), t);

    m.h.Type("d7-g7xa7");
    m.h.PressKey(Key::Enter);
    m.h.Advance(3.0);
    const morris::Tablero after = m.Game().ObtTablero();
    EXPECT_EQ(after[Cell("g7")], morris::kJugador1);
    EXPECT_EQ(after[Cell("d7")], morris::kVacio);
    EXPECT_EQ(after[Cell("a7")], morris::kVacio);
    ASSERT_EQ(m.Game().turnoJugador, morris::kJugador2);

    // Player 2 picks b6 up with Enter and puts it on b4 with Enter: no drag by hand.
    WalkCursorTo(m, m.Game().PuntoDeCelda(Cell("b6"))->GetNode());
    // The first Enter only picks the piece up, and the turn passes once the second sets it down.
    // b4 is next to b6 on the middle square.
    m.h.PressKey(Key::Enter);
    EXPECT_TRUE(m.h.IsShown("Molino/KeyPicked"));
    WalkCursorTo(m, m.Game().PuntoDeCelda(Cell("b4"))->GetNode());
    m.h.PressKey(Key::Enter);
    m.h.Advance(2.0);
    EXPECT_FALSE(m.h.IsShown("Molino/KeyPicked"));
    EXPECT_EQ(m.Game().ObtTablero()[Cell("b4")], morris::kJugador2);
    EXPECT_EQ(m.Game().ObtTablero()[Cell("b6")], morris::kVacio);
    EXPECT_EQ(m.Game().turnoJugador, morris::kJugador1);
}

// A placement with its removal is one move of the record.
TEST(MorrisKeyboard, TheCopiedMatchIsTheSavedFileAfterUndoingARemoval) {
    testsupport::TempFolder folder;
    Match m(tipoPartida::multiLocal, testsupport::kPlayer1Starts, testsupport::InFolder(folder));
    m.h.Advance(0.5);
    const auto play = [&m](const char* turn) {
        m.h.Type(turn);
        m.h.PressKey(Key::Enter);
        m.h.Advance(2.0);
    };
    // Player 1 fills a7, d7 and g7, so the fifth turn closes the top row and takes g1. Player 2's
    // a1 follows, to give the first undo a plain placement to take back.
    for (const char* turn : {"a7", "g1", "d7", "g4", "g7xg1", "a1"}) play(turn);
    // The first undo removes a1. The second removes g7xg1 as a whole, so the record falls back to
    // g4 and no g7 is left without its capture.
    for (const char* expected : {"2. d7 g4 3. g7xg1 *", "1. a7 g1 2. d7 g4 *"}) {
        m.h.PressCharacter('z', true);
        m.h.Advance(0.5);
        const std::string copied = testsupport::CopiedMatch(m.h);
        EXPECT_EQ(copied, testsupport::SavedMatchFile(folder, "morris"));
        EXPECT_NE(copied.find(expected), std::string::npos) << copied;
    }
    // Closing the same mill with another capture shows that g1 is back on the board's record and
    // that the new turn replaces the undone one.
    play("g7xg4");
    const std::string copied = testsupport::CopiedMatch(m.h);
    EXPECT_EQ(copied, testsupport::SavedMatchFile(folder, "morris"));
    EXPECT_NE(copied.find("3. g7xg4 *"), std::string::npos) << copied;
    m.h.PressCharacter('c', true);
    // The expected text is built from the live board and the pieces left, but the turn is written
    // out as player 2, so a removal that failed to pass the turn would show here.
    EXPECT_EQ(
        m.h.Clipboard().text,
        morris::PositionText({m.Game().ObtTablero(), m.Game().numFichasJugadoresFaltan, morris::kJugador2}));
}

}  // namespace
