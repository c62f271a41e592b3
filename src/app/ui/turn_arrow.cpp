/*
 * Draws the chevron from two rounded rectangles mirrored about the middle of the given rect and
 * leaned in opposite directions.
 */
#include "app/ui/turn_arrow.h"

#include "app/ui/ui_kit.h"
#include "engine/image.h"

namespace ui {

engine::Node& MakeTurnArrow(engine::Node& parent, engine::Rect rect, bool pointsUp,
                            const TurnArrowShape& shape) {
    engine::Node& arrow = MakeImage(parent, "Flecha", rect, "", palette::kClear);
    const float length = shape.armLength;
    const float thickness = shape.armThickness;
    // With the default shape in a rect 60 wide, armX is 18.18, and the bars' middles fall at 22.68
    // and 37.32, each 7.32 from the centre.
    const float armX = rect.w / 2.0f - length * 0.5f * shape.reach;
    const float armY = (rect.h - thickness) / 2.0f;
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? armX - length / 2.0f + thickness / 2.0f
                                  : rect.w - armX - length / 2.0f - thickness / 2.0f;
        engine::Node& arm = MakeImage(arrow, side == 0 ? "Izquierda" : "Derecha",
                                      {x, armY, length, thickness}, "", palette::kAccent);
        arm.GetComponent<engine::Image>()->cornerRadius = thickness / 2.0f;
        // Pointing down gives the left bar the positive angle and the right bar the negative one;
        // pointing up swaps both signs.
        const bool dropsTowardCentre = (side == 0) != pointsUp;
        arm.rotation.z = dropsTowardCentre ? shape.armAngle : -shape.armAngle;
    }
    return arrow;
}

}  // namespace ui
