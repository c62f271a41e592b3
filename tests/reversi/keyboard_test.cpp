// Reversi from the keyboard: typed moves and the cursor play as taps, a refused move shows its
// notice and changes nothing, and the clipboard gets the position and the match.
#include <gtest/gtest.h>

#include "games/common/match_keyboard.h"
#include "games/reversi/notation.h"
#include "reversi/reversi_fixture.h"
#include "support/copied_match_checks.h"

namespace {

using engine::Key;
using reversi_test::kPlayer1Starts;
using reversi_test::Match;

// Rows run from the top, columns from a to h. Player 1's disc on f4, cell (5,3), encloses player
// 2's on e4 against d4, so that one turns and the fourth row holds three discs of player 1.
constexpr const char* kAfterF4 =
    "........\n"
    "........\n"
    "........\n"
    "...111..\n"
    "...21...\n"
    "........\n"
    "........\n"
    "........\n";

TEST(ReversiKeyboard, TypedMovePlaysAndARefusedOneChangesNothing) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    m.h.Advance(0.5);
    const std::string before = m.Board();
    // a1 is cell (0,0), an empty corner with no disc beside it, so nothing would turn and the move
    // has to be refused.
    m.h.Type("a1");
    EXPECT_TRUE(m.h.IsShown("Reversi/Tablero/KeyMove"));
    EXPECT_EQ(m.h.TextOf("Reversi/Tablero/KeyMove/Jugada"), "a1");
    m.h.PressKey(Key::Enter);
    EXPECT_FALSE(m.h.IsShown("Reversi/Tablero/KeyMove"));
    EXPECT_TRUE(m.h.IsShown("Reversi/Tablero/KeyNotice"));
    EXPECT_EQ(m.h.TextOf("Reversi/Tablero/KeyNotice/Texto"), "Not a legal move");
    // Time passes before the comparison, so a move played after a delay would show as well.
    m.h.Advance(0.5);
    EXPECT_EQ(m.Board(), before);
    m.h.Advance(2.0);
    EXPECT_FALSE(m.h.IsShown("Reversi/Tablero/KeyNotice"));

    // Backspace edits the text being typed.
    m.h.Type("f5");
    m.h.PressKey(Key::Backspace);
    m.h.Type("4");
    EXPECT_EQ(m.h.TextOf("Reversi/Tablero/KeyMove/Jugada"), "f4");
    m.h.PressKey(Key::Enter);
    m.h.Advance(1.0);
    EXPECT_EQ(m.Board(), kAfterF4);
}

TEST(ReversiKeyboard, CursorPlaysBothPlayersAndTheClipboardFollows) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    m.h.Advance(0.5);
    EXPECT_FALSE(m.h.IsShown("Reversi/KeyCursor"));
    m.h.PressKey(Key::Right);  // shows the cursor at d4
    EXPECT_TRUE(m.h.IsShown("Reversi/KeyCursor"));
    // The first press only showed the cursor, so these two carry it from d to f.
    m.h.PressKey(Key::Right);
    m.h.PressKey(Key::Right);
    m.h.PressKey(Key::Enter);  // f4
    m.h.Advance(2.0);
    EXPECT_EQ(m.Board(), kAfterF4);
    // The cursor stays on f4 after the move, so one step up reaches f3, where player 2 turns e4
    // against d5.
    m.h.PressKey(Key::Up);
    m.h.PressKey(Key::Space);  // f3 for player 2
    m.h.Advance(2.0);
    // A row takes nine characters with its line break, so row 2, column 5 is at 2 * 9 + 5 = 23.
    EXPECT_EQ(m.Board()[2 * 9 + 5], '2');

    // With Shift the shortcut copies the match with its tags and moves; without it, the position
    // and whose turn it is.
    m.h.PressCharacter('c', true, true);
    EXPECT_NE(m.h.Clipboard().text.find("[Game \"reversi\"]"), std::string::npos) << m.h.Clipboard().text;
    EXPECT_NE(m.h.Clipboard().text.find("[Mode \"two\"]"), std::string::npos);
    EXPECT_NE(m.h.Clipboard().text.find("1. f4 f3"), std::string::npos) << m.h.Clipboard().text;
    m.h.PressCharacter('c', true);
    EXPECT_EQ(m.h.Clipboard().text, reversi::PositionText(m.Game().ObtTablero(), 1));
    EXPECT_NE(m.h.Clipboard().text.find("turn 1"), std::string::npos);
}

TEST(ReversiKeyboard, UndoKeysGoToTheMatchUnlessBackspaceEditsTheTypedMove) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    m.h.Advance(0.5);
    int undos = 0;
    auto& keyboard = *m.h.Get(reversi::objetos::kJuego).GetComponent<games::MatchKeyboard>();
    // Replacing the callback counts the requests and keeps the match from undoing anything, so the
    // test sees just where a key goes.
    keyboard.onUndo = [&undos] { ++undos; };
    m.h.PressCharacter('z', true);
    EXPECT_EQ(undos, 1);
    m.h.Type("f4");
    EXPECT_TRUE(keyboard.MoveBeingTyped());
    // These two presses remove the 4 and then the f. The emptied text closes, which makes the next
    // Backspace an undo again.
    m.h.PressKey(Key::Backspace);
    m.h.PressKey(Key::Backspace);
    EXPECT_EQ(undos, 1);
    EXPECT_FALSE(keyboard.MoveBeingTyped());
    EXPECT_FALSE(m.h.IsShown("Reversi/Tablero/KeyMove"));
    m.h.PressKey(Key::Backspace);
    EXPECT_EQ(undos, 2);
}

TEST(ReversiKeyboard, KeysWaitForThePersonsTurnAndAnOpenPanelTakesThem) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    // The level panel is open: the board does not move yet.
    m.h.Type("f4");
    m.h.PressKey(Key::Enter);
    EXPECT_EQ(m.h.TextOf("Reversi/Tablero/KeyNotice/Texto"), "Wait for your turn");
    ASSERT_TRUE(m.ChooseLevel(1));
    m.h.Advance(0.5);
    m.h.Type("f4");
    m.h.PressKey(Key::Enter);
    m.h.Advance(0.5);
    // Half a second does not reach the computer's reply, so the board shows the person's move
    // alone.
    EXPECT_EQ(m.Board(), kAfterF4);
    // The computer's turn: a typed move waits for nothing, it is refused.
    m.h.Type("f3");
    m.h.PressKey(Key::Enter);
    // f3 would be legal for player 2 here, so the refusal is about whose turn it is, not about the
    // cell.
    EXPECT_EQ(m.h.TextOf("Reversi/Tablero/KeyNotice/Texto"), "Wait for your turn");
}

// Against the computer an undo takes its reply back with the person's move.
TEST(ReversiKeyboard, TheCopiedMatchIsTheSavedFileAfterAnUndoAgainstTheComputer) {
    // Declared before the match, so the folder is destroyed after it and is there for as long as
    // the match may save.
    testsupport::TempFolder folder;
    Match m(tipoPartida::vsCpu, kPlayer1Starts, testsupport::InFolder(folder));
    ASSERT_TRUE(m.ChooseLevel(1));
    // The pause after the move, the computer's wait, the pause after its reply.
    const double reply =
        2 * reversi::Ctrl_GameReversi::kPausaTurno + reversi::Ctrl_GameReversi::kEsperaCpu + 0.5;
    m.h.Type("f4");
    m.h.PressKey(Key::Enter);
    m.h.Advance(reply);
    ASSERT_EQ(m.Game().turnoJugador, reversi::kPlayer1);
    const std::string afterReply = m.Board();
    const std::string copiedAfterReply = testsupport::CopiedMatch(m.h);
    EXPECT_EQ(copiedAfterReply, testsupport::SavedMatchFile(folder, "reversi"));

    const reversi::MoveMask marks = m.Marks();
    // An empty mask would send the loop below past the last bit. The loop takes the lowest marked
    // cell: a mask of binary 1000 gives bit 3.
    ASSERT_NE(marks, 0u);
    int bit = 0;
    while (!(marks & (reversi::MoveMask{1} << bit))) ++bit;
    const reversi::Cell cell = reversi::CellOfBit(bit);
    ASSERT_TRUE(m.TapCell(cell.x, cell.y));
    m.h.Advance(reply);
    ASSERT_EQ(m.Game().Historial().Moves(), 4u);
    EXPECT_EQ(testsupport::CopiedMatch(m.h), testsupport::SavedMatchFile(folder, "reversi"));

    // The history holds two moves of the person and two replies; this one undo takes back the
    // later pair, which returns the board to the first reply.
    m.h.PressCharacter('z', true);
    m.h.Advance(0.5);
    EXPECT_EQ(m.Board(), afterReply);
    const std::string copied = testsupport::CopiedMatch(m.h);
    EXPECT_EQ(copied, testsupport::SavedMatchFile(folder, "reversi"));
    // Equal text shows that the moves taken back leave the copy and the file alike, with no trace
    // of them kept.
    EXPECT_EQ(copied, copiedAfterReply);
    EXPECT_NE(copied.find("[Level \"1\"]"), std::string::npos) << copied;
    m.h.PressCharacter('c', true);
    EXPECT_EQ(m.h.Clipboard().text, reversi::PositionText(m.Game().ObtTablero(), reversi::kPlayer1));
}

}  // namespace
