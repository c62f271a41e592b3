// Checkers moves are drawn sliding: the computer's chain of captures slides jump by jump, each
// landing's piece drawn gliding from the square before it, at the chain's own pace.
#include "engine/slide.h"

#include <gtest/gtest.h>

#include "checkers/checkers_fixture.h"

namespace {

using checkers_test::kPlayer1Starts;
using checkers_test::Match;
using checkers_test::Pieces;

engine::Vec3 Drawn(checkers::Ctrl_CasillaDamas& square) {
    return engine::Slide::DrawnAt(square.imgFicha->GetNode());
}

TEST(CheckersSlide, TheComputersChainSlidesJumpByJump) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    ASSERT_TRUE(m.ChooseLevel(1));
    m.Set(Pieces("2@0,0 1@1,1 1@3,3 1@7,7"), checkers::kPlayer2);
    struct Jump {
        int fromX, fromY, toX, toY;
    };
    double landedAt = 0.0;
    for (const Jump j : {Jump{0, 0, 2, 2}, Jump{2, 2, 4, 4}}) {
        SCOPED_TRACE(j.toX);
        const engine::Vec3 from = m.Sq(j.fromX, j.fromY).imgFicha->GetNode().WorldPosition();
        int frames = 0;
        while (m.Sq(j.toX, j.toY).estado != checkers::kPlayer2 && frames++ < 60 * 10) m.h.Frame();
        ASSERT_EQ(m.Sq(j.toX, j.toY).estado, checkers::kPlayer2) << "the computer did not jump";
        // On the frame the piece lands, its picture has only just left the square before.
        checkers::Ctrl_CasillaDamas& to = m.Sq(j.toX, j.toY);
        const engine::Vec3 at = to.imgFicha->GetNode().WorldPosition();
        EXPECT_LT(std::abs(Drawn(to).x - from.x), std::abs(at.x - from.x) / 2.0f);
        EXPECT_LT(std::abs(Drawn(to).y - from.y), std::abs(at.y - from.y) / 2.0f);
        if (landedAt > 0.0) {
            EXPECT_NEAR(m.h.App().AppTime() - landedAt, checkers::Ctrl_GameDamas::kEsperaSeguirComiendoCpu,
                        2 * headless::Harness::kFrameTime)
                << "the chain keeps its own pace";
        }
        landedAt = m.h.App().AppTime();
        m.h.Advance(engine::Slide::kSeconds);
        EXPECT_EQ(Drawn(to), at);
    }
}

}  // namespace
