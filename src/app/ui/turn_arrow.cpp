#include "app/ui/turn_arrow.h"

#include "app/ui/ui_kit.h"
#include "engine/image.h"

namespace ui {

namespace {

constexpr float kArmLength = 30.0f;
constexpr float kArmThickness = 9.0f;
constexpr float kArmAngle = 38.0f;
constexpr float kArmCosine = 0.788f;  // cos 38°

}  // namespace

engine::Node& MakeTurnArrow(engine::Node& parent, engine::Rect rect, bool pointsUp) {
    engine::Node& arrow = MakeImage(parent, "Flecha", rect, "", palette::kClear);
    const float armX = rect.w / 2.0f - kArmLength * 0.5f * kArmCosine;
    const float armY = (rect.h - kArmThickness) / 2.0f;
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? armX - kArmLength / 2.0f + kArmThickness / 2.0f
                                  : rect.w - armX - kArmLength / 2.0f - kArmThickness / 2.0f;
        engine::Node& arm = MakeImage(arrow, side == 0 ? "Izquierda" : "Derecha",
                                      {x, armY, kArmLength, kArmThickness}, "", palette::kAccent);
        arm.GetComponent<engine::Image>()->cornerRadius = kArmThickness / 2.0f;
        const bool dropsTowardCentre = (side == 0) != pointsUp;
        arm.rotation.z = dropsTowardCentre ? kArmAngle : -kArmAngle;
    }
    return arrow;
}

}  // namespace ui
