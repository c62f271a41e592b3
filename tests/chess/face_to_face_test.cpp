// Face to face, player 2 promotes from the top of the device: the chooser's card turns to them
// while it is theirs, and a finger on a piece where it is drawn, or a promotion typed on the
// keyboard, takes that piece.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/board_options.h"
#include "chess/chess_fixture.h"
#include "engine/draw_list.h"

namespace {

using chess_test::Match;

headless::HarnessOptions FaceToFace() {
    headless::HarnessOptions options;
    options.preferences[app::kFaceToFaceKey] = 1;
    return options;
}

// What the open chooser shows of `picture`: where it is drawn, and turned how far.
struct Seen {
    engine::Vec2 centre;
    float degrees = 0.0f;
};
Seen SeenInChooser(Match& m, const std::string& picture) {
    std::vector<engine::DrawCommand> list;
    engine::AppendDrawCommands(m.h.Get("Ajedrez/Promocion/Card"), list);
    for (const engine::DrawCommand& command : list) {
        if (command.picture == picture) return {command.rect.Center(), command.rotationDegrees};
    }
    ADD_FAILURE() << "the chooser shows no " << picture;
    return {};
}

// Taps the piece, then the chooser's button, where the person sees them.
void ChooseWhereDrawn(Match& m, const std::string& piece) {
    m.h.TapAt(SeenInChooser(m, piece).centre);
    m.h.Frame();
    m.h.TapAt(SeenInChooser(m, "icon_check").centre);
    m.h.Advance(1.0);
}

TEST(ChessFaceToFace, Player2sPromotionChooserFacesTheTopAndTakesWhatIsTouchedThere) {
    Match m(tipoPartida::multiLocal, FaceToFace());
    m.h.Advance(0.5);
    m.Load("7k/1P6/8/8/8/8/5pp1/K7 w - - 0 1");
    m.h.Advance(0.5);

    // Player 1's chooser stands upright.
    m.Play({1, 1}, {1, 0});
    ASSERT_TRUE(m.ChooserShown());
    EXPECT_EQ(SeenInChooser(m, "chess_bishop_light").degrees, 0.0f);
    ChooseWhereDrawn(m, "chess_bishop_light");
    EXPECT_EQ(m.PieceAt({1, 0})->Datos().ficha, chess::Ficha::alfil);

    // Player 2's is turned, its pieces the other way round: the knight is drawn right of the
    // bishop, and a finger there takes the knight.
    m.Play({6, 6}, {6, 7});
    ASSERT_TRUE(m.ChooserShown());
    const Seen knight = SeenInChooser(m, "chess_knight_dark");
    EXPECT_EQ(knight.degrees, 180.0f);
    EXPECT_GT(knight.centre.x, SeenInChooser(m, "chess_bishop_dark").centre.x);
    ChooseWhereDrawn(m, "chess_knight_dark");
    ASSERT_FALSE(m.ChooserShown());
    EXPECT_EQ(m.PieceAt({6, 7})->Datos().ficha, chess::Ficha::caballo);

    // Typed, the promotion takes the piece named, the chooser turned or not.
    m.Play({0, 7}, {0, 6});
    m.h.Type("f1=B");
    m.h.PressKey(engine::Key::Enter);
    m.h.Advance(1.0);
    ASSERT_FALSE(m.ChooserShown());
    EXPECT_EQ(m.PieceAt({5, 7})->Datos().ficha, chess::Ficha::alfil);
}

}  // namespace
