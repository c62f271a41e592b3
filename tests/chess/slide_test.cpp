// A chess move is drawn sliding: the piece (and the rook of a castling) stands on its new square
// at once for the rules and for taps, while its picture glides there from the old square and
// arrives after the slide's time; the computer's reply slides the same way.
#include "engine/slide.h"

#include <gtest/gtest.h>

#include "chess/chess_fixture.h"

namespace {

using chess::Pos;
using chess_test::Match;

engine::Vec3 Drawn(chess::Ctrl_FichaAjedrez* piece) {
    return engine::Slide::DrawnAt(piece->GetNode());
}

TEST(ChessSlide, TheMovedPiecesStandOnTheirSquaresAtOnceAndTheirPicturesFollow) {
    Match m(tipoPartida::multiLocal);
    m.Load("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
    chess::Ctrl_FichaAjedrez* king = m.PieceAt({4, 7});
    chess::Ctrl_FichaAjedrez* rook = m.PieceAt({7, 7});
    const engine::Vec3 kingFrom = m.Square({4, 7}).GetNode().WorldPosition();
    const engine::Vec3 rookFrom = m.Square({7, 7}).GetNode().WorldPosition();
    ASSERT_TRUE(m.Tap({4, 7}));
    ASSERT_TRUE(m.Tap({6, 7}));
    EXPECT_EQ(king->GetNode().WorldPosition(), m.Square({6, 7}).GetNode().WorldPosition());
    EXPECT_EQ(rook->GetNode().WorldPosition(), m.Square({5, 7}).GetNode().WorldPosition());
    // On the tap's frame each picture has only just left its old square (the slide's first frame
    // ran), and part way it is between its two squares.
    const float kingTo = m.Square({6, 7}).GetNode().WorldPosition().x;
    const float rookTo = m.Square({5, 7}).GetNode().WorldPosition().x;
    EXPECT_LT(Drawn(king).x - kingFrom.x, (kingTo - kingFrom.x) / 2.0f);
    EXPECT_GT(Drawn(rook).x - rookTo, (rookFrom.x - rookTo) / 2.0f);
    EXPECT_EQ(Drawn(king).y, kingFrom.y);
    m.h.Advance(engine::Slide::kSeconds / 3.0);
    EXPECT_GT(Drawn(king).x, kingFrom.x);
    EXPECT_LT(Drawn(king).x, kingTo);
    EXPECT_LT(Drawn(rook).x, rookFrom.x);
    EXPECT_GT(Drawn(rook).x, rookTo);
    m.h.Advance(engine::Slide::kSeconds);
    EXPECT_EQ(Drawn(king), m.Square({6, 7}).GetNode().WorldPosition());
    EXPECT_EQ(Drawn(rook), m.Square({5, 7}).GetNode().WorldPosition());
}

TEST(ChessSlide, TheComputersMoveSlidesToo) {
    Match m(tipoPartida::vsCpu);
    ASSERT_TRUE(m.ChooseLevel(1));
    m.Play({4, 6}, {4, 4});
    // Whatever the computer plays, one of its pieces is drawn away from its square just after.
    bool sliding = false;
    for (int frame = 0; frame < 60 * 5 && !sliding; ++frame) {
        m.h.Frame();
        for (chess::Ctrl_FichaAjedrez* piece : m.Game().FichasJugador(chess::kJugador2)) {
            if (Drawn(piece) != piece->GetNode().WorldPosition()) sliding = true;
        }
    }
    EXPECT_TRUE(sliding) << "no piece of the computer's was drawn sliding";
    m.h.Advance(engine::Slide::kSeconds);
    for (chess::Ctrl_FichaAjedrez* piece : m.Game().FichasJugador(chess::kJugador2))
        EXPECT_EQ(Drawn(piece), piece->GetNode().WorldPosition());
}

}  // namespace
