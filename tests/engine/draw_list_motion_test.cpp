// Turned and sliding objects in the draw list: a turn carries the subtree round the turned
// object's centre (text too), and a slide moves only the picture while the object stays put.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/ui/ui_kit.h"
#include "engine/app.h"
#include "engine/draw_list.h"
#include "engine/node.h"
#include "engine/slide.h"
#include "platform/headless/harness.h"

namespace {

std::vector<engine::DrawCommand> Draw(headless::Harness& h) {
    std::vector<engine::DrawCommand> list;
    engine::AppendDrawCommands(h.App().SceneRoot(), list);
    return list;
}

void ExpectNear(const engine::Rect& a, const engine::Rect& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.w, b.w, 1e-3f);
    EXPECT_NEAR(a.h, b.h, 1e-3f);
}

TEST(DrawListTurn, AHalfTurnMirrorsTheSubtreeAboutTheTurnedObjectsCentre) {
    headless::Harness h;
    h.App().RegisterScene("S", [](engine::Node& root) {
        engine::Node& card = ui::MakeImage(root, "Card", {100, 100, 200, 80}, "card");
        card.rotation.z = 180.0f;
        ui::MakeLabel(card, "Name", {10, 10, 60, 20}, "P2");
        // A child turned back: drawn upright at the mirrored place, and so are its children.
        engine::Node& arrow = ui::MakeImage(card, "Arrow", {80, 90, 40, 20}, "");
        arrow.rotation.z = 180.0f;
        ui::MakeImage(arrow, "Arm", {0, 0, 10, 4}, "arm");
    });
    h.Load("S");
    const auto list = Draw(h);
    ASSERT_EQ(list.size(), 4u);
    ExpectNear(list[0].rect, {100, 100, 200, 80});
    EXPECT_FLOAT_EQ(list[0].rotationDegrees, 180.0f);
    // The name at the card's top left is drawn at its bottom right, upside down.
    EXPECT_EQ(list[1].text, "P2");
    ExpectNear(list[1].rect, {100 + 200 - 10 - 60, 100 + 80 - 10 - 20, 60, 20});
    EXPECT_FLOAT_EQ(list[1].rotationDegrees, 180.0f);
    // The arrow below the card ends above it, upright again; its arm goes round with it.
    ExpectNear(list[2].rect, {100 + 200 - 80 - 40, 100 + 80 - 90 - 20, 40, 20});
    EXPECT_NEAR(std::fmod(list[2].rotationDegrees, 360.0f), 0.0f, 1e-3f);
    ExpectNear(list[3].rect, {100 + 200 - 80 - 40, 100 + 80 - 90 - 20, 10, 4});
}

TEST(DrawListSlide, ThePictureGlidesHomeWhileTheObjectStaysWhereItWasPut) {
    headless::Harness h;
    engine::Node* piece = nullptr;
    h.App().RegisterScene("S", [&piece](engine::Node& root) {
        piece = &ui::MakeImage(root, "Piece", {300, 300, 72, 72}, "piece");
        ui::MakeImage(*piece, "Crown", {10, 10, 20, 20}, "crown");
    });
    h.Load("S");
    const engine::Vec3 from = engine::Slide::DrawnAt(*piece);
    piece->localPosition = {100, 300, 0};
    engine::Slide::Start(*piece, from);
    // At once the object is at its new place, and its picture (with the crown) where it was.
    EXPECT_EQ(piece->WorldRect(), (engine::Rect{100, 300, 72, 72}));
    auto list = Draw(h);
    ExpectNear(list[0].rect, {300, 300, 72, 72});
    ExpectNear(list[1].rect, {310, 310, 20, 20});
    // Eased out: more than half the way after a third of the time, not yet there.
    h.Advance(engine::Slide::kSeconds / 3.0f);
    list = Draw(h);
    EXPECT_LT(list[0].rect.x, 200.0f);
    EXPECT_GT(list[0].rect.x, 100.0f);
    EXPECT_TRUE(h.App().Idle() == false);
    h.Advance(engine::Slide::kSeconds);
    list = Draw(h);
    ExpectNear(list[0].rect, {100, 300, 72, 72});
    EXPECT_TRUE(h.App().Idle());
    // A new slide that interrupts a running one starts from where the picture is drawn.
    piece->localPosition = {500, 300, 0};
    engine::Slide::Start(*piece, {100, 300, 0});
    h.Advance(engine::Slide::kSeconds / 2.0f);
    const float midway = Draw(h)[0].rect.x;
    engine::Slide::Start(*piece, engine::Slide::DrawnAt(*piece));
    EXPECT_FLOAT_EQ(Draw(h)[0].rect.x, midway);
}

}  // namespace
