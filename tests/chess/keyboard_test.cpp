// Chess from the keyboard: SAN and coordinates typed and played as taps, an ambiguous and an
// illegal move refused, a promotion typed and chosen with the cursor, and the clipboard.
#include <gtest/gtest.h>

#include "chess/chess_fixture.h"
#include "games/chess/fen_writer.h"
#include "support/copied_match_checks.h"

namespace {

using chess_test::Match;
using engine::Key;

// Enter submits the typed text, and the second that follows lets the move finish before the next
// one. Tests that read a notice, or must act sooner, type the move themselves.
void TypeMove(Match& m, const std::string& text) {
    m.h.Type(text);
    m.h.PressKey(Key::Enter);
    m.h.Advance(1.0);
}

TEST(ChessKeyboard, TypedMovesAmbiguityAndTheClipboard) {
    Match m(tipoPartida::multiLocal);
    m.h.Advance(0.5);
    for (const char* move : {"e4", "e7e5", "Nf3", "Nc6", "d3", "d6"}) TypeMove(m, move);
    const std::string before = m.Board();
    // d3 emptied d2, so the knights on b1 and f3 both reach it. The notice is read before any time
    // is advanced.
    m.h.Type("Nd2");
    m.h.PressKey(Key::Enter);
    EXPECT_EQ(m.h.TextOf("Ajedrez/Tablero/KeyNotice/Texto"), "More than one move fits");
    m.h.Advance(1.0);
    // The king stands on e1, two ranks from e3, so no piece fits this text.
    m.h.Type("Ke3");
    m.h.PressKey(Key::Enter);
    EXPECT_EQ(m.h.TextOf("Ajedrez/Tablero/KeyNotice/Texto"), "Not a legal move");
    m.h.Advance(1.0);
    EXPECT_EQ(m.Board(), before);
    // The file letter settles the ambiguity: the b1 knight moves and the one on f3 stays.
    TypeMove(m, "Nbd2");

    m.h.PressCharacter('c', true);
    // The counters follow from the moves: d6 reset the halfmove clock and Nbd2 made it 1, while
    // the move number stays 4 until Black replies.
    EXPECT_EQ(m.h.Clipboard().text, "r1bqkbnr/ppp2ppp/2np4/4p3/4P3/3P1N2/PPPN1PPP/R1BQKB1R b KQkq - 1 4");
    m.h.PressCharacter('c', true, true);
    EXPECT_NE(m.h.Clipboard().text.find("1. e4 e5 2. Nf3 Nc6 3. d3 d6 4. Nbd2"), std::string::npos)
        << m.h.Clipboard().text;
    EXPECT_NE(m.h.Clipboard().text.find("[White "), std::string::npos);
}

TEST(ChessKeyboard, AFinishedMatchIsCopiedWithItsResult) {
    Match m(tipoPartida::multiLocal);
    m.h.Advance(0.5);
    for (const char* move : {"f3", "e5", "g4"}) TypeMove(m, move);
    // Not sent through TypeMove, so that only 0.2 s passes after the mate instead of a full
    // second.
    m.h.Type("Qh4");
    m.h.PressKey(Key::Enter);
    m.h.Advance(0.2);
    ASSERT_TRUE(m.Game().Terminada());
    // Copied from under the result panel (the rating prompt, when it comes, takes the keys).
    m.h.PressCharacter('c', true, true);
    EXPECT_NE(m.h.Clipboard().text.find("[Result \"0-1\"]"), std::string::npos) << m.h.Clipboard().text;
    EXPECT_NE(m.h.Clipboard().text.find("2. g4 Qh4# 0-1"), std::string::npos) << m.h.Clipboard().text;
}

TEST(ChessKeyboard, ATypedPromotionInAMatchIsCopiedWithItsPiece) {
    Match m(tipoPartida::multiLocal);
    m.h.Advance(0.5);
    // The h pawn captures its way to h8: h4, g5, h6, g7, then the rook in the corner as White's
    // fifth move. The final r of g7h8r names the promotion piece.
    for (const char* move : {"h4", "g5", "hxg5", "h6", "gxh6", "Bg7", "hxg7", "Nf6", "g7h8r"})
        TypeMove(m, move);
    m.h.PressCharacter('c', true, true);
    // The rook checks along the emptied g8 and f8, so the text searched for stops before any check
    // sign.
    EXPECT_NE(m.h.Clipboard().text.find("5. gxh8=R"), std::string::npos) << m.h.Clipboard().text;
}

TEST(ChessKeyboard, TypedPromotionAndTheCursorOnTheChooser) {
    Match m(tipoPartida::multiLocal);
    m.h.Advance(0.5);
    m.Load("7k/1P6/8/8/8/8/6p1/K7 w - - 0 1");
    m.h.Advance(0.5);
    TypeMove(m, "b8=N");
    EXPECT_NE(m.Board().find('N'), std::string::npos) << m.Board();
    // Black promotes from the keyboard alone: the cursor walks to g2, then g1, then the chooser.
    m.h.PressKey(Key::Down);
    // The loops only step down and right, so the cursor has to start above and left of g2. The
    // one-unit margin keeps a rounding difference from causing an extra step.
    while (m.h.App().FindObject("Ajedrez/KeyCursor")->WorldRect().Center().y <
           m.Square({6, 6}).GetNode().WorldRect().Center().y - 1)
        m.h.PressKey(Key::Down);
    while (m.h.App().FindObject("Ajedrez/KeyCursor")->WorldRect().Center().x <
           m.Square({6, 6}).GetNode().WorldRect().Center().x - 1)
        m.h.PressKey(Key::Right);
    // Enter picks up the g2 pawn, Down moves to g1, and the second Enter plays the move that opens
    // the chooser.
    m.h.PressKey(Key::Enter);
    m.h.PressKey(Key::Down);
    m.h.PressKey(Key::Enter);
    m.h.Advance(0.5);
    ASSERT_TRUE(m.h.IsShown("Ajedrez/Promocion"));
    // The chooser's points: the cursor comes to the middle one, then goes to the leftmost.
    for (int i = 0; i < 4; ++i) m.h.PressKey(Key::Left);
    // Drawn over the chooser, on its first piece.
    EXPECT_TRUE(m.h.IsShown("Ajedrez/KeyCursor"));
    EXPECT_EQ(m.h.Get("Ajedrez/KeyCursor").WorldRect().Center(),
              m.h.Get("Ajedrez/Promocion/Card/Opcion0").WorldRect().Center());
    m.h.PressKey(Key::Enter);  // the rook
    // From option 0, three steps pass options 1 to 3 and the fourth reaches the button.
    for (int i = 0; i < 4; ++i) m.h.PressKey(Key::Right);
    m.h.PressKey(Key::Enter);  // the button
    m.h.Advance(1.0);
    EXPECT_FALSE(m.h.IsShown("Ajedrez/Promocion"));
    // Black had only a king and a pawn, so an r can come only from this promotion.
    EXPECT_NE(m.Board().find('r'), std::string::npos) << m.Board();
    EXPECT_EQ(m.Board().find('p'), std::string::npos) << m.Board();
}

TEST(ChessKeyboard, TheCopiedMatchIsTheSavedFileAfterAnUndo) {
    // Declared before the match, so it is destroyed after the match that saves into it.
    testsupport::TempFolder folder;
    Match m(tipoPartida::multiLocal, testsupport::InFolder(folder));
    m.h.Advance(0.5);
    for (const char* move : {"e4", "e5", "Nf3", "Nc6", "Bb5"}) TypeMove(m, move);
    // Takes back Bb5 alone, leaving White to move after 2... Nc6.
    m.h.PressCharacter('z', true);
    m.h.Advance(0.5);
    std::string copied = testsupport::CopiedMatch(m.h);
    EXPECT_EQ(copied, testsupport::SavedMatchFile(folder, "chess"));
    EXPECT_NE(copied.find("1. e4 e5 2. Nf3 Nc6 *"), std::string::npos) << copied;
    m.h.PressCharacter('c', true);
    EXPECT_EQ(m.h.Clipboard().text, "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");

    // A different bishop move replaces the undone one, so a leftover Bb5 would break the text
    // expected below.
    TypeMove(m, "Bc4");
    copied = testsupport::CopiedMatch(m.h);
    EXPECT_EQ(copied, testsupport::SavedMatchFile(folder, "chess"));
    EXPECT_NE(copied.find("2. Nf3 Nc6 3. Bc4 *"), std::string::npos) << copied;
}

}  // namespace
