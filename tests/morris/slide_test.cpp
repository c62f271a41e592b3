// A morris piece let go near a point slides onto it from where the finger left it, and one let go
// far from any allowed point slides back home; picking up a piece that is still sliding puts it
// under the finger at once.
#include "engine/slide.h"

#include <gtest/gtest.h>

#include <cmath>

#include "morris/morris_fixture.h"

namespace {

using morris_test::kPlayer1Starts;
using morris_test::Match;

engine::Vec2 DrawnCentre(morris::Ctrl_FichaMolino& piece) {
    const engine::Vec3 at = engine::Slide::DrawnAt(piece.GetNode());
    return {at.x + piece.GetNode().size.x / 2.0f, at.y + piece.GetNode().size.y / 2.0f};
}

engine::Vec2 Centre(morris::Ctrl_FichaMolino& piece) {
    return piece.GetNode().WorldRect().Center();
}

float Distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST(MorrisSlide, ADroppedPieceSlidesOntoItsPointOrBackHome) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    m.SetPosition(
        "2.2.2..."
        ".......1"
        "1.......",
        0, 0, morris::kJugador1);
    morris::Ctrl_FichaMolino& piece = *m.PieceOn(1, 7);
    const engine::Vec2 target = m.CentreOf(0, 7);
    // Let go a little short of the outer point: it lands there and glides the rest.
    const engine::Vec2 drop{target.x + 20.0f, target.y + 10.0f};
    m.DragTo(1, 7, drop);
    ASSERT_EQ(m.PieceOn(0, 7), &piece);
    EXPECT_EQ(Centre(piece), target);
    EXPECT_LT(Distance(DrawnCentre(piece), drop), Distance(DrawnCentre(piece), target));
    m.h.Advance(engine::Slide::kSeconds);
    EXPECT_EQ(DrawnCentre(piece), target);

    // Player 2 lets go far from every allowed point: the piece is home at once, drawn gliding back.
    morris::Ctrl_FichaMolino& other = *m.PieceOn(0, 0);
    const engine::Vec2 home = m.CentreOf(0, 0);
    const engine::Vec2 away{home.x - 60.0f, home.y - 140.0f};
    m.DragTo(0, 0, away);
    EXPECT_EQ(m.PieceOn(0, 0), &other);
    EXPECT_EQ(Centre(other), home);
    EXPECT_GT(Distance(DrawnCentre(other), home), 100.0f) << "drawn where it was let go";
    // Picked up again mid-slide, it is drawn under the finger.
    m.h.Advance(engine::Slide::kSeconds / 4.0);
    m.h.App().PointerDown(home);
    m.h.Frame();
    m.h.App().PointerMove({home.x + 30.0f, home.y});
    m.h.Frame();
    EXPECT_EQ(engine::Slide::DrawnAt(other.GetNode()), other.GetNode().WorldPosition());
    m.h.App().PointerUp({home.x + 30.0f, home.y});
    m.h.Frame();
}

}  // namespace
